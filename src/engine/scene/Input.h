#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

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
    /// Touch 0; none while no finger is down, while a shield keeps it from the game, or for a press that began on a
    /// cover.
    [[nodiscard]] const std::optional<Touch>& touch() const { return _touch; }

    /// The same finger, shield or no shield: what the canvases follow.
    [[nodiscard]] const std::optional<Touch>& screenTouch() const { return _screenTouch; }

    /// While `span` lasts, touches are for the canvases alone. One that is under way is cancelled, and one that begins
    /// meanwhile is never seen.
    void Shield(Lifetime span) { _shields.push_back(span); }

    /// Whether a screen point lies on a cover, such as a popup: a press that begins there is for the canvases alone,
    /// from its start to its lift, whatever comes or goes meanwhile. The canvases tell.
    void SetCoverTest(std::function<bool(Vec2)> isCovered) { _isCovered = std::move(isCovered); }

    /// A cover has come up: the press under way reaches the game no further. It sees it cancelled.
    void Withhold() { _pressWithheld = _screenTouch.has_value(); }

    /// Where the finger is or last was.
    [[nodiscard]] Vec2 pointerPosition() const { return _position; }

    // The same finger, as a mouse button.
    [[nodiscard]] bool WasPressed() const { return _touch && _touch->phase == TouchPhase::Began; }
    [[nodiscard]] bool IsHeld() const { return _touch && !_touch->IsLifted(); }
    [[nodiscard]] bool WasReleased() const { return _touch && _touch->IsLifted(); }
    /// Lifted without being let go: a cover came up over the press, or the phone took it. Nothing is dropped or tapped.
    [[nodiscard]] bool WasCancelled() const { return _touch && _touch->phase == TouchPhase::Canceled; }

    /// Where a mouse is over the window, pressed or not. Only the debug GUI minds it.
    std::optional<Vec2> hoverPosition;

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

    void TakeReport();
    void PassToGame();

    std::deque<Report> _reports;
    std::optional<Vec2> _reportedDownAt;  ///< The finger as the host last reported it, ahead of the frames.
    std::optional<Touch> _screenTouch;
    std::optional<Touch> _touch;
    std::vector<Lifetime> _shields;
    std::function<bool(Vec2)> _isCovered;
    bool _pressWithheld = false;  ///< Until the next press begins.
    Vec2 _position{0};
};

inline Input& TheInput() { return PerWorld<Input>(); }

}  // namespace engine
