/*
 * Builds the cellar floor and turns swipes into slides until every block rests on its target. Init
 * gives walls, zones and blocks the layers, tags and names by which LV107Block finds them. A touch
 * that begins on a block selects it, and its lift picks an axis and starts the slide. Input then
 * stays locked until the block reports its stop, which unlocks it and runs the win test.
 */
#include "minigames/sliding_blocks/LV107Phase2Controller.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Input.h"
#include "minigames/common/Grip.h"
#include "minigames/common/Placing.h"
#include "minigames/sliding_blocks/LV107Block.h"

namespace game {

void LV107Phase2Controller::Init(const LV107Phase2Config& config, engine::Object& root) {
    _cfg = config;
    _parent = root;
    if (_cfg.background) {
        PlaceSprite(root, {"Phase2_BG", _cfg.background, root.transform().position(), _cfg.backgroundSortOrder});
    }
    for (const LV107ColliderData& wall : _cfg.walls) {
        engine::Object& object = PlaceObject(root, wall.label.empty() ? "Wall" : wall.label, Vec3(wall.center, 0));
        object.layer = ObstacleLayerName;
        object.AddComponent<engine::BoxCollider>().SetSize(wall.size);
    }
    for (const LV107ColliderData& zone : _cfg.stopZones) {
        SpawnZone(root, zone.label.empty() ? "StopZone" : zone.label, StopZoneTag, zone.center, zone.size);
    }
    for (const LV107TargetData& target : _cfg.targets) {
        // The block finds its target by this name, so the suffix must match the one in
        // LV107Block::CheckIfOnTarget.
        SpawnZone(root, target.targetName + "_Target", TargetTag, target.center, target.size);
    }
    for (const LV107BlockConfig& block : _cfg.blocks) {
        SpawnBlock(root, block);
    }
}

void LV107Phase2Controller::SpawnZone(engine::Object& root, const std::string& name, std::string_view tag, Vec2 center,
                                      Vec2 size) const {
    engine::Object& object = PlaceObject(root, name, Vec3(center, 0));
    // This layer is the one that the block's TriggerMask searches; isTrigger, set below, makes
    // ObstacleAhead pass over the zone.
    object.layer = engine::Physics::IgnoreRaycastLayer;
    TrySetTag(object, tag);
    auto& collider = object.AddComponent<engine::BoxCollider>();
    collider.SetSize(size);
    collider.isTrigger = true;
}

void LV107Phase2Controller::SpawnBlock(engine::Object& root, const LV107BlockConfig& config) {
    auto& renderer =
        PlaceSprite(root, {config.blockName, config.blockSprite, Vec3(config.spawnPosition, 0), config.sortOrder});
    engine::Object& object = renderer.object();
    object.layer = BlockLayerName;
    // Has to come before the block, which looks its collider up once in OnCreated. Without one, a
    // slide would measure the block as 1 by 1.
    object.AddComponent<engine::BoxCollider>().SetSize(config.Size());
    auto& block = object.AddComponent<LV107Block>();
    block.Init(config, _cfg.slideSpeed, _cfg.snapThreshold);
    block.OnSlideStopped = [this] { OnAnySlideStopped(); };
    block.OnReachedTarget = [](LV107Block& reached) { OnBlockReachedTarget(reached); };
    _blocks.emplace_back(block);
}

void LV107Phase2Controller::TrySetTag(engine::Object& object, std::string_view tag) { object.tag = tag; }

void LV107Phase2Controller::OnUpdate() {
    // A touch that begins during a slide is dropped whole: its start goes unseen, so `_tracking`
    // stays false and its later lift does nothing.
    if (!_done && !_inputLocked) {
        HandleTouchSwipe();
    }
}

void LV107Phase2Controller::HandleTouchSwipe() {
    const std::optional<engine::Touch>& touch = engine::TheInput().touch();
    if (!touch) {
        return;
    }
    if (touch->phase == engine::TouchPhase::Began) {
        BeginSwipe(ScreenToWorld(touch->position));
    } else if (engine::TheInput().WasCancelled()) {  // Cut short by a popup or by the phone: no swipe.
        // With tracking off, a lift that follows is not taken for the end of a swipe.
        _tracking = false;
        _selectedBlock = nullptr;
    } else if (touch->IsLifted() && _tracking) {
        EndSwipe(ScreenToWorld(touch->position));
    }
}

void LV107Phase2Controller::HandleMouseSwipe() {
    const engine::Input& input = engine::TheInput();
    if (input.WasPressed()) {
        BeginSwipe(PointerWorldPosition());
    } else if (input.WasReleased() && _tracking) {
        EndSwipe(PointerWorldPosition());
    }
}

void LV107Phase2Controller::BeginSwipe(Vec2 point) {
    _selectedBlock = GetBlockAtPoint(point);
    if (_selectedBlock) {
        _touchStart = point;
        _tracking = true;
    }
}

void LV107Phase2Controller::EndSwipe(Vec2 point) {
    _tracking = false;
    TryTriggerSlide(point);
    _selectedBlock = nullptr;
}

LV107Block* LV107Phase2Controller::GetBlockAtPoint(Vec2 point) const {
    const engine::Collider* hit =
        engine::ThePhysics().OverlapPoint(point, engine::LayerMask{std::string(BlockLayerName)});
    return hit != nullptr ? hit->object().GetComponent<LV107Block>() : nullptr;
}

void LV107Phase2Controller::TryTriggerSlide(Vec2 endPoint) {
    const Vec2 swipe = endPoint - _touchStart;
    // A swipe that is too short leaves before the lock, so the player can try again at once.
    if (!_selectedBlock || glm::length(swipe) < SwipeThreshold) {
        return;
    }
    // Locked before the slide starts, because its stop unlocks. In the other order, a slide that
    // ended within TrySlide would leave input locked for good.
    _inputLocked = true;
    _selectedBlock->TrySlide(SnapToAxis(swipe));
}

Vec2 LV107Phase2Controller::SnapToAxis(Vec2 delta) {
    // The longer part wins and a tie goes to x: (0.3, -0.8) gives (0, -1), and (0.5, 0.5) gives
    // (1, 0).
    if (std::abs(delta.x) >= std::abs(delta.y)) {
        return {delta.x > 0 ? 1 : -1, 0};
    }
    return {0, delta.y > 0 ? 1 : -1};
}

void LV107Phase2Controller::OnAnySlideStopped() {
    // Comes before the win test, which locks input again on a win.
    _inputLocked = false;
    CheckWinCondition();
}

void LV107Phase2Controller::CheckWinCondition() {
    // A block that is gone counts as not on its target, so it bars the win.
    if (_done ||
        !std::ranges::all_of(_blocks, [](const Ref<LV107Block>& block) { return block && block->IsOnTarget(); })) {
        return;
    }
    _inputLocked = true;
    _done = true;
    Call(OnComplete);
}

void LV107Phase2Controller::Cleanup() {
    for (const Ref<LV107Block>& block : _blocks) {
        if (block) {
            // This callback holds the controller by pointer, so it is cleared here; a block that
            // lives on can then no longer call into the controller.
            block->OnSlideStopped = nullptr;
            block->OnReachedTarget = nullptr;
            block->Cleanup();
        }
    }
    _blocks.clear();
}

}  // namespace game
