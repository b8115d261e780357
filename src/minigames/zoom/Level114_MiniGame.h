#pragma once

#include <vector>

#include "engine/scene/LayerMask.h"
#include "minigames/common/BaseMiniGame.h"
#include "minigames/pointer/InputController.h"

namespace engine {
class Camera;
class Collider;
class WorldSkeleton;
}  // namespace engine

namespace game {

/// The zoom game: a tap on a box looks at it through the template's close-up camera, a tap on the back area returns
/// to the main camera. Each view has its own colliders and objects, switched with it.
class Level114_MiniGame : public BaseMiniGame {  // NOLINT(readability-identifier-naming)
public:
    static constexpr float CloseUpDrop = 0.93F;  ///< How far below a box's centre the close-up camera looks.

    Ref<engine::Camera> levelCamera;  ///< Tagged as a main camera, for it converts taps while it shows.
    std::vector<Ref<engine::Collider>> zoomInColliders;
    std::vector<Ref<engine::Collider>> zoomOutColliders;
    std::vector<Ref<engine::Object>> zoomInObjects;
    std::vector<Ref<engine::Object>> zoomOutObjects;
    Ref<engine::WorldSkeleton> horseSpine;
    engine::LayerMask boxLM;
    engine::LayerMask backLM;

    void Describe(engine::Fields& fields) override;

    void HandleInput(const InputData& input);
    void SetStateInCollider(bool isOn);
    void SetStateOutCollider(bool isOn);

    /// Also gives the scene its main camera back, should the level end while zoomed in.
    void Cleanup() override;

protected:
    void OnEnabled() override;
    void OnFirstFrame() override { ZoomOut(); }

private:
    void ZoomOut();
    void ZoomInto(Vec2 box);
    static void ShowMainCamera(bool show);
};

}  // namespace game
