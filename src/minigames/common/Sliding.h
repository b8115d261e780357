// Pictures that come in at the end of a game, and the plain straight-line movement that several games share. All
// count game time and move without easing.
#pragma once

#include "minigames/common/MiniGameEntries.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// A picture that waits unseen at its place, then fades in while it slides to its target.
struct SlidingPicture : MiniGamePicture {
    Vec2 targetPosition{0};
    float targetPositionZ = 0;
    float fadeDelay = 0;  ///< Seconds before it starts.

    SlidingPicture() : MiniGamePicture(10) {}

    [[nodiscard]] Vec3 TargetPosition() const { return {targetPosition, targetPositionZ}; }

    void Describe(engine::Fields& fields);
};

/// Shows the record's sprite at its place, fully transparent.
engine::SpriteRenderer& PlaceUnseen(engine::Object& parent, const SlidingPicture& record, const std::string& name);

/// After `delay`, `seconds` in which the alpha rises from 0 to 1 as the picture slides from `from` to `to`. With no
/// time at all it stays unseen where it was.
Routine FadeInAndSlide(Ref<engine::SpriteRenderer> picture, Vec3 from, Vec3 to, float delay, float seconds);

/// Whether a movement ends by setting its object exactly at its goal, also when it has no time at all.
enum class Arrival { Approach, Exact };

/// Moves the object from one world point to the other in `seconds`.
Routine MoveLinear(Ref<engine::Transform> moved, Vec3 from, Vec3 to, float seconds, Arrival arrival);

}  // namespace game
