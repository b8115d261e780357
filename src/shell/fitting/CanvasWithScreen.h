#pragma once

#include "core/Engine.h"

namespace engine {
class Camera;
class CanvasScaler;
}  // namespace engine

namespace game {

/// Has one canvas scaler keep the reference height on screens wider than 9:16 and the reference width on the others,
/// every frame, or only on its first with `isOnlyFirstRuntime`.
class CanvasWithScreen : public engine::Component {
public:
    Ref<engine::CanvasScaler> canvasScaler;  ///< Its own object's when left out.
    bool isOnlyFirstRuntime = false;
    float percentOriginScreen = 0;   ///< Written: the aspect that scenes are laid out for.
    float percentCurrentScreen = 0;  ///< Written: the screen's aspect at the last fit.
    Ref<engine::Camera> cameraMain;  ///< Not read.

    void Describe(engine::Fields& fields) override;

    void UpdateCanvasScaleMatch();

    /// In pixels.
    [[nodiscard]] static float WidthScreen();
    [[nodiscard]] static float HeightScreen();

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
};

}  // namespace game
