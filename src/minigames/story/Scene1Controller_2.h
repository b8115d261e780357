#pragma once

#include <array>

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
    Scene1Controller_2() : StorySceneController(Scene1LogTag) {}

    void Describe(engine::Fields& fields) override;

protected:
    void ResetScene() override;
    Routine PlayScene() override;

private:
    struct Shot {
        Ref<engine::WorldSkeleton> skeleton;
        std::string animation = "Idle";
        float seconds = 3;
    };

    /// From black to the shot after `from`, which holds and fades to black again.
    Routine CutTo(std::size_t from);
    Routine ClearMask(std::size_t index, float holdSeconds);

    std::array<Shot, 3> _shots;
    Ref<engine::WorldSkeleton> _skel4;
    std::string _anim4 = "Idle";
    std::array<Ref<engine::SpriteRenderer>, 3> _masks;
    Ref<engine::Object> _doorCollider;
    float _fingerDelay = 0.5F;
};

}  // namespace game
