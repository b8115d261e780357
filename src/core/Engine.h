// The part of the engine that nearly every file of the game uses, under its short names.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"

namespace game {

namespace tween = engine::tween;

using engine::BoolText;
using engine::Call;
using engine::Callback;
using engine::Color;
using engine::Ease;
using engine::Event;
using engine::Log;
using engine::PerWorld;
using engine::Ref;
using engine::Routine;
using engine::Time;
using engine::Vec2;
using engine::Vec3;

}  // namespace game
