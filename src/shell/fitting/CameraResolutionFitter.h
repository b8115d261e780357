#pragma once

#include <string>
#include <vector>

#include "core/Engine.h"
#include "engine/render/Camera.h"

namespace game {

/// A camera size for the screens of one shape.
struct AspectOverride {
    std::string deviceName;
    float aspect = 0;
    float orthographicSize = 0;

    void Describe(engine::Fields& fields);
};

/// Sizes the camera on its object for the screen's shape, also after a resize, and holds it at the base size while a
/// story scene plays.
class CameraResolutionFitter : public engine::Component {
public:
    float baseOrthographicSize = 9.58F;
    float baseWidth = 9;
    float baseHeight = 16;
    float ipadSize = 9.93F;  ///< At 3:4 and wider.
    std::vector<AspectOverride> aspectOverrides{{"Z Fold 2 (Màn ngoài 9:25)", 0.36F, 14.3F},
                                                {"Z Fold 2 (Màn trong 18:22.5)", 0.8F, 14.3F}};
    float currentAspectDebug = 0;
    std::string deviceNameToSave = "New Device";
    float targetSizeToSave = 14.3F;

    void Describe(engine::Fields& fields) override;

    void AdjustCameraSize();

    /// Adds an override for this screen, unless it has one.
    void SaveCurrentAspect();

protected:
    void OnFirstFrame() override;

private:
    void OnStoryStarted();
    void OnStoryEnded();
    [[nodiscard]] const AspectOverride* OverrideFor(float aspect) const;
    /// The rows' sizes, each fading into the rule's away from its own shapes.
    [[nodiscard]] float SizeFor(float aspect) const;
    /// From the reference shape alone: the portrait width on tall screens, a blend towards the tablet size on wide.
    [[nodiscard]] float RuleSizeFor(float aspect) const;
    void SetSize(float size) const;

    bool _isStoryMode = false;
};

}  // namespace game
