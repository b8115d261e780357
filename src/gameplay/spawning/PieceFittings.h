// What the level builder adds to a piece's object from its record: the hit area and the further pictures.
#pragma once

#include "core/Engine.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace game {

struct MovableObjectData;

/// Sizes the piece's box, or replaces it by the outline of its picture.
void SetupCollider(engine::Object& piece, const MovableObjectData& record, const engine::SpriteRenderer& renderer);

/// The second picture that rides on the piece.
void AddFollowSprite(engine::Object& piece, const MovableObjectData& record, int sortingOrder);

/// Shows the record's skeleton instead of a picture, and fits the box to it.
void AddPieceSkeleton(engine::Object& piece, const MovableObjectData& record, int sortingOrder);

}  // namespace game
