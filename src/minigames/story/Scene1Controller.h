#pragma once

#include "minigames/story/StorySceneController.h"

namespace game {

/// Scene 1 of the first story: the traveller comes up the path at dusk, then knocks at the garden door and the lantern
/// comes down; then the door is offered for a tap, which leads into the first level.
class Scene1Controller : public StorySceneController {
public:
    Scene1Controller();

    void Describe(engine::Fields& fields) override;

protected:
    void ResetScene() override;
    Routine PlayScene() override;

private:
    Ref<engine::WorldSkeleton> _skel1;
    std::string _anim1 = "Idle";
    float _skel1Duration = 3;
    Ref<engine::WorldSkeleton> _skel2;
    std::string _anim2Knock = "Idle";
    Ref<engine::Object> _doorCollider;
    float _fingerAppearOffset = 1;  ///< Seconds before the knock's end.
    TimedSoundEvent _sfxKnockDoor;
    TimedSoundEvent _sfxWoodCrash;
};

}  // namespace game
