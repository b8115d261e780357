#pragma once

namespace engine {

/// The turns within a frame at which systems run. Components take theirs between them; see `World::Step`. `Leaving`
/// is the one turn of a frame after the quit, for what the exit waits on; see `World::Quit`.
enum class Phase { Input, Background, FixedStep, Ui, Pointer, TimedCalls, Tweens, Layout, EndOfFrame, Leaving };

/// Per-world state that also takes turns in the frame. Derive from it, and the world runs it from its first use on.
class System {
public:
    System() = default;
    virtual ~System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    virtual void Run(Phase /*phase*/) {}

    // Both come after the components have been told.
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}
};

}  // namespace engine
