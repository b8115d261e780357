#pragma once

#include "engine/base/Math.h"

namespace playtest {

class Phone;

/// The player's finger on a phone. Points are screen pixels; each action takes at least a frame.
class Finger {
public:
    explicit Finger(Phone& phone) : _phone(phone) {}

    void Down(engine::Vec2 point);
    void Move(engine::Vec2 point, double seconds);
    void Up();

    void Tap(engine::Vec2 point);
    void Drag(engine::Vec2 from, engine::Vec2 to, double seconds);

private:
    Phone& _phone;
    engine::Vec2 _position{0};
};

}  // namespace playtest
