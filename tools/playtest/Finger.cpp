/*
 * Plays touches into the app's input, one simulated frame or more for each action. A touch is
 * first written to the touch log, if the phone has one, then given to the input, and then the
 * phone steps so that the game meets it. The last point is kept between calls: a move starts there
 * and a lift ends there, so both belong after a press.
 */
#include "playtest/Finger.h"

#include "engine/scene/Input.h"
#include "playtest/Phone.h"
#include "playtest/TouchLog.h"

namespace playtest {
namespace {

constexpr double TapSeconds = 0.05;

/// A hand comes to rest before it lets go, which gives what follows the finger smoothly time to arrive.
constexpr double RestSeconds = 0.15;

void WriteDown(Phone& phone, std::string_view kind, engine::Vec2 point) {
    if (phone.touchLog != nullptr) {
        phone.touchLog->Touched(kind, point, phone);
    }
}

}  // namespace

void Finger::Down(engine::Vec2 point) {
    _position = point;
    WriteDown(_phone, "down", point);
    _phone.world().Get<engine::Input>().Press(point);
    _phone.Step();
}

void Finger::Move(engine::Vec2 point, double seconds) {
    const engine::Vec2 start = _position;
    // Half a second makes 30 frames; zero seconds still makes one, which lands on the end point.
    const auto frames = std::max(1LL, std::llround(seconds / Phone::FrameSeconds));
    for (auto frame = 1LL; frame <= frames; ++frame) {
        _position = glm::mix(start, point, static_cast<float>(frame) / static_cast<float>(frames));
        WriteDown(_phone, "move", _position);
        _phone.world().Get<engine::Input>().Move(_position);
        _phone.Step();
    }
}

void Finger::Up() {
    WriteDown(_phone, "up", _position);
    _phone.world().Get<engine::Input>().Release(_position);
    _phone.Step();
}

void Finger::Tap(engine::Vec2 point) {
    Down(point);
    _phone.Wait(TapSeconds);
    Up();
}

void Finger::Drag(engine::Vec2 from, engine::Vec2 to, double seconds) {
    Down(from);
    Move(to, seconds);
    _phone.Wait(RestSeconds);
    Up();
}

}  // namespace playtest
