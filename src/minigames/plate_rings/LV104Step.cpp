/*
 * Builds the pieces and, when the last has snapped, switches the game from dragging to turning.
 * Init spawns the background and the pieces, and each piece calls OnItemSnapped once as it locks.
 * When the count reaches the number of pieces, TriggerAllSnapped hides some, makes the others turn
 * and adds the rings. Both kinds of turning object get their behaviour from AddRotatableBehaviour.
 */
#include "minigames/plate_rings/LV104Step.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PolygonCollider.h"
#include "minigames/common/Placing.h"
#include "minigames/plate_rings/LV104DraggableRuntime.h"
#include "minigames/plate_rings/LV104RotatableRuntime.h"

namespace game {

void LV104Step::Init(const LV104Config& config, engine::Object& worldParent) {
    _cfg = config;
    _parent = worldParent;
    SpawnAll();
}

void LV104Step::SpawnAll() {
    const LV104BackgroundData& background = _cfg.background;
    if (background.sprite) {
        PlaceSprite(*_parent, {"LV104_BG", background.sprite, Vec3(background.position, 0), background.sortOrder,
                               background.size, Sizing::WorldUnits});
    }
    for (const LV104DraggableData& piece : _cfg.draggableItems) {
        SpawnPiece(piece);
    }
}

void LV104Step::SpawnPiece(const LV104DraggableData& data) {
    auto& renderer = PlaceSprite(*_parent, {fmt::format("LV104_Drag_{}", data.snapID), data.sprite,
                                            Vec3(data.startPosition, 0), data.sortOrder});
    // The collider goes on before the draggable component, which expects to find it on the object.
    renderer.object().AddComponent<engine::BoxCollider>();
    auto& piece = renderer.object().AddComponent<LV104DraggableRuntime>();
    piece.Setup(data, [this](int snapID) { OnItemSnapped(snapID); });
    _draggables[data.snapID] = piece;
}

void LV104Step::OnItemSnapped(int /*snapID*/) {
    ++_snappedCount;
    // With three pieces, the third snap gives 3 and starts the second half. The flag keeps that
    // from happening again.
    if (_snappedCount >= static_cast<int>(_cfg.draggableItems.size()) && !_allSnappedTriggered) {
        TriggerAllSnapped();
    }
}

void LV104Step::TriggerAllSnapped() {
    _allSnappedTriggered = true;
    for (const LV104DraggableData& data : _cfg.draggableItems) {
        const auto found = _draggables.find(data.snapID);
        // A piece may have been destroyed, or the map emptied by Cleanup, so a missing one is
        // passed over.
        if (found == _draggables.end() || !found->second) {
            continue;
        }
        engine::Object& piece = found->second->object();
        if (data.hideWhenAllSnapped) {
            piece.SetActive(false);
        } else {
            // The draggable component stays on the piece, but its lock refuses any further drag,
            // so a press now only turns it.
            AddRotatableBehaviour(piece, data.sprite);
        }
    }
    SpawnRotatables();
}

void LV104Step::AddRotatableBehaviour(engine::Object& object, const engine::SpriteRef& sprite) {
    // The box would also catch presses in the empty corners around the shape, so the outline
    // replaces it.
    if (auto* box = object.GetComponent<engine::BoxCollider>()) {
        box->Destroy();
    }
    // Without a sprite the outline is empty.
    object.AddComponent<engine::PolygonCollider>().SetPaths(sprite ? sprite->outline() : engine::Outline{});
    object.AddComponent<LV104RotatableRuntime>();
}

void LV104Step::SpawnRotatables() {
    for (const LV104RotatableData& ring : _cfg.rotatableObjects) {
        auto& renderer = PlaceSprite(*_parent, {"LV104_Ring", ring.sprite, Vec3(ring.position, 0), ring.sortOrder,
                                                ring.size, Sizing::WorldUnits});
        // Later turns are added to this starting angle.
        renderer.transform().SetRotation(ring.initialRotation);
        AddRotatableBehaviour(renderer.object(), ring.sprite);
    }
}

}  // namespace game
