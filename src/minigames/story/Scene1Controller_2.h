#pragma once

#include "minigames/story/StorySceneController.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// Scene 1 of the second story, in four shots without sound: the walk down the lane, the rain, the letter, and a page
/// of three panels that clear one after another, the last at the garden door, which is then offered for a tap. A shot
/// or mask that is missing is left out.
class Scene1Controller_2 : public StorySceneController {
public:
    Scene1Controller_2() : StorySceneController(Scene1LogTag, Scene1NotFound) {}

    void Describe(engine::Fields& fields) override;

protected:
    void ResetScene() override;
    Routine PlayScene() override;

private:
    /// From black to the next shot, which plays for its time and fades to black again.
    Routine CutTo(Ref<engine::WorldSkeleton> shown, Ref<engine::WorldSkeleton> next, std::string animation,
                  float seconds);
    Routine ClearMask(Ref<engine::SpriteRenderer> mask, float holdSeconds);

    Ref<engine::WorldSkeleton> _skel1;
    std::string _anim1 = "Idle";
    float _skel1Duration = 3;
    Ref<engine::WorldSkeleton> _skel2;
    std::string _anim2 = "Idle";
    float _skel2Duration = 3;
    Ref<engine::WorldSkeleton> _skel3;
    std::string _anim3 = "Idle";
    float _skel3Duration = 3;
    Ref<engine::WorldSkeleton> _skel4;
    std::string _anim4 = "Idle";
    Ref<engine::SpriteRenderer> mask1SR;
    Ref<engine::SpriteRenderer> mask2SR;
    Ref<engine::SpriteRenderer> mask3SR;
    Ref<engine::Object> _doorCollider;
    float _fingerDelay = 0.5F;
};

}  // namespace game
