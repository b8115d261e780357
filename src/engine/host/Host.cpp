#include "engine/host/Host.h"

#include <chrono>
#include <string_view>
#include <thread>

#include <SDL.h>

#include "engine/audio/MixerOutput.h"
#include "engine/base/Log.h"
#include "engine/host/Video.h"
#include "engine/host/WindowEvents.h"
#include "engine/host/WindowLoss.h"
#include "engine/render/Compositor.h"
#include "engine/render/PresentPace.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

constexpr auto UploadTimePerFrame = 2ms;
constexpr int SmallestSide = 64;

/// A signal that another thread takes does not end the wait for events.
constexpr int PausedWakeMilliseconds = 250;

/// After the quit nothing is drawn; the world is only waiting for answers.
constexpr auto LeavingFrame = 10ms;

Vec2 SizeThatFitsDesktop() {
    constexpr Vec2 Largest(1080, 1920);
    constexpr float Share = 0.9F;  // Leaves room for the title bar.
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const Vec2 room = Vec2(desktop.w, desktop.h) * Share / Largest;
    return Largest * std::min({room.x, room.y, 1.0F});
}

/// How frames are drawn: by their changes, unless CLUEBLOOM_DRAWING asks for "picture" or "whole" to measure them by.
RenderDevice::Drawing DrawingAsked() {
    constexpr const char* Variable = "CLUEBLOOM_DRAWING";
    const std::string_view asked = SDL_getenv(Variable) != nullptr ? SDL_getenv(Variable) : "";
    if (asked == "whole") {
        return RenderDevice::Drawing::Whole;
    }
    if (asked == "picture") {
        return RenderDevice::Drawing::ThroughPicture;
    }
    if (!asked.empty() && asked != "changes") {
        Log::Warning("{} is \"{}\"; it may be \"changes\", \"picture\" or \"whole\". Frames are drawn by their changes",
                     Variable, asked);
    }
    return RenderDevice::Drawing::ByChanges;
}

/// Measures the time between frames and holds them to a rate.
class FrameTimer {
public:
    double TakeSeconds() {
        const Steady::time_point now = Steady::now();
        return std::chrono::duration<double>(now - std::exchange(_taken, now)).count();
    }

    /// Time that was lost is not made up for. Without a positive rate only the display sets the pace.
    void WaitForNextFrame(int framesPerSecond) {
        if (framesPerSecond > 0) {
            _due = std::max(_due + Steady::duration(1s) / framesPerSecond, Steady::now());
            std::this_thread::sleep_until(_due);
        }
    }

private:
    Steady::time_point _taken = Steady::now();
    Steady::time_point _due = _taken;
};

}  // namespace

struct Host::Window {
    explicit Window(const HostOptions& options)
        : size(options.size.value_or(SizeThatFitsDesktop())),
          handle(video.OpenWindow(options.title.c_str(), size.x, size.y,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)) {
        SDL_SetWindowMinimumSize(handle.get(), SmallestSide, SmallestSide);
        loss.Watch(handle.get());
    }

    /// False when the window was destroyed from outside. Then none of the events that came with its end is handled:
    /// its hiding and its loss of focus are not the player's, and the game leaves as it does when it is closed.
    bool ReadEvents(WindowEvents& events) {
        SDL_PumpEvents();
        if (loss.happened()) {
            SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
            return false;
        }
        SDL_GetWindowSize(handle.get(), &size.x, &size.y);
        events.windowPoints = glm::max(size, 1);
        events.windowPixels = device.size();
        // Taken without reading the display again, so that none of them came after the check.
        for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;) {
            if (event.type == SDL_RENDER_DEVICE_RESET) {
                device.textures().Clear();
            }
            if (MustDrawWhole(event)) {
                device.ForgetPicture();
            }
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) {
                pace.SetRate(RefreshRate(*handle));
            }
            events.Handle(event);
        }
        return true;
    }

    /// What the window shows may be gone, or be shown otherwise.
    static bool MustDrawWhole(const SDL_Event& event) {
        if (event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_RENDER_TARGETS_RESET) {
            return true;
        }
        if (event.type != SDL_WINDOWEVENT) {
            return false;
        }
        switch (event.window.event) {
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_RESIZED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_DISPLAY_CHANGED: return true;
            default: return false;
        }
    }

    Steady::time_point asked = Steady::now();
    Video video{Video::Driver::Desktop};
    glm::ivec2 size;  ///< In the desktop's points.
    WindowLoss loss;
    SdlWindow handle;
    RenderDevice device{*handle, true, DrawingAsked()};
    PresentPace pace{RefreshRate(*handle)};
};

Host::Host(HostOptions options) : _options(std::move(options)), _window(std::make_unique<Window>(_options)) {}

Host::~Host() = default;

Vec2 Host::screenSize() const {
    const Vec2 window = _window->device.size();
    return glm::min(window, glm::ceil(Vec2(window.y * _options.widest, window.x / _options.narrowest)));
}

void Host::SetIcon(Image icon) {
    icon.FlipRows();
    const SdlPointer<SDL_Surface, SDL_FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels().data(), icon.width(), icon.height(), 32,
                                           icon.width() * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(_window->handle.get(), surface.get());
}

void Host::Attach(World& world) {
    TextureCache& textures = _window->device.textures();
    if (auto waiting = std::dynamic_pointer_cast<UploadQueue>(world.assets().backlog)) {
        textures.UseUploads(std::move(waiting));
    } else {
        world.assets().backlog = textures.uploads();
    }
    world.Resize(screenSize());
}

void Host::Run(World& world) {
    SDL_ShowWindow(_window->handle.get());
    WindowEvents events(world);
    FrameTimer timer;
    // What the first frame starts loading waits until it is shown, and leaves the drawing every core.
    world.assets().HoldLoads(true);
    while (!world.quitRequested()) {
        if (world.paused()) {
            SDL_WaitEventTimeout(nullptr, PausedWakeMilliseconds);
            world.Step(timer.TakeSeconds());  // So that those who are told of the return see how long it has been.
        }
        if (!_window->ReadEvents(events)) {
            world.RequestQuit();  // Nothing can be drawn any more.
            break;
        }
        if (!world.paused()) {
            world.Resize(screenSize());
            world.Step(timer.TakeSeconds());
            Draw(world);
            if (!std::exchange(_soundOpened, true)) {
                world.assets().HoldLoads(false);
                OpenSound(world);
            }
            timer.WaitForNextFrame(world.targetFrameRate);
        }
    }
    // Gone at once for the player; what the game still sends on its way out has a few seconds in the background.
    SDL_HideWindow(_window->handle.get());
    world.Quit();
    while (world.leaving()) {
        std::this_thread::sleep_for(LeavingFrame);
        world.Step(timer.TakeSeconds());
    }
}

void Host::OpenSound(World& world) {
    if (std::shared_ptr<AudioOutput> output = OpenMixerOutput()) {
        world.Provide<AudioOutput>(std::move(output));
    }
}

void Host::Draw(World& world) {
    RenderDevice& device = _window->device;
    device.textures().UploadFor(UploadTimePerFrame);
    // A frame that the display would not show, or that shows what the last one showed, is neither drawn nor
    // presented; what it changed is drawn with the next one presented.
    if (!_window->pace.IsDue(Steady::now()) || !device.DrawChanges(world.Get<Compositor>().Compose())) {
        return;
    }
    device.Present();
    if (!std::exchange(_shownFirstFrame, true)) {
        Log::Info("First frame shown, {} ms after the window was asked for",
                  std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now() - _window->asked).count());
    }
}

}  // namespace engine
