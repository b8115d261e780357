#pragma once

#include <deque>
#include <optional>

#include "engine/base/Math.h"
#include "engine/scene/System.h"
#include "engine/scene/World.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// The finger in this frame, in screen pixels.
struct Touch {
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 delta{0};

    [[nodiscard]] bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// The one finger that the game follows; the mouse is that finger. The host reports to it at any time, and each frame
/// sees one change, so a click shorter than a frame still begins in one frame and ends in the next.
class Input : public System {
public:
    /// Touch 0; none while no finger is down.
    [[nodiscard]] const std::optional<Touch>& touch() const { return _touch; }

    /// Where the finger is or last was.
    [[nodiscard]] Vec2 pointerPosition() const { return _position; }

    // The same finger, as a mouse button.
    [[nodiscard]] bool WasPressed() const { return _touch && _touch->phase == TouchPhase::Began; }
    [[nodiscard]] bool IsHeld() const { return _touch && !_touch->IsLifted(); }
    [[nodiscard]] bool WasReleased() const { return _touch && _touch->IsLifted(); }

    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    void Cancel();

    void Run(Phase phase) override;
    void OnAppPause(bool paused) override;

private:
    struct Report {
        TouchPhase phase;
        Vec2 position;
    };

    std::deque<Report> _reports;
    std::optional<Vec2> _reportedDownAt;  ///< The finger as the host last reported it, ahead of the frames.
    std::optional<Touch> _touch;
    Vec2 _position{0};
};

inline Input& TheInput() { return PerWorld<Input>(); }

}  // namespace engine
