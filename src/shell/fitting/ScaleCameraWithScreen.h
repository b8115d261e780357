#pragma once

#include <optional>
#include <vector>

#include "core/Engine.h"

namespace engine {
class Camera;
class CanvasScaler;
}  // namespace engine

namespace game {

/// Has its camera show `sceneWidth` world units across any screen, switches canvas scalers between keeping the
/// reference width and height, and shrinks or enlarges chosen objects on screens wider than 9:16.
class ScaleCameraWithScreen : public engine::Component {
public:
    /// An object and its scale on a 9:16 screen.
    struct ObjectScaleInfor {
        Ref<engine::Transform> objectScale;
        Vec3 scaleDefault{1};

        void ScaleUpdate(float ratioScale) const;
        void Describe(engine::Fields& fields);
    };

    float sceneWidth = 5.625F;       ///< In world units.
    Ref<engine::Camera> cameraMain;  ///< Its own object's when left out.
    /// An empty list is filled with every canvas scaler in the scene; a missing one (null) is left alone.
    std::optional<std::vector<Ref<engine::CanvasScaler>>> canvasScalers{std::in_place};
    std::optional<std::vector<ObjectScaleInfor>> objectsScalers{std::in_place};         ///< Narrowed when wide.
    std::optional<std::vector<ObjectScaleInfor>> reverseObjectsScalers{std::in_place};  ///< Widened when wide.
    float percentOriginScreen = 0;   ///< The aspect that scenes are laid out for, once fitted.
    float percentCurrentScreen = 0;  ///< The screen's aspect at the last fit.
    bool isAutoFindRefs = true;
    bool isSetScaled = false;  ///< Not read.
    /// On a screen no wider than 9:16 at the last fit, shows what a 1080 by 1920 screen would instead. Before the
    /// first fit, the two aspects above decide, as stored.
    bool isFocusCameraSizeOrthoHD = false;

    void Describe(engine::Fields& fields) override;

    void Scale();
    void UpdateSceneWidth(float width);

    /// From the last fit: 9:16 over the screen's aspect when it was wider, else 1.
    [[nodiscard]] float Scaler() const;

    /// In pixels.
    [[nodiscard]] static float WidthScreen();
    [[nodiscard]] static float HeightScreen();

protected:
    void OnCreated() override { Scale(); }

private:
    [[nodiscard]] float CameraSize() const;
    void FindCanvasScalers();
};

}  // namespace game
