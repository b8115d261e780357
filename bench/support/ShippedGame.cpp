/*
 * Runs the whole game in a window of its own and times it frame by frame. The constructor prepares
 * a save folder, starts the application on it, and joins it to the drawing device and, if asked,
 * to a sound output. The waits then call Frame over and over until the game reaches a certain
 * state or a deadline passes, and SwitchTo also keeps the longest frame it saw.
 */
#include "support/ShippedGame.h"

#include <cstdlib>
#include <thread>

#include <SDL_render.h>

#include "core/levels/LevelManager.h"
#include "engine/audio/MixerOutput.h"
#include "engine/render/Compositor.h"
#include "playtest/Game.h"
#include "playtest/Phone.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr auto FrameTime = std::chrono::duration<double>(1.0 / 60);
constexpr auto UploadTimePerFrame = 2ms;
constexpr auto Patience = 30s;

engine::WorldOptions Options(const engine::TempFolder& data) {
    return {.contentFolder = CONTENT_DIR,
            .bakedFolder = BAKED_DIR,
            .dataFolder = data.path(),
            .screenSize = {ShippedGame::ScreenWidth, ShippedGame::ScreenHeight}};
}

app::Settings PreparedSettings(const engine::TempFolder& data, int levelFolder) {
    // The phone writes into the folder that the application will open, so this has to finish
    // before the application is built.
    playtest::Phone phone({CONTENT_DIR, BAKED_DIR}, data.path());
    if (levelFolder == ShippedGame::TheStory) {
        phone.preferences().SetInt("CanShowCMPKey", 0);
        phone.preferences().Save();
    } else {
        playtest::SaveProgressAt(phone, levelFolder);
    }
    playtest::SkipStartUpAd(phone);
    return phone.settings;
}

// The index moves as soon as a level is asked for, and the level that was playing still takes taps until the new one is
// built; only the level manager holding a level again tells that it is the new one.
bool IsInPlay(int index) {
    const game::LevelManager* levels = game::LevelManager::Registered();
    return levels != nullptr && levels->CurrentLevelIndex() == index && levels->CurrentLevel() != nullptr &&
           playtest::IsReadyToPlay();
}

}  // namespace

double Milliseconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Members are built in the order of the header: the save folder first, since working out the
// application's arguments fills it, and the window before the device that draws in it.
ShippedGame::ShippedGame(int levelFolder, bool sound, Screen screen)
    : _app(Options(_data), PreparedSettings(_data, levelFolder)),
      _video(screen == Screen::OnDisplay ? engine::Video::Driver::Desktop : engine::Video::Driver::Offscreen),
      _window(_video.OpenWindow("", ScreenWidth, ScreenHeight)),
      _device(*_window, false) {
    if (screen == Screen::OnDisplay) {
        SDL_ShowWindow(_window.get());
    }
    _app.world().assets().backlog = _device.textures().uploads();
    if (sound) {
        // A machine without a sound card still mixes, into nothing, so that the work is the same.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (std::shared_ptr<engine::AudioOutput> output = engine::OpenMixerOutput()) {
            _app.world().Provide<engine::AudioOutput>(std::move(output));
        }
    }
    _app.Start();
}

// Wants settleFrames frames in a row with the level in play; one frame out of play starts the
// count again. With 5 of them and the level first in play after frame 10, it returns after frame
// 14. The longest is taken over all 14, so a stall while the level loads counts too. With 0 it
// answers a zero duration and runs no frame.
std::optional<ShippedGame::Steady::duration> ShippedGame::SwitchTo(int index, int settleFrames) {
    Steady::duration worst{};
    const auto deadline = Steady::now() + Patience;
    int settled = 0;
    while (settled < settleFrames) {
        if (Steady::now() > deadline) {
            return std::nullopt;
        }
        const auto [busy, device] = Frame();
        worst = std::max(worst, busy);
        _worstDevice = std::max(_worstDevice, device);
        const bool ready = IsInPlay(index);
        settled = ready ? settled + 1 : 0;
    }
    return worst;
}

bool ShippedGame::WaitUntilPlayable(int settleFrames) {
    const auto deadline = Steady::now() + Patience;
    while (!IsInPlay(playtest::LevelShown() - 1)) {
        if (Steady::now() > deadline) {
            return false;
        }
        Frame();
    }
    // SwitchTo sets a deadline of its own, so the two waits together can last about twice
    // Patience.
    return SwitchTo(playtest::LevelShown() - 1, settleFrames).has_value();
}

bool ShippedGame::WaitForTheStory() {
    const auto deadline = Steady::now() + Patience;
    while (!playtest::IsStoryPlaying()) {
        if (Steady::now() > deadline) {
            return false;
        }
        Frame();
    }
    return true;
}

void ShippedGame::RequestLevel(int index) { game::LevelManager::Instance()->GoToLevelNoLoading(index); }

ShippedGame::Times ShippedGame::Frame() {
    const Steady::time_point start = Steady::now();
    _app.world().Step(FrameTime.count());
    _device.textures().UploadFor(UploadTimePerFrame);
    _device.Draw(_app.world().Get<engine::Compositor>().Compose());
    _device.Present();
    const Steady::time_point drawn = Steady::now();
    FinishPixels();
    const Steady::time_point finished = Steady::now();
    // The wait comes after both times are taken, so pacing adds to neither. A frame that ran past
    // its 16.7 ms finds the moment gone by and does not sleep.
    if (paced) {
        std::this_thread::sleep_until(start + std::chrono::duration_cast<Steady::duration>(FrameTime));
    }
    return {drawn - start, finished - drawn};
}

void ShippedGame::FinishPixels() {
    engine::Pixel pixel;
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
}

SDL_Renderer* ShippedGame::renderer() const { return SDL_GetRenderer(_window.get()); }

}  // namespace bench
