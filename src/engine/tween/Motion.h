#pragma once

#include <functional>
#include <optional>

#include "engine/base/Event.h"
#include "engine/tween/Ease.h"

namespace engine::tween {

enum class LoopType { Restart, Yoyo };

/// As a number of loops: until it is killed.
constexpr int Forever = -1;

/// What a `Tween` handle points to: a stretch of time, with its delay and its loops, that can be shown at any moment.
/// The tweener owns it, or the sequence that it is a step of.
class Motion : public Referable {
public:
    /// A callback that is dropped when its owner goes.
    struct Hook {
        Lifetime owner;
        Callback call;

        void operator()() const {
            if (owner) {
                Call(call);
            }
        }
    };

    Motion(const Referable& target, float seconds) : _seconds(std::max(seconds, 0.0F)), _target(target.lifetime()) {}
    virtual ~Motion() = default;
    Motion(const Motion&) = delete;
    Motion& operator=(const Motion&) = delete;

    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    Hook onStart;
    Hook onUpdate;
    Hook onComplete;

    [[nodiscard]] Lifetime target() const { return _target; }
    [[nodiscard]] bool IsAlive() const { return !_killed && _target; }

    /// With the delay and all loops; infinite for an endless one.
    [[nodiscard]] double TotalSeconds() const;

    /// Shows the moment `time` after its start. A time before the start undoes it.
    void Seek(double time);

    /// Moves on by itself, and ends at its end.
    void Advance(double seconds);
    void Kill();

protected:
    /// Shows a moment of one loop; below 0 is before it.
    virtual void Show(double time) = 0;
    virtual void OnKilled() {}

    double _seconds;  ///< Of one loop.

private:
    enum class Stage { Before, Within, After };

    void ShowAcrossLoops(double time, bool atEnd);

    Lifetime _target;
    double _elapsed = 0;
    double _loop = 0;
    Stage _stage = Stage::Before;
    bool _killed = false;
    bool _advancing = false;
};

}  // namespace engine::tween
