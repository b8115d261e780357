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
    if (!_reports.empty() && _reports.back().phase == TouchPhase::Moved) {
        _reports.pop_back();
    }
    _reports.push_back({TouchPhase::Moved, position});
}

void Input::Release(Vec2 position) {
    Move(position);  // Whatever is being dragged gets to the last point before it is let go.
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
    if (phase != Phase::Input) {
        return;
    }
    if (_reports.empty()) {
        _touch = IsHeld() ? std::optional(Touch{TouchPhase::Stationary, _position}) : std::nullopt;
        return;
    }
    const Report report = _reports.front();
    _reports.pop_front();
    _touch = {report.phase, report.position, report.phase == TouchPhase::Began ? Vec2(0) : report.position - _position};
    _position = report.position;
}

void Input::OnAppPause(bool paused) {
    if (paused) {
        Cancel();
    }
}

}  // namespace engine
