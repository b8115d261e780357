/*
 * Derives layout factors from the current world's screen size and the camera's aspect, asked anew
 * on each call.
 */
#include "core/util/ScreenShape.h"

#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace game::ScreenShape {

float Width() { return engine::CurrentWorld().screenSize().x; }

float Height() { return engine::CurrentWorld().screenSize().y; }

float Aspect() { return engine::Camera::aspect(); }

bool IsWiderThanPortrait() { return Aspect() > PortraitAspect; }

// On a 3:4 screen, 0.5625 / 0.75 gives 0.75.
float NarrowingFactor() { return IsWiderThanPortrait() ? PortraitAspect / Aspect() : 1; }

float CanvasMatch() { return IsWiderThanPortrait() ? 1 : 0; }

}  // namespace game::ScreenShape
