/*
 * Turns pointer reports into at most one touch per input phase. Press, Move, Release and Cancel
 * queue reports; Run takes one, makes it `_screenTouch`, and then decides whether the game sees it
 * as `_touch`. `_reportedDownAt` follows the newest report, `_position` the last one taken.
 */
#include "engine/scene/Input.h"

namespace engine {

void Input::Press(Vec2 position) {
    if (!_reportedDownAt) {
        _reportedDownAt = position;
        _reports.push_back({TouchPhase::Began, position});
    }
}

void Input::Move(Vec2 position) {
    if (!_reportedDownAt || *_reportedDownAt == position) {
        return;
    }
    _reportedDownAt = position;
    // Moves in a row shrink to the last: 10, 20 and 30 between two phases leave only 30. A press
    // and its release stay separate, so a quick tap spans two phases.
    if (!_reports.empty() && _reports.back().phase == TouchPhase::Moved) {
        _reports.pop_back();
    }
    _reports.push_back({TouchPhase::Moved, position});
}

void Input::Release(Vec2 position) {
    Move(position);  // Whatever is being dragged gets to the last point before it is let go.
    // After a Cancel there is no press on record, so the release that follows adds nothing.
    if (std::exchange(_reportedDownAt, std::nullopt)) {
        _reports.push_back({TouchPhase::Ended, position});
    }
}

void Input::Cancel() {
    if (const std::optional<Vec2> position = std::exchange(_reportedDownAt, std::nullopt)) {
        _reports.push_back({TouchPhase::Canceled, *position});
    }
}

void Input::Run(Phase phase) {
    if (phase == Phase::Input) {
        TakeReport();
        PassToGame();
    }
}

void Input::TakeReport() {
    if (_reports.empty()) {
        const bool held = _screenTouch && !_screenTouch->IsLifted();
        _screenTouch = held ? std::optional(Touch{TouchPhase::Stationary, _position}) : std::nullopt;
        return;
    }
    const Report report = _reports.front();
    _reports.pop_front();
    // Needs `_position` before it is updated below: from 10 to 25 gives 15. A new press has no
    // delta, as the old position belongs to an earlier touch.
    const Vec2 delta = report.phase == TouchPhase::Began ? Vec2(0) : report.position - _position;
    _screenTouch = {report.phase, report.position, delta};
    _position = report.position;
}

void Input::PassToGame() {
    std::erase_if(_shields, [](const Lifetime& span) { return !span; });
    const bool begins = _screenTouch && _screenTouch->phase == TouchPhase::Began;
    if (begins) {
        // Decided once per press, so a drag that began on a covered spot stays withheld after
        // leaving it.
        _pressWithheld = _isCovered && _isCovered(_screenTouch->position);
    }
    if (_shields.empty() && !_pressWithheld) {
        // When a shield ends in the middle of a press, the game sees nothing of it until the next
        // press begins.
        _touch = begins || IsHeld() ? _screenTouch : std::nullopt;
    } else {
        // A touch that the game was already following ends for it as Canceled, at the last
        // position it saw.
        _touch = IsHeld() ? std::optional(Touch{TouchPhase::Canceled, _touch->position}) : std::nullopt;
    }
}

void Input::OnAppPause(bool paused) {
    if (paused) {
        Cancel();
    }
}

}  // namespace engine
