/*
 * Derives a canvas scale from the screen and reference sizes. Canvas asks for it through ScaleFor,
 * and a changed match makes the canvas fit itself again.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

const auto registered = ComponentType<CanvasScaler>("CanvasScaler");

}  // namespace

void CanvasScaler::Describe(Fields& fields) {
    fields("referenceSize", _referenceSize);
    fields("match", _match);
    fields("expand", _expand);
    fields.Check(_referenceSize.x > 0 && _referenceSize.y > 0, "the reference size must be above 0");
}

void CanvasScaler::SetMatch(float match) {
    if (std::exchange(_match, match) != match) {
        FitCanvas();
    }
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    // At least one pixel a side keeps the scale above 0. For 2160 by 1920 on a 1080 by 1920
    // reference the ratios are 2 and 1: match 0 gives 2, match 0.5 about 1.41, and expand 1.
    const Vec2 ratio = glm::max(screenSize, Vec2(1)) / _referenceSize;
    // A geometric mean, so that twice the width and half the height cancel out.
    return _expand ? std::min(ratio.x, ratio.y) : std::pow(ratio.x, 1 - _match) * std::pow(ratio.y, _match);
}

void CanvasScaler::FitCanvas() {
    if (auto* canvas = object().GetComponent<Canvas>()) {
        canvas->FitScreen();
    }
}

}  // namespace engine
