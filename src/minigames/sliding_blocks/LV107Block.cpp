/*
 * Glides a block in fixed steps over the physics world and reports its stop. TrySlide starts
 * SlideRoutine, which in each step looks ahead for something solid, moves, then looks for a stop
 * zone under the block's centre. Either one ends the loop in Stop, which tests the target and then
 * calls OnSlideStopped.
 */
#include "minigames/sliding_blocks/LV107Block.h"

#include "core/util/SpriteSize.h"
#include "engine/base/Clock.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/sliding_blocks/LV107Config.h"
#include "minigames/sliding_blocks/LV107Phase2Controller.h"

namespace game {
namespace {

const engine::LayerMask SolidMask{std::string(LV107Phase2Controller::ObstacleLayerName),
                                  std::string(LV107Phase2Controller::BlockLayerName)};
// Stop zones and targets share this layer, so a hit must still be told apart by its tag.
const engine::LayerMask TriggerMask{std::string(engine::Physics::IgnoreRaycastLayer)};

bool IsStopZone(const engine::Collider& collider) { return collider.object().tag == LV107Block::StopZoneTag; }

}  // namespace

void LV107Block::OnCreated() { _col = object().GetComponent<engine::BoxCollider>(); }

void LV107Block::Init(const LV107BlockConfig& config, float slideSpeed, float snapThreshold) {
    _slideSpeed = slideSpeed;
    _snapThreshold = snapThreshold;
    if (_col && !IsUnset(config.colliderSize)) {
        _col->SetSize(config.colliderSize);
    }
    if (auto* renderer = object().GetComponent<engine::SpriteRenderer>()) {
        renderer->sprite = config.blockSprite;
        renderer->sortingOrder = config.sortOrder;
    }
    transform().SetPosition(Vec3(config.spawnPosition, 0));
    object().name = config.blockName;
}

void LV107Block::TrySlide(Vec2 direction) {
    if (!_isMoving) {
        // Set before the start because Stop clears it: in the other order, a slide that ended
        // within StartRoutine would leave the block marked as moving.
        _isMoving = true;
        _slideRoutine = StartRoutine(SlideRoutine(direction));
    }
}

Routine LV107Block::SlideRoutine(Vec2 direction) {
    const engine::Physics& physics = engine::ThePhysics();
    // A block that starts inside a stop zone may leave it; it rests in the next one.
    Ref<engine::Collider> ignoredZone = physics.OverlapPoint(Vec2(transform().position()), TriggerMask);
    while (true) {
        const Vec2 position(transform().position());
        const Vec2 size = _col ? _col->size() * Vec2(transform().worldScale()) : Vec2(1);
        const float half = (std::abs(direction.x) > 0.5F ? size.x : size.y) / 2;
        const float step = _slideSpeed * engine::Clock::FixedDeltaTime;

        if (const std::optional<float> hit = ObstacleAhead(position + direction * half, direction, step + Skin)) {
            // Moves up to the obstacle less Skin: a hit at 0.10 moves the block 0.08. Closer than
            // Skin it stays put rather than backing off.
            transform().SetPosition(Vec3(position + direction * std::max(*hit - Skin, 0.0F), 0));
            break;
        }
        const Vec2 next = position + direction * step;
        transform().SetPosition(Vec3(next, 0));
        engine::Collider* zone = physics.OverlapPoint(next, TriggerMask);
        if (zone == nullptr) {
            // Once the centre is clear of the zones, the one it started in can stop the block
            // again.
            ignoredZone = nullptr;
        } else if (zone != ignoredZone.get() && IsStopZone(*zone)) {
            // Positive while the zone's centre lies ahead, negative once passed. With a threshold
            // of 0.1, 0.06 carries the block on to the centre, -0.05 rests it where it is, and 0.5
            // lets it glide on.
            const float remaining = glm::dot(direction, zone->bounds().center() - next);
            if (remaining <= _snapThreshold) {
                transform().SetPosition(Vec3(next + direction * std::max(remaining, 0.0F), transform().position().z));
                break;
            }
        }
        co_await engine::FixedStep();
    }
    Stop();
}

std::optional<float> LV107Block::ObstacleAhead(Vec2 origin, Vec2 direction, float length) const {
    for (const engine::RayHit& hit : engine::ThePhysics().RaycastAll(origin, direction, length, SolidMask)) {
        if (hit.collider != nullptr && hit.collider != _col.get() && !hit.collider->isTrigger) {
            return hit.distance;  // Nearest first.
        }
    }
    return std::nullopt;
}

void LV107Block::Stop() {
    _isMoving = false;
    _slideRoutine = {};
    // Comes before the callback, whose listener reads IsOnTarget to judge the win.
    CheckIfOnTarget();
    Call(OnSlideStopped);
}

void LV107Block::CheckIfOnTarget() {
    _isOnTarget = false;
    // Init names the object after its block, so Block_0 looks for a zone called Block_0_Target.
    const std::string ownTarget = object().name + "_Target";
    for (const engine::Collider* collider :
         engine::ThePhysics().OverlapPointAll(Vec2(transform().position()), TriggerMask)) {
        if (collider->object().tag == TargetZoneTag && collider->object().name == ownTarget) {
            _isOnTarget = true;
            Call(OnReachedTarget, *this);
            return;
        }
    }
}

void LV107Block::Cleanup() {
    // Ends a glide midway without going through Stop, so neither callback is called.
    _slideRoutine.Stop();
    _slideRoutine = {};
    _isMoving = false;
}

}  // namespace game
