/*
 * Runs the app inside a simulated phone and keeps what must outlast a run: the clock, the network
 * state, the settings and the data folder. Launch builds an app from them, Step and Wait drive it
 * frame by frame, and Quit or Kill ends it and takes its time back.
 */
#include "playtest/Phone.h"

#include "platform/device/Device.h"
#include "playtest/Script.h"
#include "playtest/TouchLog.h"

namespace playtest {
namespace {

using namespace std::chrono_literals;

constexpr engine::WallTime FirstDay = std::chrono::sys_days(2026y / 3 / 10) + 12h;

}  // namespace

Phone::Phone(engine::ContentFolders installed, std::filesystem::path dataFolder)
    : content(std::move(installed)), _dataFolder(std::move(dataFolder)), _now(FirstDay) {}

void Phone::Launch() {
    if (IsRunning()) {
        throw Failure("expected the app to be closed, found it running");
    }
    _savedValues.reset();
    // The launch count is added to the seed: a seed of 1 gives the first launch 1 and the second
    // 2.
    _app.emplace(engine::WorldOptions{.contentFolder = content.source,
                                      .bakedFolder = content.baked,
                                      .dataFolder = _dataFolder,
                                      .screenSize = screenSize,
                                      .seed = seed + _launches++,
                                      .simulatedStart = _now},
                 settings);
    // Comes before the hook and the first scene, so that both already meet the right network.
    ApplyNetwork();
    if (beforeStart) {
        beforeStart(world());
    }
    if (touchLog != nullptr) {
        touchLog->Launched();
    }
    _app->Start();
}

// Steps the world directly, since the phone's own Step would come back here on a quit request.
void Phone::Quit() {
    world().Quit();
    while (world().leaving()) {
        world().Step(FrameSeconds);
    }
    Kill();
}

void Phone::Kill() {
    // The clock goes away with the app, so its time is read first; the next launch starts from it.
    _now = world().clock().Now();
    _app.reset();
}

void Phone::RequireRunning() const {
    if (!IsRunning()) {
        throw Failure("expected the app to be running, found it closed");
    }
}

engine::World& Phone::world() {
    RequireRunning();
    return _app->world();
}

void Phone::Step() {
    world().Step(FrameSeconds);
    if (afterStep) {
        afterStep(world());
    }
    if (touchLog != nullptr) {
        touchLog->Stepped(*this);
    }
    // The app may thus be closed when this returns, so loops around it must check.
    if (world().quitRequested()) {
        Quit();
    }
}

void Phone::Wait(double seconds) {
    auto frames = std::llround(seconds / FrameSeconds);
    for (; frames > 0 && IsRunning(); --frames) {
        Step();
    }
    // Only frames that the app did not step are left here. If it quits after 20 of 60 frames, the
    // other 40 move the stored clock by two thirds of a second.
    const std::chrono::duration<double> rest(static_cast<double>(frames) * FrameSeconds);
    _now += std::chrono::round<engine::WallTime::duration>(rest);
}

void Phone::SendToBackground(double seconds) {
    world().SetFocused(false);
    world().SetPaused(true);
    // The whole absence is a single step, without the hook or the touch log.
    world().Step(seconds);
    world().SetPaused(false);
    world().SetFocused(true);
}

void Phone::SetOnline(bool online) {
    _online = online;
    if (IsRunning()) {
        ApplyNetwork();
    }
}

void Phone::SetRemoteValue(const std::string& key, const std::string& json) {
    settings.remoteConfig.overrides[key] = json;
    // The settings serve later launches; a running service has its own copy, which must change
    // too.
    if (IsRunning()) {
        dynamic_cast<platform::DesktopRemoteConfig&>(platform::RemoteConfigService::Current()).settings.overrides[key] =
            json;
    }
}

void Phone::ApplyNetwork() {
    using platform::Reachability;
    platform::Device::Current().OverrideReachability(_online ? Reachability::LocalNetwork : Reachability::NotReachable);
}

engine::Preferences& Phone::preferences() {
    if (IsRunning()) {
        return engine::Prefs();
    }
    // Opened on first use and dropped by Launch, so a reference must not be kept across a launch.
    return _savedValues ? *_savedValues : _savedValues.emplace(_dataFolder);
}

}  // namespace playtest
