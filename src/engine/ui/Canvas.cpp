/*
 * Fits an outermost canvas to the screen and gives its graphics their sorting order. Fitting
 * happens on creation, on enabling and on each resize, and does nothing for inner canvases. Those
 * take their scale from the outermost one.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

const auto registered = ComponentType<Canvas>("Canvas");

}  // namespace

void Canvas::Describe(Fields& fields) {
    fields("sortingOrder", sortingOrder);
    fields("overrideSorting", overrideSorting);
    fields("coversReservedBottom", coversReservedBottom);
}

void Canvas::Affect(UiState& state) const {
    // An inner canvas without the override leaves the inherited order and clip alone. One that
    // sorts for itself also escapes the masks above it.
    if (overrideSorting || IsRoot()) {
        state.sortingOrder = sortingOrder;
        state.clip.reset();
    }
}

float Canvas::scaleFactor() const {
    const Canvas& outermost = root();
    const auto* scaler = outermost.object().GetComponent<CanvasScaler>();
    return scaler != nullptr ? scaler->ScaleFor(outermost.Covered().size()) : 1;
}

Rect Canvas::Covered() const {
    World& world = CurrentWorld();
    return coversReservedBottom ? Rect{Vec2(0), world.screenSize()} : world.gameArea();
}

void Canvas::FitScreen() {
    if (!IsRoot()) {
        return;
    }
    const Rect covered = Covered();
    const float scale = scaleFactor();
    // The size is in canvas units: 540 by 960 pixels at a scale of 0.5 make 1080 by 1920 units,
    // which the local scale brings back to pixels.
    rectTransform().SetSize(covered.size() / scale);
    transform().SetLocalScale(scale);
    // The transform stands at the pivot, so a pivot of (0.5, 0.5) puts it in the middle of the
    // covered area.
    transform().SetPosition(covered.min + covered.size() * rectTransform().pivot());
}

void Canvas::ForceLayout() { TheUi().OnLayout.Raise(); }

void Canvas::OnCreated() {
    UiElement::OnCreated();
    TheUi().Add(*this);
    CurrentWorld().OnResized.Subscribe(*this, &Canvas::FitScreen);
    FitScreen();
}

void Canvas::OnEnabled() { FitScreen(); }

const Canvas& Canvas::root() const {
    // Starts at the parent, so that the search cannot end at this canvas itself.
    const Object* parent = object().parent();
    const Canvas* outer = parent != nullptr ? parent->GetComponentInParent<Canvas>() : nullptr;
    return outer != nullptr ? outer->root() : *this;
}

}  // namespace engine
