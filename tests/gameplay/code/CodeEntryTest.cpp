/*
 * Plays scripted sessions of the code entry and reads back the typed input, the tiles on show, the
 * keys left, saved preferences, the log and completion events. A check, right or wrong, opens a
 * hold of about half a second before its outcome takes effect, and much of the testing acts inside
 * that hold: pausing, resetting, changing level, quitting. The first fixture starts on its own
 * level, while the parameterized one lets each row bring its start and then relaunches the game.
 * The validation strategies are compared at the end without a game.
 */
#include "core/data/LevelDataSO.h"
#include "core/levels/LevelManager.h"
#include "core/state/GameManager.h"
#include "engine/ui/Button.h"
#include "gameplay/code/CaseInsensitiveStrategy.h"
#include "gameplay/code/CodeButtonPool.h"
#include "gameplay/code/CodeInputController.h"
#include "gameplay/code/ExactMatchStrategy.h"
#include "shell/hud/UIManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// On the second level, whose code is BUD.
class CodeEntryTest : public test::GameTest, public engine::Referable {
protected:
    void SetUp() override {
        Play("start 2\nwait 1");
        GameEventBus::OnLevelCompleted().Subscribe(*this, [this] { ++completions; });
    }

    static CodeInputController& Controller() { return *engine::FindComponent<CodeInputController>(); }

    static auto UnusedKeys() {
        // A key that has been typed is faded out. With nine keys, D and U typed leave 7; during a
        // wrong code's hold the count is 0.
        return std::ranges::count_if(CodeButtonPool::LiveButtons(), [](const auto& key) { return !key->IsFadedOut(); });
    }

    static std::vector<std::string> Displayed() {
        std::vector<std::string> names;
        for (const engine::Object* tile : engine::CurrentWorld().hierarchy().FindAll("TypedKey")) {
            names.push_back(tile->GetComponent<engine::UiText>()->text);
        }
        return names;
    }

    static void PauseAndResume() {
        GameManager::Instance()->ChangeState(GameState::Paused);
        GameManager::Instance()->ChangeState(GameState::Playing);
    }

    int completions = 0;
};

TEST_F(CodeEntryTest, AKeyTypesOnceAndResetBringsItBack) {
    Play("tap @CheckButton");
    EXPECT_EQ(log.Count("[CodeInput] Check"), 0);

    // The second tap on slot 0 must add nothing: its D is used, so the input is DU and not DDU.
    Play("tap @CodeButton_Slot_0\ntap @CodeButton_Slot_0\ntype U");
    EXPECT_EQ(Controller().currentInput(), "DU");
    EXPECT_THAT(Displayed(), ElementsAre("D", "U"));
    EXPECT_EQ(UnusedKeys(), 7);

    Play("tap @ResetButton\nwait 0.3");
    EXPECT_THAT(Displayed(), IsEmpty());
    // Still Playing after 0.4 s and won within another 0.2 s, which places the hold's end between
    // the two.
    Play("type BUD\ntap @CheckButton\nwait 0.4\nexpect state Playing\nuntil state Win 0.2");
}

TEST_F(CodeEntryTest, AWrongCodeCountsALossAndStartsANewAttempt) {
    // The loss is counted while the hold still runs. The preference's suffix counts levels from
    // zero, so _1 is the second level.
    Play("type DUB\ntap @CheckButton\nwait 0.3\nexpect pref track_loseIndex_1 1\nexpect hidden @HintButton");
    EXPECT_EQ(UnusedKeys(), 0);

    Play("wait 0.6\nexpect visible @HintButton\nexpect visible @SearchButton\nexpect state Playing");
    EXPECT_EQ(UnusedKeys(), 9);
    EXPECT_EQ(Controller().currentInput(), "");
    EXPECT_THAT(Displayed(), IsEmpty());
    EXPECT_EQ(log.Count("EndLevel — level=1 result=lose"), 1);
    EXPECT_EQ(log.Count("StartLevel — level=1 play_type=home play_index=2 lose_index=1"), 1);
}

TEST_F(CodeEntryTest, AWrongCodeIsCheckedOnceThoughTheSettingsComeAndGoDuringItsHold) {
    Play("type DUB\ntap @CheckButton\ntap @SettingsButton\nwait 0.1\ntap @SettingsClose\nexpect state Playing");
    Play("tap @CheckButton");
    // Called directly, so the refusal has to come from the controller itself and not from a button
    // that cannot be tapped.
    Controller().HandleResetClicked();
    EXPECT_EQ(Controller().currentInput(), "DUB") << "nor reset while it is being checked";
    EXPECT_EQ(UnusedKeys(), 0);
    Play("wait 0.5\nexpect pref track_loseIndex_1 1");
    EXPECT_EQ(log.Count("result=lose"), 1);
    EXPECT_EQ(log.Count("StartLevel — level=1"), 2) << "the level's start and one new attempt";

    Play("type B\nwait 0.6");
    EXPECT_EQ(Controller().currentInput(), "B") << "no second hold ends later and clears it";
}

TEST_F(CodeEntryTest, AWrongCodesHoldThatEndsUnderThePauseLeavesTheCheckToThePause) {
    Play("type DUB\ntap @CheckButton\ntap @SettingsButton\nwait 1\nexpect state Paused");
    // The hold has run out by now, but giving the button back here would make it usable under the
    // pause.
    EXPECT_FALSE(UIManager::LiveBar()->checkButton->IsInteractable());
    Play("tap @SettingsClose\nexpect state Playing\nexpect visible @CheckButton");
}

TEST_F(CodeEntryTest, ALevelIsCompletedAtMostOnce) {
    Play("type BUD\ntap @CheckButton\ntype M");
    EXPECT_EQ(Controller().currentInput(), "BUD");
    PauseAndResume();
    Controller().HandleCheckClicked();
    Play("wait 1\nexpect pref CurrentLevel 2");
    EXPECT_EQ(completions, 1);
}

TEST_F(CodeEntryTest, AHoldDoesNotReachIntoAnotherLevel) {
    Play("type BUD\ntap @CheckButton");
    // The index counts from zero, so 2 opens level 3.
    LevelManager::Instance()->GoToLevelNoLoading(2);
    Play("wait 2\nexpect level 3\nexpect state Playing");
    EXPECT_EQ(completions, 0);
}

TEST_F(CodeEntryTest, AWrongCodeGivesEachKeyAndButtonBackAsItsOwnerLastSetIt) {
    CodeButtonPool::LiveButtons().front()->SetInteractable(false);  // As the tutorial holds a key.
    // UB leaves out the D in slot 0, which is held and could not be typed.
    Play("type UB\ntap @CheckButton\nwait 0.2");
    UIManager::LiveBar()->searchButton->interactable = false;  // As the search does after its last letter.
    // Restoring the states as they were when the hold began would switch the search button on
    // again.
    Play("wait 0.6\nexpect hidden @CodeButton_Slot_0\nexpect visible @CodeButton_Slot_1\nexpect hidden @SearchButton");
    Play("expect visible @HintButton\nexpect visible @CheckButton");
}

TEST_F(CodeEntryTest, UnlockingLeavesTheSearchButtonAsItWasBeforeTheFirstLock) {
    engine::Button& search = *UIManager::LiveBar()->searchButton;
    for (const bool wasOn : {true, false}) {
        search.interactable = wasOn;
        Controller().SetHintSearchLocked(true);
        // The second lock must not store the already locked state, or unlocking would leave the
        // button off in the first round.
        Controller().SetHintSearchLocked(true);
        EXPECT_FALSE(search.IsInteractable());
        Controller().SetHintSearchLocked(false);
        EXPECT_EQ(search.IsInteractable(), wasOn);
    }
}

TEST_F(CodeEntryTest, CaseAndSpacesDoNotCount) {
    auto level = std::make_shared<LevelDataSO>(*LevelManager::Instance()->CurrentLevel());
    level->correctCode = "b ud";
    GameEventBus::FireLevelLoaded(level);
    // Several characters arrive in one event; without the spaces and in capitals both sides read
    // BUD.
    GameEventBus::FireCodeCharAdded("bu d");
    Play("tap @CheckButton\nuntil state Win 1");
}

TEST_F(CodeEntryTest, AWrongNumberOfCharactersLeavesEveryKeyHidden) {
    CodeButtonPool::Live()->SpawnButtons({"A", "B"}, nullptr);
    // The message says that exactly 9 characters are needed and 2 came. Slot 0 stays hidden
    // although A could fill it.
    Play(R"(allow "Cần đúng 9 ký tự, nhận được 2."
            expect log "Cần đúng 9"
            expect hidden @CodeButton_Slot_0)");
}

/// A right code, checked and left during its hold in one way or another, then a start again.
struct Leaving {
    // Becomes part of the test's name, so it must be unique and made of ASCII letters and digits.
    const char* name;
    const char* level;  ///< Lines that reach the check.
    const char* leave;
    const char* next;  ///< What the next start must open.

    friend void PrintTo(const Leaving& row, std::ostream* out) { *out << row.name; }
};

class LeavingDuringTheHold : public test::GameTest, public testing::WithParamInterface<Leaving> {};

TEST_P(LeavingDuringTheHold, KeepsTheWin) {
    Play(GetParam().level);
    // Playing at 0.3 s shows that the win has not been announced yet when the row leaves.
    Play("tap @CheckButton\nwait 0.3\nexpect state Playing");
    Play(GetParam().leave);
    Play("launch");
    Play(GetParam().next);
}

constexpr const char* SecondLevel = "start 2\ntype BUD";
constexpr const char* NextLevel = "until state Playing 20\nexpect level 3";

// A win on the first level leads to the second scene of the story, so that row waits for its log
// line instead of level 3.
const Leaving LeavingCases[] = {
    {"Quit", SecondLevel, "quit", NextLevel},
    {"KilledAfterTheBackground", SecondLevel, "background 1\nkill", NextLevel},
    {"QuitOnTheFirstLevel",
     "include tests/scripts/story/_first-start.play\ninclude tests/scripts/story/_door.play\n"
     "wait 1\ndrag @Lantern 3.55,2.13 1\nwait 0.5\ntype OPEN",
     "quit", R"(until log "[StoryManager] Đang phát Cảnh 2" 20)"},
};

INSTANTIATE_TEST_SUITE_P(CodeEntry, LeavingDuringTheHold, testing::ValuesIn(LeavingCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ValidationStrategy, OnlyTheLenientOneIgnoresCase) {
    EXPECT_TRUE(ExactMatchStrategy().Validate("MỞ", "MỞ"));
    EXPECT_FALSE(ExactMatchStrategy().Validate("mở", "MỞ"));
    // The letters ở and Ở lie outside ASCII, so folding only the plain letters would not match
    // them.
    EXPECT_TRUE(CaseInsensitiveStrategy().Validate("mở", "MỞ"));
    EXPECT_FALSE(CaseInsensitiveStrategy().Validate("mo", "MỞ"));
}

}  // namespace
}  // namespace game
