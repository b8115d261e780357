#pragma once

#include "core/Engine.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

/// Sizes its object for the screen once, when it is created: the farther the screen's shape is from 9:16, either way,
/// the smaller the object, or the larger with `isHasReverseScale`.
class ScaleObjectWithScreen : public engine::Component {
public:
    Vec3 scaleDefault{1};  ///< The scale on a 9:16 screen.
    Vec3 scaleTarget{1};   ///< Written: the scale last applied.
    bool isHasReverseScale = false;
    float percentOriginScreen = 0;   ///< Written.
    float percentCurrentScreen = 0;  ///< Written.
    Ref<engine::Camera> cameraMain;  ///< Not read.

    void Describe(engine::Fields& fields) override;

    void Scale();

    /// At most 1: 9:16 over the aspect on a wider screen, the aspect over 9:16 on a taller one.
    float Scaler();

    /// In pixels.
    [[nodiscard]] static float WidthScreen();
    [[nodiscard]] static float HeightScreen();

protected:
    void OnCreated() override { Scale(); }
};

}  // namespace game
