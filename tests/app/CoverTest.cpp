// Every cover against every kind of code that reads the finger: a touch on a popup, the spinner, the opened banner or
// the developers' panel changes nothing under it, where the same touch without the cover does; and a press under way
// when a cover comes up sets nothing off when it is let go.
#include "engine/debug/DebugGui.h"
#include "engine/scene/Input.h"
#include "engine/scene/Keyboard.h"
#include "playtest/SceneWatch.h"
#include "playtest/Sight.h"
#include "shell/canvas/CanvasAllScene.h"
#include "shell/canvas/PanelLoading.h"
#include "support/GameTest.h"

namespace game {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

struct Row {
    const char* name;
    const char* setUp;    ///< Brings the reader to where a touch changes it.
    const char* putUp;    ///< Puts the cover up.
    const char* cover;    ///< The cover's object; none for the developers' panel.
    const char* touch;    ///< On a thing of the scene, with the time that what it sets off takes to show.
    const char* changed;  ///< Part of what the touch changes when no cover lies over it.
};

constexpr const char* SettingsUp = "tap @SettingsButton\nuntil visible @SettingsClose 2";
constexpr const char* HintUp = "tap @HintButton\nuntil visible @HintClose 2";
constexpr const char* BannerUp = "wait 2\ntap @AdExpand\nuntil visible @AdMinimize 2";
constexpr const char* NetworkLost = "offline\nuntil visible @PopupNoInternet 2";
constexpr const char* CratesIn = "start 29\nwait 1\ntap 0,1\nuntil visible @AppleCrate 5\nwait 1";
constexpr const char* StoryDoor = "launch\nuntil visible @ConsentAccept\ntap @ConsentAccept\nuntil visible @Door 30";
constexpr const char* StoryVase =
    "launch\nuntil visible @ConsentAccept\ntap @ConsentAccept\nuntil visible @Door 30\ntap @Door\n"
    "until state Playing 10\ninclude tests/scripts/story/_lantern.play\ninclude tests/scripts/story/_door-opens.play";
constexpr const char* FlowerStep =
    "start 40\ntap @S1_Tap_0\nwait 0.6\ntap @S1_Tap_1\nwait 0.6\ntap @S1_Tap_2\nwait 0.6\ntap @S1_Tap_3\n"
    "until visible @S3_Flower_tulip 20\nwait 1.5";
/// The spinner, held up as long as an ad takes to come.
constexpr const char* Spinner = "spinner";
/// Open from the start under a version named for it; the bare touch hides it first.
constexpr const char* DevelopersPanel = "developers' panel";

const Row Rows[] = {
    {"DoorOfTheCratesUnderTheHint", "start 29\nwait 1", HintUp, "HintPopup", "tap 0,1\nwait 2",
     "LV107_Phase1 went away"},
    {"CrateUnderTheSettings", CratesIn, SettingsUp, "SettingsPopup", "drag @AppleCrate -3.1,2\nwait 1",
     "AppleCrate moved"},
    {"CrateUnderTheSpinner", CratesIn, Spinner, "Spinner", "drag @AppleCrate -3.1,2\nwait 1", "AppleCrate moved"},
    {"LineUnderTheSettings", "start 13", SettingsUp, "SettingsPopup", "drag 1,4.1 2.9,2.2\nwait 0.5", "LV82"},
    {"RabbitUnderTheSettings", "start 7\nwait 4", SettingsUp, "SettingsPopup", "drag @Item_1 @Hat_2\nwait 0.5",
     "Item_1"},
    {"BubbleUnderTheSettings", "start 19\nwait 5", SettingsUp, "SettingsPopup", "tap 0,3.1\nwait 0.5", "Bubble"},
    {"StoryDoorUnderTheNoInternetPopup", StoryDoor, NetworkLost, "PopupNoInternet", "tap @Door\nwait 2", "story"},
    {"StoryVaseUnderTheNoInternetPopup", StoryVase, NetworkLost, "PopupNoInternet", "tap @Vase\nwait 2", "Scene3"},
    {"BrushUnderTheSettings", "start 15", SettingsUp, "SettingsPopup", "drag @Brush 3.6,1.4\nwait 0.5", "Brush moved"},
    {"BulbUnderTheHint", "start 17", HintUp, "HintPopup", "tap @Bulb_0\nwait 0.5", "Num_0"},
    {"WrongBulbUnderTheBanner", "start 17\ntap @Bulb_0\nuntil visible @Num_0", BannerUp, "AdExpanded",
     "tap -2.6,-0.05\nwait 0.5", "Bulb_0 changed its picture"},
    {"BulbUnderTheDevelopersPanel", "remote IsCheatVersion \"1.0.0\"\nstart 17", DevelopersPanel, "",
     "tap @Bulb_0\nwait 0.5", "Num_0"},
    {"FlowerUnderTheHint", FlowerStep, HintUp, "HintPopup", "drag @S3_Flower_tulip -1.2,1\nwait 0.6",
     "S3_Flower_tulip moved"},
    {"StripUnderTheBanner", "start 4", BannerUp, "AdExpanded", "drag -0.7,-0.05 2,3\nwait 0.5", "Strip"},
};

class CoverTest : public test::GameTest, public testing::WithParamInterface<std::tuple<Row, bool>> {
protected:
    void TearDown() override {
        phone.afterStep = {};
        GameTest::TearDown();
    }

    /// Whether a finger that comes down there lands on the cover.
    static bool LandsOnCover(const Row& row, Vec2 point) {
        if (std::string_view(row.cover).empty()) {
            return engine::TheDebugGui().Covers(point);
        }
        const engine::Object* cover = engine::FindObject(row.cover);
        return cover != nullptr && playtest::LandsOn(point, *cover);
    }

    /// Watches the scene, learns what moves by itself, and then touches it.
    void Touch(const Row& row, bool covered) {
        phone.afterStep = [this, &row, covered](engine::World& /*world*/) {
            _watch->Look();
            const std::optional<engine::Touch>& finger = engine::TheInput().screenTouch();
            if (covered && finger && finger->phase == engine::TouchPhase::Began) {
                _allOnCover = _allOnCover && LandsOnCover(row, finger->position);
            }
        };
        _watch.emplace();
        Play("wait 1");
        _watch->ForgiveChanges();
        Play(row.touch);
    }

    std::optional<playtest::SceneWatch> _watch;
    bool _allOnCover = true;
};

TEST_P(CoverTest, ATouchOnTheCoverReachesNothingUnderIt) {
    const Row& row = std::get<Row>(GetParam());
    const bool covered = std::get<bool>(GetParam());
    Play("include tests/scripts/monkey/_allow-failing-ads.play");
    Play(row.setUp);
    if (row.putUp == DevelopersPanel && !covered) {
        engine::TheKeyboard().Press(engine::Key::F1);
        Play("wait 0.1");
    } else if (covered && row.putUp == Spinner) {
        CanvasAllScene::Instance()->panelLoading->object().SetActive(true);
    } else if (covered && row.putUp != DevelopersPanel) {
        Play(row.putUp);
    }
    Touch(row, covered);
    if (covered) {
        EXPECT_TRUE(_allOnCover) << "the touch missed the cover";
        EXPECT_THAT(_watch->changes(), IsEmpty());
    } else {
        EXPECT_THAT(_watch->changes(), Contains(HasSubstr(row.changed)));
    }
}

INSTANTIATE_TEST_SUITE_P(Covers, CoverTest, testing::Combine(testing::ValuesIn(Rows), testing::Bool()),
                         [](const auto& row) {
                             return std::string(std::get<Row>(row.param).name) +
                                    (std::get<bool>(row.param) ? "Covered" : "Bare");
                         });

/// A press under way when a cover comes up, and what its release sets off when nothing covers it.
struct CutRow {
    const char* name;
    const char* setUp;
    const char* press;    ///< Down, and held where letting go changes the scene.
    const char* changed;  ///< Part of what letting go changes.
};

const CutRow CutRows[] = {
    {"RabbitOverItsHat", "start 7\nwait 4", "down @Item_1\nmove @Hat_1", "Item_4"},
    {"CrateInASwipe", CratesIn, "down @AppleCrate\nmove -4.4,1 0.3", "AppleCrate moved"},
};

class CutShortTest : public test::GameTest, public testing::WithParamInterface<std::tuple<CutRow, bool>> {
protected:
    void TearDown() override {
        phone.afterStep = {};
        GameTest::TearDown();
    }
};

// The cover cuts the press short: it is no release, and the scene stays as the finger left it.
TEST_P(CutShortTest, APressThatACoverCutsShortSetsNothingOff) {
    const CutRow& row = std::get<CutRow>(GetParam());
    const bool covered = std::get<bool>(GetParam());
    Play("include tests/scripts/monkey/_allow-failing-ads.play");
    Play(row.setUp);
    Play(row.press);
    playtest::SceneWatch watch;
    phone.afterStep = [&watch](engine::World& /*world*/) { watch.Look(); };
    if (covered) {
        Play(NetworkLost);
    }
    Play("up\nwait 1");
    if (covered) {
        EXPECT_THAT(watch.changes(), testing::Not(Contains(HasSubstr(row.changed))));
    } else {
        EXPECT_THAT(watch.changes(), Contains(HasSubstr(row.changed)));
    }
}

INSTANTIATE_TEST_SUITE_P(Covers, CutShortTest, testing::Combine(testing::ValuesIn(CutRows), testing::Bool()),
                         [](const auto& row) {
                             return std::string(std::get<CutRow>(row.param).name) +
                                    (std::get<bool>(row.param) ? "Covered" : "Bare");
                         });

}  // namespace
}  // namespace game
