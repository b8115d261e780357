/*
 * Fits one canvas scaler to the screen's shape: OnCreated() settles which scaler to use, the first
 * frame fits it, and later frames refit it unless isOnlyFirstRuntime is set.
 */
#include "shell/fitting/CanvasWithScreen.h"

#include "core/util/ScreenShape.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<CanvasWithScreen>("CanvasWithScreen")
                            .Method("UpdateCanvasScaleMatch", &CanvasWithScreen::UpdateCanvasScaleMatch);

}  // namespace

void CanvasWithScreen::Describe(engine::Fields& fields) {
    fields("canvasScaler", canvasScaler);
    fields("isOnlyFirstRuntime", isOnlyFirstRuntime);
    fields("cameraMain", cameraMain);
}

void CanvasWithScreen::UpdateCanvasScaleMatch() {
    // With no scaler the two aspect fields also keep their old values.
    if (!canvasScaler) {
        return;
    }
    percentOriginScreen = ScreenShape::PortraitAspect;
    percentCurrentScreen = ScreenShape::Aspect();
    canvasScaler->SetMatch(ScreenShape::CanvasMatch());
}

float CanvasWithScreen::WidthScreen() { return ScreenShape::Width(); }

float CanvasWithScreen::HeightScreen() { return ScreenShape::Height(); }

void CanvasWithScreen::OnCreated() {
    // A scaler assigned in the scene takes precedence over the one on this object.
    if (!canvasScaler) {
        canvasScaler = object().GetComponent<engine::CanvasScaler>();
    }
}

void CanvasWithScreen::OnFirstFrame() { UpdateCanvasScaleMatch(); }

void CanvasWithScreen::OnUpdate() {
    // Refitting each frame lets the canvas follow a resize or rotation.
    if (!isOnlyFirstRuntime) {
        UpdateCanvasScaleMatch();
    }
}

}  // namespace game
