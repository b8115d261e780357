#pragma once

#include "minigames/story/StorySceneController.h"

namespace game {

/// Scene 2 of either story: the garden door opens, and the scene goes on by itself to scene 3. It starts on black.
/// Its first step records that the story has moved past the first level, so that a restart from here on comes back
/// to it. The two variants differ in their skeleton and in what follows the opening.
class DoorOpeningScene : public StorySceneController {
protected:
    explicit DoorOpeningScene(std::string openAnimation);

    /// The fields that both variants share.
    void DescribeTimeline(engine::Fields& fields);

    [[nodiscard]] virtual const Ref<engine::WorldSkeleton>& Skeleton() const = 0;

    /// Played once the door is open, when it is named.
    virtual void PlayAfterOpening() = 0;

    /// While the screen fades to black at the end.
    virtual void OnLeaving() {}

    void ResetScene() override;
    Routine PlayScene() override;

    std::string _animOpen;

private:
    TimedSoundEvent _sfxOpenDoor{.label = "Mở cửa (open_door)"};
    float _pauseAfterAnim = 0.3F;
};

}  // namespace game
