#pragma once

#include "minigames/story/DoorOpeningScene.h"

namespace game {

/// Scene 2 of the first story: the door opens on the lantern's light and the garden behind it.
class Scene2Controller : public DoorOpeningScene {
public:
    Scene2Controller() : DoorOpeningScene("Idle") {}

    void Describe(engine::Fields& fields) override;

protected:
    [[nodiscard]] const Ref<engine::WorldSkeleton>& Skeleton() const override { return _skel3; }
    void PlayAfterOpening() override;

private:
    Ref<engine::WorldSkeleton> _skel3;
    std::string _animIdle;  ///< Once.
};

}  // namespace game
