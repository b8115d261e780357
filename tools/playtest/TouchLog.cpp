/*
 * Writes a line for each launch, change of state and touch, and flushes each at once so that a run
 * that breaks off still leaves its lines. `_state` keeps the last state written, so `Stepped`
 * writes only changes. `Launched` belongs before the first step of a launch: it puts the state
 * back to `none`.
 */
#include "playtest/TouchLog.h"

#include "playtest/Game.h"
#include "playtest/Phone.h"
#include "playtest/Script.h"

namespace playtest {
namespace {

constexpr std::string_view NoState = "none";

double SecondsSinceLaunch(Phone& phone) { return phone.world().clock().realTime(); }

}  // namespace

TouchLog::TouchLog(const std::filesystem::path& file) : _file(file), _state(NoState) {
    if (!_file) {
        throw Failure(fmt::format("expected to write the touches to {}, found it cannot be written", file.string()));
    }
}

void TouchLog::Launched() {
    _state = NoState;
    _file << "launch 0.000\n" << std::flush;
}

void TouchLog::Stepped(Phone& phone) {
    if (!phone.IsRunning()) {
        return;
    }
    std::string state = StateName();
    if (state != _state) {
        // Needs both the old and the new state, so it comes before the move.
        _file << fmt::format("state {:.3f} {} {}\n", SecondsSinceLaunch(phone), _state, state) << std::flush;
        _state = std::move(state);
    }
}

// On a screen 640 pixels high, a point at y 100 is written as 540.
void TouchLog::Touched(std::string_view kind, engine::Vec2 point, Phone& phone) {
    // The screen counts up from its bottom edge, a window down from its top.
    const engine::Vec2 pixel(point.x, phone.world().screenSize().y - point.y);
    _file << fmt::format("{} {:.3f} {:.0f} {:.0f}\n", kind, SecondsSinceLaunch(phone), pixel.x, pixel.y) << std::flush;
}

}  // namespace playtest
