/*
 * Turns a press on the object's own collider into a single story transition. Each update takes the
 * frame's press, converts it to world space and tests the collider; a hit switches the component
 * off and calls Execute, which hands the target to the story manager. ResetTap arms it again.
 * Execute is also registered by name, and a direct call skips both the collider test and the
 * switching off.
 */
#include "minigames/story/TapToTransition.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Input.h"
#include "minigames/common/Grip.h"
#include "minigames/story/StoryManager.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<TapToTransition>("TapToTransition")
                            .Method("Execute", &TapToTransition::Execute)
                            .Method("ResetTap", &TapToTransition::ResetTap);

}  // namespace

void TapToTransition::Describe(engine::Fields& fields) {
    fields("transitionType", _transitionType);
    fields("targetIndex", _targetIndex);
    fields("debugLog", _debugLog);
}

void TapToTransition::OnCreated() { _col = object().GetComponent<engine::Collider>(); }

std::optional<Vec2> TapToTransition::TryGetInputPosition() {
    // The mouse is the first finger.
    const std::optional<engine::Touch>& touch = engine::TheInput().touch();
    // Only the frame in which the finger comes down counts, so holding or dragging onto the
    // collider does nothing.
    if (touch && touch->phase == engine::TouchPhase::Began) {
        return touch->position;
    }
    return std::nullopt;
}

void TapToTransition::OnUpdate() {
    const std::optional<Vec2> screen = TryGetInputPosition();
    if (!screen) {
        return;
    }
    const Vec2 world = ScreenToWorld(*screen);
    const bool overlap = _col && _col->OverlapPoint(world);
    if (_debugLog) {
        Log::Info("[TapToTransition] Input at screen={} world={} | overlap={}", *screen, world, BoolText(overlap));
    }
    if (!overlap) {
        return;
    }
    // Off before the transition starts, so that a second press during the fade cannot request it
    // again.
    SetEnabled(false);
    if (_debugLog) {
        Log::Info("[TapToTransition] HIT '{}' → {} index={}", object().name, engine::NameOf(_transitionType),
                  _targetIndex);
    }
    Execute();
}

void TapToTransition::Execute() {
    StoryManager* story = StoryManager::Instance();
    if (story == nullptr) {
        return;
    }
    switch (_transitionType) {
        case TransitionType::ToStory: story->TransitionToStory(_targetIndex); break;
        case TransitionType::ToGameplay: story->StartRoutine(story->DoTransitionToGameplay(_targetIndex)); break;
    }
}

}  // namespace game
