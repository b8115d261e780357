/*
 * Runs a world from its making to its end. Step leads a frame through a fixed order of system
 * phases, component callbacks and routines; after Quit, leaving frames take its place until
 * EndQuit, and from then on a step only passes real time. Values made or provided per type lie in
 * numbered slots, and those that are systems also join the list that the phases go through.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/base/TypeName.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Hierarchy.h"
#include "engine/scene/MainThreadQueue.h"

namespace engine {
namespace {

World* currentWorld = nullptr;

}  // namespace

World& CurrentWorld() {
    if (currentWorld == nullptr) {
        throw std::logic_error("There is no world");
    }
    return *currentWorld;
}

World::World(WorldOptions options)
    : _options(std::move(options)),
      _clock(_options.simulatedStart),
      _random(_options.seed),
      _mainThread(std::make_shared<MainThreadQueue>()),
      _assets(std::make_unique<Assets>(ContentFolders{_options.contentFolder, _options.bakedFolder},
                                       _options.simulatedStart.has_value())),
      _routines(std::make_unique<RoutineScheduler>(_clock)),
      _hierarchy(std::make_unique<Hierarchy>()) {
    // If this throws, the first world stays current, since no destructor runs for an object whose
    // constructor failed.
    if (currentWorld != nullptr) {
        throw std::logic_error("Only one world can exist at a time");
    }
    currentWorld = this;
}

World::~World() {
    // The current world stays set until the end, because what is destroyed on the way may still
    // ask for it, as ExitHold does.
    _assets->StopLoading();
    _routines->StopAll();
    _hierarchy->Drop();
    _systems.clear();
    // The newest goes first, since it may use the older ones.
    while (!_owned.empty()) {
        // Moved out first, so that the value dies at the end of this round, when it has left the
        // list and its slot is null.
        const Owned last = std::move(_owned.back());
        _owned.pop_back();
        _slots[last.slot] = nullptr;
    }
    currentWorld = nullptr;
}

void World::Step(double seconds) {
    // Comes before the early returns, as the patience of a quit is measured in real time.
    _clock.PassRealTime(seconds);
    if (leaving()) {
        StepLeaving();
        return;
    }
    if (_paused || _hasQuit) {
        return;
    }
    _clock.BeginFrame(seconds);

    RunSystems(Phase::Input);
    _mainThread->Drain();
    _assets->Poll();
    RunSystems(Phase::Background);
    _hierarchy->RunFirstFrames();
    // Runs as often as the clock grants a step, which may be not at all in a frame.
    while (_clock.TakeFixedStep()) {
        _hierarchy->RunEnabled(&Component::OnFixedStep);
        RunSystems(Phase::FixedStep);
        _routines->Run(Wait::Kind::FixedStep);
    }
    RunSystems(Phase::Ui);
    RunSystems(Phase::Pointer);
    _hierarchy->RunEnabled(&Component::OnUpdate);
    RunSystems(Phase::TimedCalls);
    _routines->Run(Wait::Kind::GameTime);
    RunSystems(Phase::Tweens);
    _hierarchy->RunFirstFrames();  // What this frame made is not drawn before its first-frame callback.
    _hierarchy->RunEnabled(&Component::OnAnimate);
    _hierarchy->RunEnabled(&Component::OnLateUpdate);
    RunSystems(Phase::Layout);
    _routines->Run(Wait::Kind::EndOfFrame);
    _hierarchy->DestroyDoomed();
    RunSystems(Phase::EndOfFrame);
}

// The size is read anew each round, so a system added during the pass still gets its turn in it.
template <class Notify>
void World::NotifySystems(Notify notify) {
    // By index, since a system may be the first to use another.
    for (std::size_t i = 0; i < _systems.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Guarded([&] { notify(*_systems[i]); });
    }
}

void World::RunSystems(Phase phase) {
    NotifySystems([phase](System& system) { system.Run(phase); });
}

void World::SetPaused(bool paused) {
    // The state changes before anyone is told, so callbacks that ask see the new value, and
    // setting the same value again from within one does nothing.
    if (std::exchange(_paused, paused) != paused) {
        _hierarchy->NotifyActive([paused](Component& component) { component.OnAppPause(paused); });
        NotifySystems([paused](System& system) { system.OnAppPause(paused); });
    }
}

void World::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) != focused) {
        _hierarchy->NotifyActive([focused](Component& component) { component.OnAppFocus(focused); });
    }
}

void World::Quit() {
    // Also stops a second call made from one of the callbacks below.
    if (_hasQuit || leaving()) {
        return;
    }
    // Leaving from here on, so that those who hear of the focus loss and the pause know them for the quit's.
    _leavingSince = _clock.realTime();
    SetFocused(false);
    SetPaused(true);
    _hierarchy->NotifyActive([](Component& component) { component.OnAppQuit(); });
    // Asked only after the callbacks, so a component may still take hold of the exit in its
    // OnAppQuit.
    if (_exitHolders.empty()) {
        EndQuit();
    }
}

void World::HoldExit(const Component& owner) {
    // A component is listed once however often it asks, and one release takes it off.
    if (std::ranges::find(_exitHolders, &owner) == _exitHolders.end()) {
        _exitHolders.push_back(&owner);
    }
}

void World::ReleaseExit(const Component& owner) { std::erase(_exitHolders, &owner); }

ExitHold::ExitHold(const Component& owner) : _owner(&owner) { CurrentWorld().HoldExit(owner); }

ExitHold::~ExitHold() {
    // A hold that was moved from has no owner and releases nothing.
    if (_owner != nullptr) {
        CurrentWorld().ReleaseExit(*_owner);
    }
}

void World::StepLeaving() {
    _clock.BeginFrame(0);  // Game time stands still; a frame has passed for the routines.
    RunSystems(Phase::Leaving);
    _routines->Run(Wait::Kind::GameTime, _exitHolders);
    // With a quit begun at real time 10, the first leaving frame at 14 or later ends it, whoever
    // still holds on.
    if (_exitHolders.empty() || HasReached(_clock.realTime() - *_leavingSince, ExitPatienceSeconds)) {
        EndQuit();
    }
}

void World::EndQuit() {
    // The state is settled before the objects go, so a Quit called during their destruction
    // returns at once.
    _leavingSince.reset();
    _exitHolders.clear();
    _hasQuit = true;
    _hierarchy->DestroyAll();
    NotifySystems([](System& system) { system.OnAppQuit(); });
}

void World::Resize(Vec2 screenSize) {
    if (std::exchange(_options.screenSize, screenSize) != screenSize) {
        Guarded([this] { OnResized.Raise(); });
    }
}

void World::SetReservedBottom(float pixels) {
    // At most the lower half: on a screen 1920 high, a request for 1200 becomes 960.
    const float reserved = std::clamp(pixels, 0.0F, _options.screenSize.y / 2);
    if (std::exchange(_reservedBottom, reserved) != reserved) {
        Guarded([this] { OnResized.Raise(); });
    }
}

Rect World::gameArea() const {
    // Limited again because Resize leaves the reserved height as it was: 960 on a screen now 1000
    // high counts as 500 here.
    const float reserved = std::min(_reservedBottom, _options.screenSize.y / 2);
    return {Vec2(0, reserved), _options.screenSize};
}

// The numbers are shared by all worlds of the process, since SlotOf keeps one per type for good.
// The counter is atomic, so types numbered on two threads at once still get different slots.
std::size_t World::NextSlot() {
    static std::atomic<std::size_t> count = 0;
    return count++;
}

void World::ThrowNotProvided(const std::type_info& type) {
    throw std::logic_error("This world was given no " + TypeName(type));
}

void World::Fill(std::size_t slot, void* address, System* system, std::shared_ptr<void> value) {
    // Slots skipped in growing are null, which Find answers as not there: filling slot 5 of a list
    // of 2 leaves 2 to 4 null.
    _slots.resize(std::max(_slots.size(), slot + 1));
    _slots[slot] = address;
    _owned.push_back({slot, std::move(value)});
    // A system provided under two types is listed once, and so runs once in a phase.
    if (system != nullptr && std::find(_systems.begin(), _systems.end(), system) == _systems.end()) {
        _systems.push_back(system);
    }
}

}  // namespace engine
