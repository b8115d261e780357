#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Scales the canvas of its object with the screen, so that it can be laid out once, for a reference size.
class CanvasScaler : public Component {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] Vec2 referenceSize() const { return _referenceSize; }

    /// 0 keeps the reference width, 1 the reference height.
    [[nodiscard]] float match() const { return _match; }
    void SetMatch(float match);

    /// Screen pixels to a canvas unit.
    [[nodiscard]] float ScaleFor(Vec2 screenSize) const;

protected:
    void OnCreated() override { FitCanvas(); }

private:
    void FitCanvas();

    Vec2 _referenceSize{1080, 1920};
    float _match = 0;
    bool _expand = false;  ///< Ignores the match, and keeps the whole reference size on the screen.
};

}  // namespace engine
