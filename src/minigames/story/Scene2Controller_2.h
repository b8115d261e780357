#pragma once

#include <optional>

#include "minigames/story/Scene2Controller.h"

namespace game {

/// Scene 2 of the second story: the door opens on the candle's light, and the view moves in through it while the
/// screen goes dark.
class Scene2Controller_2 : public Scene2Controller {
public:
    Scene2Controller_2() : Scene2Controller("Open_Start", "Open_Idle", true) {}

    void Describe(engine::Fields& fields) override;

protected:
    void ResetScene() override;
    void OnLeaving() override;

private:
    std::optional<Vec3> _authoredScale;  ///< So that a replay does not start zoomed in.
};

}  // namespace game
