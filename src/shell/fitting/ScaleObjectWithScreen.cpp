/*
 * Fits an object's size to the screen's shape by writing its local scale. `Scale` takes a factor
 * from `Scaler`, which also records the two aspects it compared, and applies it to `scaleDefault`.
 * As the current scale is never read, repeated calls don't compound.
 */
#include "shell/fitting/ScaleObjectWithScreen.h"

#include "core/util/ScreenShape.h"
#include "engine/render/Camera.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<ScaleObjectWithScreen>("ScaleObjectWithScreen")
                            .Method("Scale", &ScaleObjectWithScreen::Scale);

}  // namespace

void ScaleObjectWithScreen::Describe(engine::Fields& fields) {
    fields("scaleDefault", scaleDefault);
    fields("isHasReverseScale", isHasReverseScale);
    fields("cameraMain", cameraMain);
}

void ScaleObjectWithScreen::Scale() {
    const float ratio = Scaler();
    // A factor of 0.8 gives 0.8 times the default scale, or 1.25 times it when reversed.
    scaleTarget = scaleDefault * (isHasReverseScale ? 1 / ratio : ratio);
    transform().SetLocalScale(scaleTarget);
}

float ScaleObjectWithScreen::Scaler() {
    percentOriginScreen = ScreenShape::PortraitAspect;
    percentCurrentScreen = ScreenShape::Aspect();
    return ScreenShape::IsWiderThanPortrait() ? ScreenShape::NarrowingFactor()
                                              : percentCurrentScreen / percentOriginScreen;
}

float ScaleObjectWithScreen::WidthScreen() { return ScreenShape::Width(); }

float ScaleObjectWithScreen::HeightScreen() { return ScreenShape::Height(); }

}  // namespace game
