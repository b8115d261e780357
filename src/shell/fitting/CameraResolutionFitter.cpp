#include "shell/fitting/CameraResolutionFitter.h"

#include <algorithm>

#include "core/events/GameEventBus.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<CameraResolutionFitter>("CameraResolutionFitter")
                            .Method("AdjustCameraSize", &CameraResolutionFitter::AdjustCameraSize)
                            .Method("SaveCurrentAspect", &CameraResolutionFitter::SaveCurrentAspect);

constexpr float TabletAspect = 0.75F;
constexpr float AspectTolerance = 0.01F;
/// Past its own shapes a row gives way to the rule over this much aspect, so that no shape between makes the scene
/// jump in size. It is as wide as it can be while 3:4 keeps the tablet size beside the row at 4:5.
constexpr float OverrideFade = 0.04F;

/// How much of a row's size a screen of this shape takes: all of it within the row's tolerance, none past the fade.
float WeightOf(const AspectOverride& row, float aspect) {
    return engine::Clamp01(1 - (std::abs(row.aspect - aspect) - AspectTolerance) / OverrideFade);
}

}  // namespace

void AspectOverride::Describe(engine::Fields& fields) {
    fields("deviceName", deviceName);
    fields.Required("aspect", aspect);
    fields.Required("orthographicSize", orthographicSize);
}

void CameraResolutionFitter::Describe(engine::Fields& fields) {
    fields("baseOrthographicSize", baseOrthographicSize);
    fields("baseWidth", baseWidth);
    fields("baseHeight", baseHeight);
    fields("ipadSize", ipadSize);
    fields("aspectOverrides", aspectOverrides);
    fields("deviceNameToSave", deviceNameToSave);
    fields("targetSizeToSave", targetSizeToSave);
    fields.Check(baseWidth > 0 && baseHeight > 0, "baseWidth and baseHeight must be above 0");
}

void CameraResolutionFitter::AdjustCameraSize() {
    if (!_isStoryMode) {
        currentAspectDebug = engine::Camera::aspect();
        SetSize(SizeFor(currentAspectDebug));
    }
}

void CameraResolutionFitter::SaveCurrentAspect() {
    const float aspect = engine::Camera::aspect();
    if (OverrideFor(aspect) != nullptr) {
        Log::Warning("Tỷ lệ này đã tồn tại trong danh sách!");
        return;
    }
    aspectOverrides.push_back({deviceNameToSave, aspect, targetSizeToSave});
    Log::Info("Đã lưu {0} (Tỷ lệ: {1}) với Size: {2} vào danh sách Overrides!", deviceNameToSave, aspect,
              targetSizeToSave);
}

void CameraResolutionFitter::OnFirstFrame() {
    GameEventBus::OnStoryStarted().Subscribe(*this, &CameraResolutionFitter::OnStoryStarted);
    GameEventBus::OnStoryEnded().Subscribe(*this, &CameraResolutionFitter::OnStoryEnded);
    engine::CurrentWorld().OnResized.Subscribe(*this, &CameraResolutionFitter::AdjustCameraSize);
    AdjustCameraSize();
}

void CameraResolutionFitter::OnStoryStarted() {
    _isStoryMode = true;
    SetSize(baseOrthographicSize);
}

void CameraResolutionFitter::OnStoryEnded() {
    _isStoryMode = false;
    AdjustCameraSize();
}

const AspectOverride* CameraResolutionFitter::OverrideFor(float aspect) const {
    const auto found = std::ranges::find_if(aspectOverrides, [aspect](const AspectOverride& row) {
        return std::abs(row.aspect - aspect) < AspectTolerance;
    });
    return found != aspectOverrides.end() ? &*found : nullptr;
}

float CameraResolutionFitter::SizeFor(float aspect) const {
    float size = RuleSizeFor(aspect);
    // Laid over one another from the last, so that the earliest row wins where two reach.
    std::for_each(aspectOverrides.rbegin(), aspectOverrides.rend(), [&size, aspect](const AspectOverride& row) {
        size = engine::Lerp(size, row.orthographicSize, WeightOf(row, aspect));
    });
    return size;
}

float CameraResolutionFitter::RuleSizeFor(float aspect) const {
    const float reference = baseWidth / baseHeight;
    if (aspect < reference) {
        return reference / aspect * baseOrthographicSize;  // Keeps the reference screen's width in view.
    }
    return engine::Lerp(baseOrthographicSize, ipadSize, engine::InverseLerp(reference, TabletAspect, aspect));
}

void CameraResolutionFitter::SetSize(float size) const {
    if (auto* cam = object().GetComponent<engine::Camera>()) {
        cam->orthographicSize = size;
    }
}

}  // namespace game
