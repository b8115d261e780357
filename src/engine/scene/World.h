#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/scene/System.h"

namespace engine {

class Assets;
class Component;
class Hierarchy;
class MainThreadQueue;
class RoutineScheduler;

struct WorldOptions {
    std::filesystem::path contentFolder;
    std::filesystem::path bakedFolder;
    std::filesystem::path dataFolder;  ///< Where the game may write.
    Vec2 screenSize{1080, 1920};
    std::uint64_t seed = 1;

    /// Makes the run repeatable: the wall clock starts here and follows `Step`, and loads finish on fixed frames.
    std::optional<WallTime> simulatedStart;
};

/// One run of the app. It owns the objects, the clocks, the assets and all state that the game reaches statically, so
/// a restart is a second world over the same data folder. One exists at a time.
class World {
public:
    explicit World(WorldOptions options);

    /// Without a `Quit` before it, this is a killed process: no callback runs and nothing is saved.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// One frame of `seconds` real time, up to but without drawing. While paused, only real time passes.
    void Step(double seconds);

    /// The app goes to the background or comes back.
    void SetPaused(bool paused);
    void SetFocused(bool focused);

    /// Leaves in order, as a phone's app does: it loses focus, goes to the background and then is told that it quits.
    /// Components that hold the exit open get leaving frames from `Step` until they let go, or for at most
    /// `ExitPatienceSeconds` of real time; then, or at once when none holds it, the objects are destroyed and the
    /// systems told.
    void Quit();

    /// Work that must end before the process does, such as a last upload, holds the exit open. In a leaving frame only
    /// real time passes: the systems have their leaving phase and only the holders' routines run.
    void HoldExit(const Component& owner);
    void ReleaseExit(const Component& owner);
    static constexpr double ExitPatienceSeconds = 4;

    /// Quit has begun and its leaving frames are not over. It holds already while the quit's focus loss and pause are
    /// told.
    [[nodiscard]] bool leaving() const { return _leavingSince.has_value(); }

    /// Asks the host to leave after this frame.
    void RequestQuit() { _quitRequested = true; }
    [[nodiscard]] bool quitRequested() const { return _quitRequested; }
    [[nodiscard]] bool paused() const { return _paused; }
    [[nodiscard]] bool focused() const { return _focused; }

    /// In pixels. Screen points have their origin at the bottom left.
    [[nodiscard]] Vec2 screenSize() const { return _options.screenSize; }
    void Resize(Vec2 screenSize);

    /// Pixels along the bottom edge that something over the game takes, such as a banner ad. The cameras and the
    /// game's canvases keep to the rest, the game area.
    [[nodiscard]] float reservedBottom() const { return _reservedBottom; }
    void SetReservedBottom(float pixels);
    [[nodiscard]] Rect gameArea() const;

    /// After the screen or the game area has changed.
    Event<> OnResized;

    /// Frames a second that the host aims for.
    int targetFrameRate = 60;

    [[nodiscard]] const WorldOptions& options() const { return _options; }
    Clock& clock() { return _clock; }
    Random& random() { return _random; }
    Assets& assets() { return *_assets; }
    Hierarchy& hierarchy() { return *_hierarchy; }
    RoutineScheduler& routines() { return *_routines; }
    [[nodiscard]] const std::shared_ptr<MainThreadQueue>& mainThread() const { return _mainThread; }

    /// The world's one `T`. It is made on first use, unless it needs arguments or is an interface: then it must have
    /// been provided.
    template <class T>
    T& Get() {
        if (T* found = Find<T>()) {
            return *found;
        }
        if constexpr (std::is_default_constructible_v<T>) {
            return Provide<T>(std::make_shared<T>());
        } else {
            ThrowNotProvided(typeid(T));
        }
    }

    template <class T>
    [[nodiscard]] T* Find() const {
        return SlotOf<T>() < _slots.size() ? static_cast<T*>(_slots[SlotOf<T>()]) : nullptr;
    }

    /// Makes `value` what `Get<T>` answers from now on. An earlier one lives on until the world ends.
    template <class T, class Actual>
    Actual& Provide(std::shared_ptr<Actual> value) {
        Actual& actual = *value;
        System* system = nullptr;
        if constexpr (std::is_base_of_v<System, Actual>) {
            system = &actual;
        }
        Fill(SlotOf<T>(), static_cast<T*>(&actual), system, std::move(value));
        return actual;
    }

private:
    struct Owned {
        std::size_t slot;
        std::shared_ptr<void> value;
    };

    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }
    static std::size_t NextSlot();
    [[noreturn]] static void ThrowNotProvided(const std::type_info& type);

    void Fill(std::size_t slot, void* address, System* system, std::shared_ptr<void> value);
    void RunSystems(Phase phase);
    void StepLeaving();
    void EndQuit();
    template <class Notify>
    void NotifySystems(Notify notify);

    WorldOptions _options;
    Clock _clock;
    Random _random;
    std::shared_ptr<MainThreadQueue> _mainThread;
    std::unique_ptr<Assets> _assets;
    std::unique_ptr<RoutineScheduler> _routines;
    std::unique_ptr<Hierarchy> _hierarchy;
    std::vector<void*> _slots;
    std::vector<Owned> _owned;  ///< In the order of making.
    std::vector<System*> _systems;
    std::vector<const void*> _exitHolders;
    std::optional<double> _leavingSince;  ///< Real time when the quit began, while it waits for its holders.
    float _reservedBottom = 0;
    bool _paused = false;
    bool _focused = true;
    bool _quitRequested = false;
    bool _hasQuit = false;
};

World& CurrentWorld();

/// Holds the current world's exit open for as long as it lives; see `World::Quit`.
class ExitHold {
public:
    explicit ExitHold(const Component& owner);
    ~ExitHold();
    ExitHold(ExitHold&& other) noexcept : _owner(std::exchange(other._owner, nullptr)) {}
    ExitHold& operator=(ExitHold&&) = delete;
    ExitHold(const ExitHold&) = delete;
    ExitHold& operator=(const ExitHold&) = delete;

private:
    const Component* _owner;
};

/// What would otherwise be a static variable or a global service: the current world's one `T`.
template <class T>
T& PerWorld() {
    return CurrentWorld().Get<T>();
}

inline Clock& Time() { return CurrentWorld().clock(); }

}  // namespace engine
