#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/base/Random.h"

namespace engine {
class Object;
}

namespace playtest {

class Finger;
class Phone;

/// A player without a plan: seeded random taps, drags, pauses and network drops. Now and then it puts up a cover (the
/// settings, the hint, the opened banner, the no-internet popup) and touches it, and fails when anything under the
/// cover changes meanwhile.
class Monkey {
public:
    /// Something that lies over the game and keeps every touch from it.
    struct Cover {
        std::string_view name;    ///< Of its object.
        std::string_view opener;  ///< The button that puts it up; none when the network's loss does.
        std::string_view closer;  ///< The button that takes it down.
    };

    Monkey(Phone& phone, Finger& finger, std::uint64_t seed) : _phone(phone), _finger(finger), _random(seed) {}

    /// Plays for `seconds` in the foreground, and leaves the finger lifted and the phone online.
    void Play(double seconds);

private:
    void Act();
    void Drag();
    void Interrupt();

    /// Throws `Failure`, naming the cover and what changed, when a touch on it reached the game.
    void TouchUnder(const Cover& cover);
    bool PutUp(const Cover& cover);
    void TakeDown(const Cover& cover);
    void TouchOn(const Cover& cover, const engine::Object& shown);

    /// Mostly on something that takes touches, since a blind finger would seldom hit one.
    engine::Vec2 Aim();
    engine::Vec2 Anywhere();

    Phone& _phone;
    Finger& _finger;
    engine::Random _random;
};

}  // namespace playtest
