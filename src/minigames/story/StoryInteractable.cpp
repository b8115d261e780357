/*
 * Turns a press on the object's collider into one move to gameplay. The press callback and the
 * per-frame look at new touches both end in HandleTap, where a flag lets only the first through,
 * even if both see the same press. Enabling the component clears the flag.
 */
#include "minigames/story/StoryInteractable.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Input.h"
#include "minigames/story/StoryManager.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<StoryInteractable>("StoryInteractable");

}  // namespace

void StoryInteractable::Describe(engine::Fields& fields) {
    fields("targetLevelIndex", _targetLevelIndex);
    fields("saveCurrentLevelOnTap", _saveCurrentLevelOnTap);
    fields("clearPendingStory", _clearPendingStory);
}

void StoryInteractable::OnUpdate() {
    const std::optional<engine::Touch>& touch = engine::TheInput().touch();
    if (!_hasTapped && touch && touch->phase == engine::TouchPhase::Began) {
        CheckRaycast(touch->position);
    }
}

void StoryInteractable::CheckRaycast(Vec2 screenPos) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!object().activeInHierarchy() || camera == nullptr) {
        return;
    }
    const engine::Collider* hit = engine::ThePhysics().OverlapPoint(camera->ScreenToWorldPoint(screenPos));
    // The collider found has to sit on this very object; one on a child does not count.
    if (hit != nullptr && &hit->object() == &object()) {
        HandleTap();
    }
}

void StoryInteractable::HandleTap() {
    if (_hasTapped) {
        return;
    }
    _hasTapped = true;
    Log::Info("[StoryInteractable] Tap! targetLevelIndex={}", _targetLevelIndex);
    StoryManager* story = StoryManager::Instance();
    if (story == nullptr) {
        return;
    }
    if (_saveCurrentLevelOnTap) {
        story->SaveCurrentLevel(_targetLevelIndex);
    }
    if (_clearPendingStory) {
        story->ClearPendingStory();
    }
    // The manager runs the routine, because it switches the story world off partway and must not
    // depend on an object that may lie in that world.
    story->StartRoutine(story->DoTransitionToGameplay(_targetLevelIndex));
}

}  // namespace game
