#pragma once

#include "core/Engine.h"
#include "engine/physics/ColliderHandlers.h"

namespace game {

/// A thing in a story scene that leads into a level when it is tapped, once each time it is switched on. It needs a
/// collider on its own object, and hears of a press through that collider or, failing that, by looking under the
/// finger itself.
class StoryInteractable : public engine::Component, public engine::PressHandler {
public:
    void Describe(engine::Fields& fields) override;

    void HandleTap();

    /// Taps when the collider that lies under that screen point is this object's own.
    void CheckRaycast(Vec2 screenPos);

    void OnPress() override { HandleTap(); }

protected:
    void OnEnabled() override { _hasTapped = false; }
    void OnUpdate() override;

private:
    int _targetLevelIndex = 0;
    bool _saveCurrentLevelOnTap = false;
    bool _clearPendingStory = false;
    bool _hasTapped = false;
};

}  // namespace game
