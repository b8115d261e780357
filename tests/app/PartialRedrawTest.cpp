// Drawing only what changed from one frame to the next shows what drawing all of it shows: every level's solution, the
// between-level screen, the story and the popups, each frame drawn by its changes as the window draws it, and every
// few frames compared, pixel for pixel, with the same frame drawn whole. Both ways of drawing by changes are held to
// it: through the device's own picture, and straight in the buffer of a window on a virtual display, of which only the
// changed areas are presented and whose pixels are read back from the display.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include <SDL_events.h>

#include "engine/host/Video.h"
#include "engine/render/Compositor.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
#include "support/GameTest.h"
#include "support/GraphicsLibraries.h"
#include "support/VirtualDisplay.h"

namespace app {
namespace {

constexpr int ScreenWidth = 540;
constexpr int ScreenHeight = 960;
constexpr int FramesBetweenChecks = 5;

enum class Path { ThroughPicture, InWindow };

std::string NameOf(Path path) { return path == Path::InWindow ? "InWindow" : "ThroughPicture"; }

/// A window of the phone's screen size: for the window's own buffer, a shown one on a virtual display.
struct Screen {
    explicit Screen(Path path) {
        // One rasterizer thread, as the game in a window has under test: the tests run side by side.
        setenv("LP_NUM_THREADS", "1", 0);
        if (path == Path::InWindow) {
            display.emplace();
            setenv("DISPLAY", display->name().c_str(), 1);
            // Without a session's message bus, the one that SDL asks for is sought over the display, and what the
            // bus's library allocated for that search is never freed.
            setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 0);
        }
        video.emplace(path == Path::InWindow ? engine::Video::Driver::Desktop : engine::Video::Driver::Offscreen);
        window = video->OpenWindow("", ScreenWidth, ScreenHeight);
        if (path == Path::InWindow) {
            SDL_ShowWindow(window.get());
        }
    }

    std::optional<test::VirtualDisplay> display;
    std::optional<engine::Video> video;
    engine::SdlWindow window;
};

/// A window's rows run the other way from a texture's, which turns the edge that takes a pixel centre lying on it:
/// so the picture in the window is held to the whole frame drawn in the same window, which goes on from there.
engine::Image DrawWhole(engine::RenderDevice& device, SDL_Window& window, const engine::DrawList& list) {
    if (!device.drawsInWindow()) {
        return device.Capture(list);
    }
    device.Draw(list);
    engine::Image whole(ScreenWidth, ScreenHeight);
    if (SDL_RenderReadPixels(SDL_GetRenderer(&window), nullptr, SDL_PIXELFORMAT_RGBA32, whole.pixels().data(),
                             ScreenWidth * static_cast<int>(sizeof(engine::Pixel))) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    whole.FlipRows();
    return whole;
}

/// Draws each frame of the phone's screen by its changes, and now and then the same frame whole beside it.
class RedrawCheck {
public:
    explicit RedrawCheck(Path path) : _screen(path) {}

    [[nodiscard]] bool drawsInWindow() const { return _device.drawsInWindow(); }

    /// As a player drags the window's edge; the phone's screen stays as it is, in the middle.
    void ResizeWindow(int width, int height) {
        SDL_SetWindowSize(_screen.window.get(), width, height);
        for (int pump = 0; pump < 10; ++pump) {
            SDL_PumpEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        _device.ForgetPicture();
    }

    void Frame(engine::World& world) {
        const engine::DrawList& list = world.Get<engine::Compositor>().Compose();
        if (_device.DrawChanges(list)) {
            _drawnInPart = _device.changes().whole() ? 0 : _drawnInPart + 1;
            _drawnSinceCheck = true;
            _device.Present();
        }
        // In the window, each check draws the frame whole; one with nothing drawn since would compare it with itself.
        if (++_frame % FramesBetweenChecks != 0 || (_device.drawsInWindow() && !_drawnSinceCheck)) {
            return;
        }
        _drawnSinceCheck = false;
        const engine::Image part = _device.ReadPicture();
        ++checks;
        checksAfterParts += _drawnInPart > 0 ? 1 : 0;
        const engine::Image whole = DrawWhole(_device, *_screen.window, list);
        if (_device.drawsInWindow()) {
            _drawnInPart = 0;  // The window now holds the frame drawn whole.
        }
        test::PinGraphicsLibraries();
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

    Screen _screen;
    engine::RenderDevice _device{*_screen.window, false};
    int _frame = 0;
    int _drawnInPart = 0;
    bool _drawnSinceCheck = false;
};

class RedrawTest : public test::GameTest {
protected:
    void DrawBy(Path path) {
        phone.screenSize = {ScreenWidth, ScreenHeight};
        check.emplace(path);
        // Else the other path would be tested twice.
        ASSERT_EQ(check->drawsInWindow(), path == Path::InWindow);
        phone.afterStep = [this](engine::World& world) { check->Frame(world); };
    }

    void ExpectTheSamePictures() {
        EXPECT_EQ(check->framesThatDiffer, 0) << check->firstDifference;
        // Else the comparison says nothing of what is drawn in part.
        EXPECT_GT(check->checksAfterParts, check->checks / 2) << check->checks << " frames compared";
    }

    std::optional<RedrawCheck> check;
};

class PartialRedrawTest : public RedrawTest, public testing::WithParamInterface<Path> {
protected:
    void SetUp() override { DrawBy(GetParam()); }
};

TEST_P(PartialRedrawTest, TheStoryAroundTheFirstTwoLevels) {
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

TEST_P(PartialRedrawTest, ThePopupsAndTheHintButtonsCall) {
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

TEST_P(PartialRedrawTest, TheRatingPromptOnTheBetweenLevelScreen) {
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

TEST_P(PartialRedrawTest, AWindowResizedAgainAndAgain) {
    Play(R"(
        start 31
        wait 1
    )");
    for (const auto& [width, height] : {std::pair{700, 1000}, std::pair{541, 961}, std::pair{540, 960}}) {
        check->ResizeWindow(width, height);
        Play("wait 0.5");
    }
    ExpectTheSamePictures();
}

/// A backdrop, a square on it, and a half-clear square that keeps moving over both: once the two under it have rested,
/// each changed area is copied from a picture of them, and a change to one of them shows all the same.
class UnderTheChanges : public testing::TestWithParam<Path> {};

TEST_P(UnderTheChanges, AreCopiedFromAPictureOfThemUntilOneChanges) {
    Screen screen(GetParam());
    engine::RenderDevice device(*screen.window, false);
    ASSERT_EQ(device.drawsInWindow(), GetParam() == Path::InWindow);
    const auto backdrop = engine::Texture::Create(engine::Image(4, 4, {40, 90, 160, 255}));
    const auto square = engine::Texture::Create(engine::Image(4, 4, {255, 255, 255, 255}));
    constexpr int Frames = 120;
    constexpr int Recoloured = 90;
    engine::DrawList list;
    std::size_t mostUnder = 0;
    int framesThatDiffer = 0;
    for (int frame = 0; frame < Frames; ++frame) {
        list.Reset({ScreenWidth, ScreenHeight});
        list.AddQuad({backdrop.get()}, {}, {{0, 0}, {ScreenWidth, ScreenHeight}});
        const engine::Color under =
            frame < Recoloured ? engine::Color{0.8F, 0.2F, 0.2F, 1} : engine::Color{0.2F, 0.8F, 0.2F, 1};
        list.AddQuad({square.get(), under}, {}, {{100, 100}, {300, 300}});
        const float x = 150 + static_cast<float>(frame % 30) * 4;
        list.AddQuad({nullptr, {0.5F, 0.5F, 0.5F, 0.5F}}, {}, {{x, 150}, {x + 80, 230}});
        if (device.DrawChanges(list)) {
            device.Present();
        }
        mostUnder = std::max(mostUnder, device.shapesUnderChanges());
        if (frame >= Recoloured - 2 && frame <= Recoloured + 2) {
            const engine::Image part = device.ReadPicture();
            const engine::Image whole = DrawWhole(device, *screen.window, list);
            framesThatDiffer += std::ranges::equal(part.pixels(), whole.pixels()) ? 0 : 1;
        }
    }
    test::PinGraphicsLibraries();
    EXPECT_EQ(mostUnder, 2U);
    EXPECT_EQ(framesThatDiffer, 0);
}

INSTANTIATE_TEST_SUITE_P(Paths, UnderTheChanges, testing::Values(Path::ThroughPicture, Path::InWindow),
                         [](const testing::TestParamInfo<Path>& path) { return NameOf(path.param); });

INSTANTIATE_TEST_SUITE_P(Paths, PartialRedrawTest, testing::Values(Path::ThroughPicture, Path::InWindow),
                         [](const testing::TestParamInfo<Path>& path) { return NameOf(path.param); });

class EachLevel : public RedrawTest, public testing::WithParamInterface<std::tuple<std::string, Path>> {
protected:
    void SetUp() override { DrawBy(std::get<Path>(GetParam())); }
};

TEST_P(EachLevel, ItsSolutionAndTheScreenAfter) {
    Play(fmt::format(R"(
        include content/levels/{0}/solve.play
        include tests/scripts/_next-level.play
        until state Playing
    )",
                     std::get<std::string>(GetParam())));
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

INSTANTIATE_TEST_SUITE_P(Levels, EachLevel,
                         testing::Combine(testing::ValuesIn(LevelFolders()),
                                          testing::Values(Path::ThroughPicture, Path::InWindow)),
                         [](const testing::TestParamInfo<std::tuple<std::string, Path>>& level) {
                             return fmt::format("Level{}{}", std::get<std::string>(level.param),
                                                NameOf(std::get<Path>(level.param)));
                         });

}  // namespace
}  // namespace app
