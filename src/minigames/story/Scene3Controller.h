#pragma once

#include "minigames/story/StorySceneController.h"

namespace game {

/// Scene 3: indoors, the flower stands by the vase while the garden is heard through the window; then the vase is
/// offered for a tap, which leads into the second level. It starts on black.
class Scene3Controller : public StorySceneController {
public:
    Scene3Controller() : StorySceneController(Scene3LogTag, Scene3NotFound) {}

    void Describe(engine::Fields& fields) override;

protected:
    void ResetScene() override;
    Routine PlayScene() override;

private:
    Ref<engine::WorldSkeleton> _skeletonAnimation;
    std::string _animFlower = "flower_idle";
    float _fingerDelay = 1;
    Ref<engine::Object> _vaseCollider;
    engine::AudioClipRef _sfxAmbient;
};

}  // namespace game
