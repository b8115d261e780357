#pragma once

#include "minigames/story/StorySceneController.h"

namespace game {

/// Scene 2 of the first story: the garden door opens on the lantern's light, and the scene goes on by itself to
/// scene 3. It starts on black. Its first step records that the story has moved past the first level, so that a
/// restart from here on comes back to scene 2.
class Scene2Controller : public StorySceneController {
public:
    Scene2Controller();

    void Describe(engine::Fields& fields) override;

protected:
    /// The defaults of a variant.
    Scene2Controller(std::string openAnimation, std::string afterOpening, bool afterOpeningLoops);

    void ResetScene() override;
    Routine PlayScene() override;

    /// While the screen fades to black at the end.
    virtual void OnLeaving() {}

    void DescribeTimeline(engine::Fields& fields);

    Ref<engine::WorldSkeleton> _skeleton;
    std::string _animOpen;
    std::string _animAfterOpening;  ///< Played when set.

private:
    bool _afterOpeningLoops;
    TimedSoundEvent _sfxOpenDoor{.label = "Mở cửa (open_door)"};
    float _pauseAfterAnim = 0.3F;
};

}  // namespace game
