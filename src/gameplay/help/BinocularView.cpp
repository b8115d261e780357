/*
 * Pans a picture by moving the UV rectangle its raw image shows. A drag shifts the rectangle and
 * remembers the last step; letting go turns that step into a speed, which later frames apply and
 * damp. Dragging and gliding both go through `ApplyUVOffset`, which either clamps the corner at
 * once or, with the elastic boundary, lets it overshoot for `SpringBack` to draw in.
 */
#include "gameplay/help/BinocularView.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiImage.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<BinocularView>("BinocularView");

constexpr float DampingStepsPerSecond = 60;
constexpr float NegligibleOvershoot = 0.0001F;

}  // namespace

void BinocularView::Describe(engine::Fields& fields) {
    fields.Required("backgroundRawImage", _backgroundRawImage);
    fields("frameImage", _frameImage);
}

void BinocularView::Initialize(const BinocularData& cfg) {
    _cfg = cfg;
    _backgroundRawImage->texture = cfg.backgroundTexture;
    if (_frameImage && cfg.binocularFrameSprite) {
        _frameImage->sprite = cfg.binocularFrameSprite;
    }
    // The settings give a centre, while the window is kept by its lower corner: centre 0.5 and
    // scale 0.4 give corner 0.3 and a window from 0.3 to 0.7. `_cfg` must be set by now, as both
    // helpers read it.
    ShowWindowAt(WithinPicture(cfg.initialUVCenter - cfg.viewportScale / 2));
    _uvVelocity = Vec2(0);
    _isDragging = false;
    _canvas = object().GetComponentInParent<engine::Canvas>();
}

void BinocularView::OnPointerDown(const engine::PointerEvent& /*eventData*/) {
    _isDragging = true;
    _uvVelocity = _lastDragDelta = Vec2(0);
}

void BinocularView::OnDrag(const engine::PointerEvent& eventData) {
    if (_isDragging && _cfg) {
        // Negated so that the picture follows the pointer: the window moves the other way.
        // `dragSensitivity` is a divisor, so a larger value pans more slowly.
        _lastDragDelta = -eventData.delta / ((_canvas ? _canvas->scaleFactor() : 1) * _cfg->dragSensitivity);
        ApplyUVOffset(_lastDragDelta);
    }
}

void BinocularView::OnPointerUp(const engine::PointerEvent& /*eventData*/) {
    _isDragging = false;
    // A frame of zero length would make the speed infinite; it then stays at the 0 set by
    // `OnPointerDown`.
    if (Time().deltaTime() > 0) {
        _uvVelocity = _lastDragDelta / Time().deltaTime();
    }
}

void BinocularView::OnUpdate() {
    if (_isDragging || !_cfg) {
        return;
    }
    Glide(Time().deltaTime());
    if (_cfg->useElasticBoundary) {
        SpringBack(Time().deltaTime());
    }
}

void BinocularView::Glide(float seconds) {
    if (glm::length(_uvVelocity) > _cfg->inertiaStopThreshold) {
        ApplyUVOffset(_uvVelocity * seconds);
        // The damping is meant for a step of 1/60 s and is scaled to the real frame. At 0.9, one
        // frame of 1/30 s gives 0.9² = 0.81, the same as two of 1/60 s.
        _uvVelocity *= std::pow(_cfg->inertiaDamping, seconds * DampingStepsPerSecond);
    } else {
        _uvVelocity = Vec2(0);
    }
}

void BinocularView::SpringBack(float seconds) {
    // Points back to the allowed range and is 0 on an axis that is within it.
    const Vec2 overshoot = WithinPicture(_uvRect.min) - _uvRect.min;
    if (std::max(std::abs(overshoot.x), std::abs(overshoot.y)) <= NegligibleOvershoot) {
        return;
    }
    // A long frame must not throw the window out on the other side.
    const float share = std::min(_cfg->elasticStiffness * seconds, 1.0F);
    ShowWindowAt(_uvRect.min + overshoot * share);
    // Only the overshooting axis is slowed. With stiffness 10 and a 0.02 s frame the share is 0.2:
    // a corner at -0.1 moves to -0.08 and keeps 0.8 of its speed.
    _uvVelocity *= Vec2(overshoot.x != 0 ? 1 - share : 1, overshoot.y != 0 ? 1 - share : 1);
}

void BinocularView::ApplyUVOffset(Vec2 delta) {
    const Vec2 corner = _uvRect.min + delta;
    ShowWindowAt(_cfg->useElasticBoundary ? corner : WithinPicture(corner));
}

void BinocularView::ShowWindowAt(Vec2 corner) {
    _uvRect = {corner, corner + _cfg->viewportScale};
    _backgroundRawImage->uvRect = _uvRect;
}

// The upper limit leaves room for the window itself: at scale 0.4 the corner stops at 0.6, so the
// far edge stops at 1.
Vec2 BinocularView::WithinPicture(Vec2 corner) const { return glm::clamp(corner, 0.0F, 1 - _cfg->viewportScale); }

}  // namespace game
