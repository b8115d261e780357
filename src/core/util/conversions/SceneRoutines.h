#pragma once

#include <string>

#include "core/Engine.h"

namespace engine {
class UiText;
}

namespace game {

/// `ActionHelper`'s small operations on directions and scene objects. Angles are degrees.
class SceneRoutines {
public:
    static Vec2 AngleToDirection(float angle);
    static float GetRotationZ(Vec3 from, Vec3 to);

    /// The turn about y between `a`'s forward direction, which is always into the screen, and the way to `b`.
    static Vec3 RotateTwoObject(const engine::Transform& a, const engine::Transform& b);

    /// Takes all children away at once.
    static void Clear(engine::Transform& transform);

    /// Shows one, two and three dots after `content`, each for `seconds` of game time, while the text exists.
    static Routine IE_TextLoading(Ref<engine::UiText> text, std::string content, float seconds);
};

}  // namespace game
