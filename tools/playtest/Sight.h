// What a player can see of the running game.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {
class Object;
}

namespace playtest {

/// Why the object cannot be seen or, if it is a button or has a collider, touched; nothing when it can.
std::optional<std::string> WhyHidden(const engine::Object& object);

/// The same for the objects of that name: nothing when any of them is visible.
std::optional<std::string> WhyHidden(std::string_view name);

/// Where a player would put a finger on the object, in screen pixels.
engine::Vec2 CenterOf(const engine::Object& object);

/// The centres of all visible buttons and colliders.
std::vector<engine::Vec2> TouchTargets();

/// The centres of the scene's colliders that take touches and are on screen, whatever covers them.
std::vector<engine::Vec2> SceneTargets();

/// Whether a touch at that screen point lands on the object or on something within it.
bool LandsOn(engine::Vec2 point, const engine::Object& object);

/// The screen point of `x,y` in world units or of `@Name`. Throws `Failure` when there is none.
engine::Vec2 Locate(const std::string& target);

}  // namespace playtest
