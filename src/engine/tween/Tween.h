// Tweens change a value over time. Each starts by itself, takes its start value when its delay is over, and ends with
// its target; it goes on while the target is switched off.
//
//     tween::Scale(transform(), 1.2F, 0.2F).Ease(Ease::OutBack).OnComplete(*this, [this] { Settle(); });
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Transform.h"
#include "engine/tween/Motion.h"

namespace engine::tween {

/// A handle on a tween, for setting it up, stopping it and awaiting it. It tests true while the tween runs; on one
/// that has ended, every operation does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::unique_ptr<Motion> motion);

    Tween Ease(engine::Ease ease) const;
    Tween Delay(float seconds) const;
    Tween Loops(int count, LoopType type = LoopType::Restart) const;

    /// Counts real time, and so runs while game time is stopped.
    Tween Unscaled(bool unscaled = true) const;

    // A callback is not called once `owner` is gone, so it may capture the owner.
    Tween OnStart(const Referable& owner, Callback call) const;
    Tween OnUpdate(const Referable& owner, Callback call) const;
    Tween OnComplete(const Referable& owner, Callback call) const;

    explicit operator bool() const { return _motion && _motion->IsAlive(); }
    [[nodiscard]] bool IsDone() const { return !*this; }

    /// Stops it where it is, without its completion callback.
    void Kill() const;

protected:
    [[nodiscard]] Motion* motion() const { return _motion.get(); }

private:
    friend class Sequence;

    template <class Value>
    Tween With(Value Motion::*setting, Value value) const;

    Ref<Motion> _motion;
};

/// Kills the tweens and sequences whose target this is.
void Kill(const Referable& target);
bool IsTweening(const Referable& target);

/// The most general tween: `show` gets the eased progress, from 0 to 1.
Tween Progress(const Referable& target, float seconds, std::function<void(float)> show);

/// Takes a value of `target` from what `get` answers at the start to `to`. Both functions may capture the target.
template <class Value, class Get, class Set>
Tween To(const Referable& target, Get get, Set set, Value to, float seconds) {
    return Progress(target, seconds, [get, set, to, from = std::optional<Value>()](float progress) mutable {
        if (!from) {
            from = get();
        }
        set(progress == 1 ? to : Lerp(*from, to, progress));
    });
}

/// The same for a plain member of `target`.
template <class Value>
Tween To(const Referable& target, Value& member, Value to, float seconds) {
    return To(
        target, [&member] { return member; }, [&member](Value value) { member = value; }, to, seconds);
}

Tween Float(const Referable& owner, float from, float to, float seconds, std::function<void(float)> set);

/// A delayed call.
Tween After(const Referable& owner, float seconds, Callback call);

/// For anything with a `color` member.
template <class Tinted>
requires requires(Tinted& target) { target.color.a; }
Tween Fade(Tinted& target, float alpha, float seconds) { return To(target, target.color.a, alpha, seconds); }

template <class Tinted>
requires requires(Tinted& target) { target.color.a; }
Tween Tint(Tinted& target, Color color, float seconds) { return To(target, target.color, color, seconds); }

// With a `Vec2`, z is left alone.
Tween Move(Transform& target, Vec3 position, float seconds);
Tween Move(Transform& target, Vec2 position, float seconds);
Tween MoveX(Transform& target, float x, float seconds);
Tween MoveY(Transform& target, float y, float seconds);
Tween LocalMove(Transform& target, Vec3 position, float seconds);
Tween LocalMove(Transform& target, Vec2 position, float seconds);
Tween LocalMoveX(Transform& target, float x, float seconds);
Tween LocalMoveY(Transform& target, float y, float seconds);

Tween Scale(Transform& target, Vec3 scale, float seconds);
Tween Scale(Transform& target, float uniform, float seconds);
Tween ScaleX(Transform& target, float x, float seconds);
Tween ScaleY(Transform& target, float y, float seconds);

/// To a local rotation, through every degree between the two numbers.
Tween Rotate(Transform& target, float degrees, float seconds);

// These two swing about the value they start from and return to it, also when they are killed. `vibrato` is swings a
// second.

/// Out by `punch` and back; `elasticity` is how far it swings to the other side, from 0 to 1.
Tween PunchScale(Transform& target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

/// Back and forth, fading, each swing up to `randomness` degrees off the opposite of the last.
Tween ShakePosition(Transform& target, float seconds, float strength, int vibrato = 10, float randomness = 90);

}  // namespace engine::tween
