#include "playtest/Monkey.h"

#include "playtest/Finger.h"
#include "playtest/Phone.h"
#include "playtest/Sight.h"

namespace playtest {
namespace {

// How often each thing is done; the rest of the time the monkey waits.
constexpr float TapShare = 0.45F;
constexpr float DragShare = 0.35F;
constexpr float InterruptShare = 0.04F;

constexpr float AimedShare = 0.7F;
constexpr float InterruptedDragShare = 0.05F;
constexpr float LongestActionSeconds = 0.6F;
constexpr float LongestAbsenceSeconds = 20;
constexpr float LongestOutageSeconds = 2;

}  // namespace

void Monkey::Play(double seconds) {
    const auto frame = [this] { return _phone.world().clock().frameCount(); };
    const std::int64_t end = frame() + std::llround(seconds / Phone::FrameSeconds);
    while (frame() < end) {
        Act();
    }
}

void Monkey::Act() {
    const float choice = _random.Value();
    if (choice < TapShare) {
        _finger.Tap(Aim());
    } else if (choice < TapShare + DragShare) {
        Drag();
    } else if (choice < TapShare + DragShare + InterruptShare) {
        Interrupt();
    } else {
        _phone.Wait(_random.Range(0.0F, LongestActionSeconds));
    }
}

void Monkey::Drag() {
    _finger.Down(Aim());
    const engine::Vec2 end = Aim();
    _finger.Move(end, _random.Range(0.0F, LongestActionSeconds));
    if (_random.Value() < InterruptedDragShare) {
        Interrupt();
    }
    _finger.Up();
}

void Monkey::Interrupt() {
    if (_random.Range(0, 2) == 0) {
        _phone.SendToBackground(_random.Range(0.0F, LongestAbsenceSeconds));
        return;
    }
    _phone.SetOnline(false);
    _phone.Wait(_random.Range(0.0F, LongestOutageSeconds));
    _phone.SetOnline(true);
}

engine::Vec2 Monkey::Aim() {
    const std::vector<engine::Vec2> targets = TouchTargets();
    if (targets.empty() || _random.Value() >= AimedShare) {
        return Anywhere();
    }
    return targets[_random.Range(0, static_cast<int>(targets.size()))];
}

engine::Vec2 Monkey::Anywhere() {
    const float x = _random.Value();
    const float y = _random.Value();
    return engine::Vec2(x, y) * _phone.world().screenSize();
}

}  // namespace playtest
