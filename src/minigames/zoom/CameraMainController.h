#pragma once

#include "core/Engine.h"

namespace game {

/// Marks the scene's main camera, so that a game that switches to a camera of its own can switch back.
class CameraMainController : public engine::Component {
public:
    /// The one registered; none before the scene has made it.
    static CameraMainController* Instance();

protected:
    void OnCreated() override;

private:
    struct Registry {
        Ref<CameraMainController> instance;
    };
};

}  // namespace game
