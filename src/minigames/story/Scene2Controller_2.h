#pragma once

#include <optional>

#include "minigames/story/DoorOpeningScene.h"

namespace game {

/// Scene 2 of the second story: the door opens on the candle's light, and the view moves in through it while the
/// screen goes dark.
class Scene2Controller_2 : public DoorOpeningScene {
public:
    Scene2Controller_2() : DoorOpeningScene("Open_Start") {}

    void Describe(engine::Fields& fields) override;

protected:
    [[nodiscard]] const Ref<engine::WorldSkeleton>& Skeleton() const override { return _skel1; }
    void ResetScene() override;
    void PlayAfterOpening() override;
    void OnLeaving() override;

private:
    Ref<engine::WorldSkeleton> _skel1;
    std::string _animOpenIdle = "Open_Idle";  ///< Looped.
    std::optional<Vec3> _authoredScale;       ///< So that a replay does not start zoomed in.
};

}  // namespace game
