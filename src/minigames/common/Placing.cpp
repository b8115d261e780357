/*
 * Builds sprite objects from placement records and applies records to renderers that already
 * exist. Both forms of Place lead to PlaceSprite, which creates the object under its parent at a
 * world position, gives it sprite and sorting order, and sizes it last. MoveInto shares none of
 * that path, and so also serves renderers that are not sprites.
 */
#include "minigames/common/Placing.h"

#include "engine/physics/Collider.h"

namespace game {

engine::Object& PlaceObject(engine::Object& parent, std::string name, Vec3 position) {
    engine::Object& object = engine::CreateObject(std::move(name), &parent);
    object.transform().SetPosition(position);
    return object;
}

engine::SpriteRenderer& PlaceSprite(engine::Object& parent, const SpritePlacement& placement) {
    auto& renderer = PlaceObject(parent, placement.name, placement.position).AddComponent<engine::SpriteRenderer>();
    renderer.sprite = placement.sprite;
    renderer.sortingOrder = placement.sortOrder;
    if (placement.sizing == Sizing::Scale) {
        ApplySpriteScale(renderer.transform(), &renderer, placement.size);
    } else {
        ApplyDisplaySize(renderer.transform(), placement.sprite, placement.size);
    }
    return renderer;
}

engine::SpriteRenderer& Place(engine::Object& parent, const MiniGamePicture& record, const std::string& name,
                              Sizing sizing) {
    return PlaceSprite(
        parent, {record.NameOr(name), record.sprite, record.WorldPosition(), record.sortOrder, record.size, sizing});
}

engine::SpriteRenderer& Place(engine::Object& parent, const MiniGameSpriteEntry& record, const std::string& name,
                              Sizing sizing) {
    // The cast selects the overload for plain pictures. Without it the call would pick this same
    // function again and recurse without end.
    engine::SpriteRenderer& renderer = Place(parent, static_cast<const MiniGamePicture&>(record), name, sizing);
    renderer.transform().SetRotation(record.rotationZ);
    return renderer;
}

void MoveInto(engine::Renderer& renderer, const MiniGamePlacement& record) {
    renderer.sortingOrder = record.sortOrder;
    renderer.transform().SetPosition(record.WorldPosition());
    // The default size of 0 is not positive, so such a record keeps the renderer's present scale.
    // A size of (2, 3) gives the scale (2, 3, 1).
    if (IsPositive(record.size)) {
        renderer.transform().SetLocalScale(Vec3(record.size, 1));
    }
}

void SetTouchable(const engine::Component& component, bool touchable) {
    if (auto* collider = component.object().GetComponent<engine::Collider>()) {
        collider->SetEnabled(touchable);
    }
}

}  // namespace game
