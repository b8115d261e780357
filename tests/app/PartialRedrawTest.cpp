// Drawing only what changed from one frame to the next shows what drawing all of it shows: every level's solution, the
// between-level screen, the story and the popups, each frame drawn by its changes as the window draws it, and every
// few frames compared, pixel for pixel, with the same frame drawn whole.
#include <filesystem>

#include "engine/host/Video.h"
#include "engine/render/Compositor.h"
#include "engine/render/RenderDevice.h"
#include "support/GameTest.h"
#include "support/GraphicsLibraries.h"

namespace app {
namespace {

constexpr int ScreenWidth = 540;
constexpr int ScreenHeight = 960;
constexpr int FramesBetweenChecks = 5;

/// Draws each frame of the phone's screen by its changes, and now and then the same frame whole beside it.
class RedrawCheck {
public:
    void Frame(engine::World& world) {
        const engine::DrawList& list = world.Get<engine::Compositor>().Compose();
        if (_device.DrawChanges(list)) {
            _drawnInPart = _device.changes().whole() ? 0 : _drawnInPart + 1;
        }
        if (++_frame % FramesBetweenChecks != 0) {
            return;
        }
        const engine::Image part = _device.ReadPicture();
        const engine::Image whole = _device.Capture(list);
        test::PinGraphicsLibraries();
        ++checks;
        checksAfterParts += _drawnInPart > 0 ? 1 : 0;
        Compare(part, whole);
    }

    int checks = 0;
    int checksAfterParts = 0;  ///< Of a picture that frames drawn in part have changed since it was last drawn whole.
    int framesThatDiffer = 0;
    std::string firstDifference;

private:
    void Compare(const engine::Image& part, const engine::Image& whole) {
        const auto partPixels = part.pixels();
        const auto wholePixels = whole.pixels();
        const auto first = std::mismatch(partPixels.begin(), partPixels.end(), wholePixels.begin()).first;
        if (part.width() == whole.width() && first == partPixels.end()) {
            return;
        }
        if (framesThatDiffer++ > 0) {
            return;
        }
        const auto index = static_cast<int>(first - partPixels.begin());
        const std::filesystem::path folder = std::filesystem::temp_directory_path();
        part.SavePng(folder / "cluebloom-drawn-in-part.png");
        whole.SavePng(folder / "cluebloom-drawn-whole.png");
        std::size_t differ = 0;
        for (std::size_t i = 0; i < partPixels.size(); ++i) {
            differ += partPixels[i] != wholePixels[i] ? 1 : 0;
        }
        firstDifference = fmt::format(
            "frame {}: {} pixels differ, the first at ({}, {}) from the bottom left; both pictures are in {}", _frame,
            differ, index % part.width(), index / part.width(), folder.string());
    }

    engine::Video _video{engine::Video::Driver::Offscreen};
    engine::SdlWindow _window = _video.OpenWindow("", ScreenWidth, ScreenHeight);
    engine::RenderDevice _device{*_window, false};
    int _frame = 0;
    int _drawnInPart = 0;
};

class PartialRedrawTest : public test::GameTest {
protected:
    PartialRedrawTest() {
        phone.screenSize = {ScreenWidth, ScreenHeight};
        phone.afterStep = [this](engine::World& world) { check.Frame(world); };
    }

    void ExpectTheSamePictures() {
        EXPECT_EQ(check.framesThatDiffer, 0) << check.firstDifference;
        // Else the comparison says nothing of what is drawn in part.
        EXPECT_GT(check.checksAfterParts, check.checks / 2) << check.checks << " frames compared";
    }

    RedrawCheck check;
};

TEST_F(PartialRedrawTest, TheStoryAroundTheFirstTwoLevels) {
    Play(R"(
        include tests/scripts/story/_first-start.play
        include tests/scripts/story/_door.play
        continue content/levels/001/solve.play
        include tests/scripts/story/_door-opens.play
        include tests/scripts/story/_vase.play
        continue content/levels/002/solve.play
        include tests/scripts/_next-level.play
        until state Playing
    )");
    ExpectTheSamePictures();
}

TEST_F(PartialRedrawTest, ThePopupsAndTheHintButtonsCall) {
    Play(R"(
        start 3
        # The hint button calls after half a minute of play.
        wait 32
        tap @SettingsButton
        until visible @SettingsClose
        wait 1
        tap @SettingsClose
        until hidden @SettingsClose
        tap @HintButton
        until visible @HintClose
        wait 1
        tap @HintClose
        until hidden @HintClose
        offline
        until visible @PopupNoInternet
        wait 1
        online
        until hidden @PopupNoInternet
        wait 1
    )");
    ExpectTheSamePictures();
}

TEST_F(PartialRedrawTest, TheRatingPromptOnTheBetweenLevelScreen) {
    Play(R"(
        start 3
        quit
        pref RatePopup_Done 0
        launch
        continue content/levels/003/solve.play
        until visible @RateLater 30
        wait 1
        tap @RateLater
        include tests/scripts/_next-level.play
        until state Playing
    )");
    ExpectTheSamePictures();
}

class EachLevel : public PartialRedrawTest, public testing::WithParamInterface<std::string> {};

TEST_P(EachLevel, ItsSolutionAndTheScreenAfter) {
    Play(fmt::format(R"(
        include content/levels/{0}/solve.play
        include tests/scripts/_next-level.play
        until state Playing
    )",
                     GetParam()));
    ExpectTheSamePictures();
}

std::vector<std::string> LevelFolders() {
    std::vector<std::string> folders;
    for (const auto& entry : std::filesystem::directory_iterator(test::SourceFolder() / "content/levels")) {
        const std::string name = entry.path().filename();
        if (name.size() == 3 && std::ranges::all_of(name, [](char c) { return std::isdigit(c) != 0; }) &&
            name != "001") {
            folders.push_back(name);
        }
    }
    std::ranges::sort(folders);
    return folders;
}

INSTANTIATE_TEST_SUITE_P(Levels, EachLevel, testing::ValuesIn(LevelFolders()),
                         [](const testing::TestParamInfo<std::string>& level) { return "Level" + level.param; });

}  // namespace
}  // namespace app
