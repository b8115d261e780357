#pragma once

#include <cstdint>

#include "engine/base/Math.h"
#include "engine/base/Random.h"

namespace playtest {

class Finger;
class Phone;

/// A player without a plan: seeded random taps, drags, pauses and network drops.
class Monkey {
public:
    Monkey(Phone& phone, Finger& finger, std::uint64_t seed) : _phone(phone), _finger(finger), _random(seed) {}

    /// Plays for `seconds` in the foreground, and leaves the finger lifted and the phone online.
    void Play(double seconds);

private:
    void Act();
    void Drag();
    void Interrupt();

    /// Mostly on something that takes touches, since a blind finger would seldom hit one.
    engine::Vec2 Aim();
    engine::Vec2 Anywhere();

    Phone& _phone;
    Finger& _finger;
    engine::Random _random;
};

}  // namespace playtest
