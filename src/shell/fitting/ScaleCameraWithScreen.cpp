/*
 * Fits a camera, canvas scalers and chosen objects to the screen in one pass, Scale(), which runs
 * on creation and again whenever UpdateSceneWidth() changes the width. The pass has a fixed order,
 * because the stored aspects link its steps: the camera size reads the previous values, then they
 * are renewed, then the object scales are taken from the new ones.
 */
#include "shell/fitting/ScaleCameraWithScreen.h"

#include "core/util/ScreenShape.h"
#include "engine/render/Camera.h"
#include "engine/scene/Hierarchy.h"
#include "engine/ui/CanvasScaler.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<ScaleCameraWithScreen>("ScaleCameraWithScreen")
                            .Method("Scale", &ScaleCameraWithScreen::Scale)
                            .Method("UpdateSceneWidth", &ScaleCameraWithScreen::UpdateSceneWidth);

constexpr Vec2 HdScreen{1080, 1920};

}  // namespace

void ScaleCameraWithScreen::ObjectScaleInfor::ScaleUpdate(float ratioScale) const {
    if (objectScale) {
        // Starts from the stored default, not the current scale, so repeated fits do not compound:
        // at ratio 0.75 a default of 1 stays 0.75 on a second pass.
        objectScale->SetLocalScale(scaleDefault * ratioScale);
    }
}

void ScaleCameraWithScreen::ObjectScaleInfor::Describe(engine::Fields& fields) {
    fields.Required("objectScale", objectScale);
    fields("scaleDefault", scaleDefault);
}

void ScaleCameraWithScreen::Describe(engine::Fields& fields) {
    fields("sceneWidth", sceneWidth);
    fields("cameraMain", cameraMain);
    fields("canvasScalers", canvasScalers);
    fields("objectsScalers", objectsScalers);
    fields("reverseObjectsScalers", reverseObjectsScalers);
    fields("percentOriginScreen", percentOriginScreen);
    fields("percentCurrentScreen", percentCurrentScreen);
    fields("isAutoFindRefs", isAutoFindRefs);
    fields("isSetScaled", isSetScaled);
    fields("isFocusCameraSizeOrthoHD", isFocusCameraSizeOrthoHD);
}

void ScaleCameraWithScreen::Scale() {
    if (!cameraMain) {
        cameraMain = object().GetComponent<engine::Camera>();
    }
    if (cameraMain) {
        cameraMain->orthographicSize = CameraSize();
    }
    // An empty list is filled, while a null one is skipped here and treated as empty by the loop
    // below. Once filled, the list is not searched for again.
    if (isAutoFindRefs && canvasScalers && canvasScalers->empty()) {
        FindCanvasScalers();
    }
    percentOriginScreen = ScreenShape::PortraitAspect;
    percentCurrentScreen = ScreenShape::Aspect();
    for (const Ref<engine::CanvasScaler>& scaler : canvasScalers.value_or(std::vector<Ref<engine::CanvasScaler>>{})) {
        if (scaler) {
            scaler->SetMatch(ScreenShape::CanvasMatch());
        }
    }
    // Must follow the aspect writes above, which Scaler() reads.
    const float narrowing = Scaler();
    for (const ObjectScaleInfor& entry : objectsScalers.value_or(std::vector<ObjectScaleInfor>{})) {
        entry.ScaleUpdate(narrowing);
    }
    for (const ObjectScaleInfor& entry : reverseObjectsScalers.value_or(std::vector<ObjectScaleInfor>{})) {
        // The exact inverse: on a 3:4 screen the first list scales by 0.75 and this one by about
        // 1.33.
        entry.ScaleUpdate(1 / narrowing);
    }
}

void ScaleCameraWithScreen::UpdateSceneWidth(float width) {
    sceneWidth = width;
    Scale();
}

float ScaleCameraWithScreen::Scaler() const {
    // At 3:4 this gives 0.5625 / 0.75 = 0.75; at 9:16 or narrower it is 1, so objects keep their
    // default scale.
    return percentCurrentScreen > percentOriginScreen ? percentOriginScreen / percentCurrentScreen : 1;
}

float ScaleCameraWithScreen::WidthScreen() { return ScreenShape::Width(); }

float ScaleCameraWithScreen::HeightScreen() { return ScreenShape::Height(); }

float ScaleCameraWithScreen::CameraSize() const {
    // Read before this fit writes the aspects: those of the last fit, or as stored with the scene.
    const bool hd = isFocusCameraSizeOrthoHD && percentCurrentScreen <= percentOriginScreen;
    const Vec2 screen = hd ? HdScreen : Vec2(ScreenShape::Width(), ScreenShape::Height());
    // With a width of 5.625, a 1080 by 1920 screen gives 5, and 1080 by 2400 gives 6.25, or 5 when
    // the HD size applies.
    return sceneWidth / screen.x * 0.5F * screen.y;  // Half the height at which the scene's width fills the screen.
}

void ScaleCameraWithScreen::FindCanvasScalers() {
    for (engine::CanvasScaler* scaler : engine::FindComponents<engine::CanvasScaler>()) {
        canvasScalers->emplace_back(*scaler);
    }
}

}  // namespace game
