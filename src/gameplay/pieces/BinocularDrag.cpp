/*
 * Moves a picture by finger steps while it is held and by a decaying velocity after release, and
 * passes both through the same clamp. Begin stores the point from which the first Drag measures
 * its step, so it must come first. Drag leaves its last displacement as the velocity that Glide
 * then uses up.
 */
#include "gameplay/pieces/BinocularDrag.h"

#include "core/data/MovableObjectData.h"

namespace game {
namespace {

constexpr float RestingSpeedSquared = 1e-5F;

/// Where the picture's centre may go, if it is limited at all.
std::optional<engine::Rect> LimitsOf(const MovableObjectData& record) {
    const BinocularDragData& lens = record.binocularDrag;
    const auto within = [&](Vec2 reach) { return engine::Rect{lens.lensCenter - reach, lens.lensCenter + reach}; };
    if (!lens.autoClampFromSprite) {
        // Only a range of zero on both axes means no limit: (3, 0) pins y to the lens centre.
        // Taking the absolute value keeps min from exceeding max.
        return lens.manualClampRange != Vec2(0) ? std::optional(within(glm::abs(lens.manualClampRange))) : std::nullopt;
    }
    if (!record.sprite) {
        return std::nullopt;
    }
    const Vec2 pictureSize = record.size != Vec2(0) ? record.size : record.sprite->size();
    // Keeps the picture's edges outside the lens: a 10 by 8 picture and a radius of 3 leave a
    // reach of 2 and 1. If either axis has no reach, neither is limited.
    const Vec2 reach = pictureSize / 2.0F - lens.lensRadius;
    return reach.x > 0 && reach.y > 0 ? std::optional(within(reach)) : std::nullopt;
}

}  // namespace

BinocularDrag::BinocularDrag(const MovableObjectData& record)
    : _settings(&record.binocularDrag), _limits(LimitsOf(record)) {}

bool BinocularDrag::IsInLens(Vec3 worldPos) const {
    return _settings->lensRadius <= 0 || engine::Distance2D(worldPos, _settings->lensCenter) <= _settings->lensRadius;
}

void BinocularDrag::Begin(Vec2 finger) {
    _prevTouchPos = finger;
    Stop();
}

void BinocularDrag::Drag(engine::Transform& picture, Vec2 finger) {
    const Vec2 step =
        glm::clamp((finger - _prevTouchPos) * _settings->dragSpeed, -_settings->maxVelocity, _settings->maxVelocity);
    const Vec3 from = picture.position();
    const Vec3 to = ApplyBinoClamp(from + Vec3(step, 0));
    picture.SetPosition(to);
    // Measured after the clamp, so the glide starts from the distance really covered and not from
    // the finger's step.
    _binoVelocity = Vec2(to - from);
    _prevTouchPos = finger;
}

void BinocularDrag::Glide(engine::Transform& picture) {
    if (glm::dot(_binoVelocity, _binoVelocity) < RestingSpeedSquared) {
        Stop();
        return;
    }
    _binoVelocity *= _settings->inertia;
    picture.SetPosition(ApplyBinoClamp(picture.position() + Vec3(_binoVelocity, 0)));
}

Vec3 BinocularDrag::ApplyBinoClamp(Vec3 pos) {
    if (!_limits) {
        return pos;
    }
    const Vec2 held = glm::clamp(Vec2(pos), _limits->min, _limits->max);
    // Exact comparison is enough here, because the clamp returns a coordinate that is within range
    // unchanged.
    _binoVelocity = {held.x == pos.x ? _binoVelocity.x : 0, held.y == pos.y ? _binoVelocity.y : 0};
    return {held, pos.z};
}

}  // namespace game
