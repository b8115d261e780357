#pragma once

#include "engine/tween/Tween.h"

namespace engine::tween {

/// Tweens, pauses and calls on one timeline. It is itself a tween whose target is `owner`. A step belongs to the
/// sequence: it is killed with it, and not by its own target. Build it in one go, and set its loops last.
class Sequence : public Tween {
public:
    explicit Sequence(const Referable& owner);

    /// After all that is there.
    Sequence Append(const Tween& step) const;

    /// Together with the step appended last.
    Sequence Join(const Tween& step) const;
    Sequence Insert(float atSeconds, const Tween& step) const;

    Sequence AppendInterval(float seconds) const;

    /// `call` may capture the owner.
    Sequence AppendCallback(Callback call) const;

private:
    class Timeline;
    [[nodiscard]] Timeline* timeline() const;
};

}  // namespace engine::tween
