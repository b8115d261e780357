/*
 * Builds motions and wraps them in handles. A handle gives its motion to the world's tweener and
 * keeps only a reference, so copies of it act on the same motion. Moves and scalings go through
 * Change, To and Progress to an EasedMotion, while the punch and the shake work out a list of
 * offsets for a Swing. Start values are read when the motion is first shown, after its delay, and
 * not when the tween is made.
 */
#include "engine/tween/Tween.h"

#include <vector>

#include "engine/scene/World.h"
#include "engine/tween/Tweener.h"

namespace engine::tween {
namespace {

class EasedMotion : public Motion {
public:
    EasedMotion(const Referable& target, float seconds, std::function<void(float)> show)
        : Motion(target, seconds), _show(std::move(show)) {}

private:
    void Show(double time) override {
        // A time before the start shows progress 0, which undoes the tween; a motion of no length
        // goes straight to 1.
        const double fraction = time < 0 ? 0 : _seconds > 0 ? time / _seconds : 1;
        Call(_show, Evaluate(ease, static_cast<float>(fraction)));
    }

    std::function<void(float)> _show;
};

/// Visits offsets from the value it starts at, in equal times, and comes back.
class Swing : public Motion {
public:
    using Get = Vec3 (Transform::*)() const;
    using Set = void (Transform::*)(Vec3);

    Swing(Transform& target, float seconds, Get get, Set set, std::vector<Vec3> offsets)
        : Motion(target, seconds), _transform(target), _get(get), _set(set), _offsets(std::move(offsets)) {
        // Rest frames the offsets at both ends, so a single offset makes two legs: out and home.
        _offsets.insert(_offsets.begin(), Vec3(0));
        _offsets.emplace_back(0);
    }

private:
    void Show(double time) override {
        // Read once, so that later loops swing about the same value.
        if (!_rest) {
            _rest = ((*_transform).*_get)();
        }
        const std::size_t legs = _offsets.size() - 1;
        // With 4 legs over 1 second, a time of 0.6 gives 2.4: leg 2, 0.4 of the way along. The
        // ease then shapes each leg by itself, not the whole motion.
        const float along = Clamp01(_seconds > 0 ? static_cast<float>(time / _seconds) : 1) * static_cast<float>(legs);
        // At the very end `along` equals the number of legs; the limit keeps it on the last leg
        // with a progress of 1, and the offset after it in range.
        const std::size_t leg = std::min(static_cast<std::size_t>(along), legs - 1);
        const float progress = Evaluate(ease, along - static_cast<float>(leg));
        ((*_transform).*_set)(*_rest + Lerp(_offsets[leg], _offsets[leg + 1], progress));
    }

    // Puts the value back at rest. If onStart does the killing, nothing has been shown yet, so
    // this reads the value and writes the same one back.
    void OnKilled() override { Show(0); }

    Ref<Transform> _transform;
    Get _get;
    Set _set;
    std::vector<Vec3> _offsets;
    std::optional<Vec3> _rest;
};

/// The strength of each swing before the one that leads home, fading from 1.
std::vector<float> FadingSwings(float seconds, int vibrato) {
    // At 10 swings a second, 0.5 seconds make 5 legs and the strengths 1, 0.8, 0.6 and 0.4; the
    // fifth leg leads home. The minimum of 2 leaves even the shortest motion one swing.
    const int legs = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    std::vector<float> strengths;
    strengths.reserve(static_cast<std::size_t>(legs - 1));
    for (int i = 0; i < legs - 1; ++i) {
        strengths.push_back(1 - static_cast<float>(i) / static_cast<float>(legs));
    }
    return strengths;
}

struct Property {
    Swing::Get get;
    Swing::Set set;
};

constexpr Property WorldPosition{&Transform::position, &Transform::SetPosition};
constexpr Property LocalPosition{&Transform::localPosition, &Transform::SetLocalPosition};
constexpr Property LocalScale{&Transform::localScale, &Transform::SetLocalScale};

// A true component takes the tweened value; a false one keeps what the transform has.
constexpr glm::bvec3 AxisX{true, false, false};
constexpr glm::bvec3 AxisY{false, true, false};
constexpr glm::bvec3 Plane{true, true, false};
constexpr glm::bvec3 AllAxes{true, true, true};

Tween Change(Transform& target, Property property, glm::bvec3 axes, Vec3 to, float seconds) {
    const auto get = [&target, property] { return (target.*property.get)(); };
    // The other axes are read afresh at each step, so MoveX and MoveY can run on one target
    // together without undoing each other.
    const auto set = [&target, property, axes, get](Vec3 value) {
        (target.*property.set)(glm::mix(get(), value, axes));
    };
    return To(target, get, set, to, seconds);
}

}  // namespace

Tween::Tween(std::unique_ptr<Motion> motion) : _motion(PerWorld<Tweener>().Add(std::move(motion))) {}

template <class Value>
Tween Tween::With(Value Motion::*setting, Value value) const {
    if (_motion) {
        (*_motion).*setting = std::move(value);
    }
    return *this;
}

Tween Tween::Ease(engine::Ease ease) const { return With(&Motion::ease, ease); }
Tween Tween::Delay(float seconds) const { return With(&Motion::delay, seconds); }
Tween Tween::Loops(int count, LoopType type) const { return With(&Motion::loops, count).With(&Motion::loopType, type); }
Tween Tween::Unscaled(bool unscaled) const { return With(&Motion::unscaled, unscaled); }

Tween Tween::OnStart(const Referable& owner, Callback call) const {
    return With(&Motion::onStart, Motion::Hook{owner.lifetime(), std::move(call)});
}

Tween Tween::OnUpdate(const Referable& owner, Callback call) const {
    return With(&Motion::onUpdate, Motion::Hook{owner.lifetime(), std::move(call)});
}

Tween Tween::OnComplete(const Referable& owner, Callback call) const {
    return With(&Motion::onComplete, Motion::Hook{owner.lifetime(), std::move(call)});
}

void Tween::Kill() const {
    if (_motion) {
        _motion->Kill();
    }
}

void Kill(const Referable& target) { PerWorld<Tweener>().Kill(target.lifetime()); }

bool IsTweening(const Referable& target) { return PerWorld<Tweener>().IsTweening(target.lifetime()); }

Tween Progress(const Referable& target, float seconds, std::function<void(float)> show) {
    return Tween(std::make_unique<EasedMotion>(target, seconds, std::move(show)));
}

Tween Float(const Referable& owner, float from, float to, float seconds, std::function<void(float)> set) {
    // The start is the given number and not read from anywhere, so the owner only bounds the
    // tween's life.
    return To(
        owner, [from] { return from; }, std::move(set), to, seconds);
}

Tween After(const Referable& owner, float seconds, Callback call) {
    return Progress(owner, seconds, nullptr).OnComplete(owner, std::move(call));
}

Tween Move(Transform& target, Vec3 position, float seconds) {
    return Change(target, WorldPosition, AllAxes, position, seconds);
}

Tween Move(Transform& target, Vec2 position, float seconds) {
    return Change(target, WorldPosition, Plane, Vec3(position, 0), seconds);
}

Tween MoveX(Transform& target, float x, float seconds) {
    // Every component is x, but the mask lets only the first one through.
    return Change(target, WorldPosition, AxisX, Vec3(x), seconds);
}

Tween MoveY(Transform& target, float y, float seconds) {
    return Change(target, WorldPosition, AxisY, Vec3(y), seconds);
}

Tween LocalMove(Transform& target, Vec3 position, float seconds) {
    return Change(target, LocalPosition, AllAxes, position, seconds);
}

Tween LocalMove(Transform& target, Vec2 position, float seconds) {
    return Change(target, LocalPosition, Plane, Vec3(position, 0), seconds);
}

Tween LocalMoveX(Transform& target, float x, float seconds) {
    return Change(target, LocalPosition, AxisX, Vec3(x), seconds);
}

Tween LocalMoveY(Transform& target, float y, float seconds) {
    return Change(target, LocalPosition, AxisY, Vec3(y), seconds);
}

Tween Scale(Transform& target, Vec3 scale, float seconds) {
    return Change(target, LocalScale, AllAxes, scale, seconds);
}

Tween Scale(Transform& target, float uniform, float seconds) { return Scale(target, Vec3(uniform), seconds); }

Tween ScaleX(Transform& target, float x, float seconds) { return Change(target, LocalScale, AxisX, Vec3(x), seconds); }

Tween ScaleY(Transform& target, float y, float seconds) { return Change(target, LocalScale, AxisY, Vec3(y), seconds); }

Tween Rotate(Transform& target, float degrees, float seconds) {
    // Blends plain numbers and does not look for the shorter way round: from 350 to 10 it turns
    // back by 340 degrees.
    return To(
        target, [&target] { return target.localRotation(); },
        [&target](float value) { target.SetLocalRotation(value); }, degrees, seconds);
}

Tween PunchScale(Transform& target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    std::vector<Vec3> offsets;
    for (const float strength : FadingSwings(seconds, vibrato)) {
        // The size so far is the index of this swing: even ones go out, odd ones to the other
        // side. A punch of 0.2 with elasticity 0.5 and strengths 1, 0.8 and 0.6 gives 0.2, -0.08
        // and 0.12.
        offsets.push_back(punch * strength * (offsets.size() % 2 == 0 ? 1 : -Clamp01(elasticity)));
    }
    return Tween(std::make_unique<Swing>(target, seconds, LocalScale.get, LocalScale.set, std::move(offsets)));
}

Tween ShakePosition(Transform& target, float seconds, float strength, int vibrato, float randomness) {
    Random& random = CurrentWorld().random();
    float degrees = random.Range(0.0F, 360.0F);
    std::vector<Vec3> offsets;
    for (const float fading : FadingSwings(seconds, vibrato)) {
        // The x axis of a transform turned by `degrees` and scaled by the strength is an offset of
        // that length in that direction; z stays at rest.
        offsets.emplace_back(Affine::From(Vec2(0), degrees, Vec2(strength * fading)).x, 0);
        // With a randomness of 90, a swing towards 30 degrees is followed by one between 120 and
        // 300. With 0 they all lie on one line.
        degrees += 180 + random.Range(-randomness, randomness);
    }
    return Tween(std::make_unique<Swing>(target, seconds, LocalPosition.get, LocalPosition.set, std::move(offsets)));
}

}  // namespace engine::tween
