/*
 * Turns the on-screen rectangle of the gameplay area into world bounds, and clamps positions
 * against them. The bounds are cached and rebuilt on the next request after _dirty is set, which
 * happens on enabling and when the screen size changes. Both clamps go through GetBounds, so they
 * work with the refreshed area.
 */
#include "gameplay/input/DragBoundsProvider.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<DragBoundsProvider>("DragBoundsProvider");

constexpr Vec2 FallbackSize{10};

/// Unlike `std::clamp`, it takes the crossed limits of a piece that is wider than the area.
float HoldWithin(float value, float lower, float upper) { return value < lower ? lower : std::min(value, upper); }

}  // namespace

void DragBoundsProvider::Describe(engine::Fields& fields) {
    fields("gameplayAreaRect", _gameplayAreaRect);
    fields("cam", _cam);
    fields("paddingLeft", _paddingLeft);
    fields("paddingRight", _paddingRight);
    fields("paddingTop", _paddingTop);
    fields("paddingBottom", _paddingBottom);
}

void DragBoundsProvider::OnCreated() {
    if (!_cam) {
        _cam = engine::Camera::Main();
    }
}

void DragBoundsProvider::OnEnabled() {
    PerWorld<Ref<DragBoundsProvider>>() = this;
    _dirty = true;
}

void DragBoundsProvider::OnDisabled() {
    // Another provider may have registered itself since, and it must stay registered.
    if (Instance() == this) {
        PerWorld<Ref<DragBoundsProvider>>() = nullptr;
    }
}

void DragBoundsProvider::OnUpdate() {
    const Vec2 screenSize = engine::CurrentWorld().screenSize();
    // The exchange stores the new size while comparing the old one. Keeping the earlier _dirty
    // matters, or an unchanged size would cancel a rebuild that is still due.
    _dirty = std::exchange(_cachedScreenSize, screenSize) != screenSize || _dirty;
}

const engine::Rect& DragBoundsProvider::GetBounds() {
    if (_dirty) {
        RebuildBounds();
    }
    return _bounds;
}

void DragBoundsProvider::RebuildBounds() {
    // Cleared before the test, so a missing area or camera is logged once per rebuild and not on
    // every request.
    _dirty = false;
    if (!_gameplayAreaRect || !_cam) {
        Log::Warning("[DragBoundsProvider] Chưa gán GameplayArea hoặc Camera!");
        _bounds = engine::Rect::Around(Vec2(0), FallbackSize);
        return;
    }
    const engine::Rect onScreen = _gameplayAreaRect->ScreenBounds();
    // Padding moves each edge inwards.
    _bounds = {_cam->ScreenToWorldPoint(onScreen.min) + Vec2(_paddingLeft, _paddingBottom),
               _cam->ScreenToWorldPoint(onScreen.max) - Vec2(_paddingRight, _paddingTop)};
}

Vec3 DragBoundsProvider::ClampPosition(Vec3 worldPos, const engine::BoxCollider* box) {
    if (box == nullptr) {
        GetBounds();  // Brought up to date all the same, as for a box.
        return worldPos;
    }
    const Vec2 scale(box->transform().worldScale());
    return ClampPosition(worldPos,
                         {(box->offset - box->size() / 2.0F) * scale, (box->offset + box->size() / 2.0F) * scale});
}

// The limits apply to the position itself, so the reach is taken off the area. For an area from -5
// to 5 in x and a reach from -1 to 1, they are -4 and 4, and x = 7 becomes 4. Depth is left as it
// was.
Vec3 DragBoundsProvider::ClampPosition(Vec3 worldPos, const engine::Rect& reach) {
    const engine::Rect& area = GetBounds();
    const Vec2 lower = area.min - reach.min;
    const Vec2 upper = area.max - reach.max;
    return {HoldWithin(worldPos.x, lower.x, upper.x), HoldWithin(worldPos.y, lower.y, upper.y), worldPos.z};
}

}  // namespace game
