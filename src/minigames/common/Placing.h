// How the mini-games turn records into objects. Nothing here logs, and a missing sprite gives an empty renderer.
#pragma once

#include <string>
#include <vector>

#include "core/util/SpriteSize.h"
#include "minigames/common/MiniGameEntries.h"

namespace game {

/// What a record's `size` means.
enum class Sizing { Scale, WorldUnits };

/// What to show and where, for records that name their fields in a way of their own.
struct SpritePlacement {
    std::string name;
    engine::SpriteRef sprite = nullptr;
    Vec3 position{0};  ///< In the world.
    int sortOrder = 0;
    Vec2 size{0};
    Sizing sizing = Sizing::Scale;
};

/// An empty object at a world position.
engine::Object& PlaceObject(engine::Object& parent, std::string name, Vec3 position);

engine::SpriteRenderer& PlaceSprite(engine::Object& parent, const SpritePlacement& placement);

/// `name` serves when the record has none of its own.
engine::SpriteRenderer& Place(engine::Object& parent, const MiniGamePicture& record, const std::string& name,
                              Sizing sizing = Sizing::Scale);
engine::SpriteRenderer& Place(engine::Object& parent, const MiniGameSpriteEntry& record, const std::string& name,
                              Sizing sizing = Sizing::Scale);

/// Scenery: every record that has a sprite. Answers the objects made.
template <class Record>
std::vector<engine::Object*> PlaceAll(engine::Object& parent, const std::vector<Record>& records,
                                      const std::string& name, Sizing sizing = Sizing::Scale) {
    std::vector<engine::Object*> made;
    for (const Record& record : records) {
        if (record.sprite) {
            made.push_back(&Place(parent, record, name, sizing).object());
        }
    }
    return made;
}

/// Gives an existing renderer the record's position and order, and its scale if it has one.
void MoveInto(engine::Renderer& renderer, const MiniGamePlacement& record);

/// Switches the collider on the component's object, if it has one.
void SetTouchable(const engine::Component& component, bool touchable);

}  // namespace game
