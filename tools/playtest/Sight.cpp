/*
 * Works out whether a player could see and touch an object, and at which point of the screen.
 * `WhyHidden` asks first whether the object is active, then takes one way for canvases and another
 * for the scene. Buttons and colliders must also receive a touch at their centre. Names go through
 * `Named`, and points through `CenterOf`. Nothing is kept between calls, so each answer holds for
 * the current state of the world.
 */
#include "playtest/Sight.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Hierarchy.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "playtest/Script.h"

namespace playtest {
namespace {

using engine::Object;
using engine::Vec2;
using Reason = std::optional<std::string>;

constexpr float LeastVisibleAlpha = 0.01F;

engine::Rect Screen() { return {Vec2(0), engine::CurrentWorld().screenSize()}; }

// Called only where the scene is concerned, so questions about canvas objects work without a
// camera.
const engine::Camera& View() {
    const engine::Camera* camera = engine::Camera::Showing();
    if (camera == nullptr) {
        throw Failure("expected a camera, found none switched on");
    }
    return *camera;
}

bool IsOnCanvas(const Object& object) { return object.GetComponent<engine::RectTransform>() != nullptr; }

bool IsDrawn(const engine::Graphic* graphic) {
    return engine::TheUi().EffectiveAlpha(*graphic) > LeastVisibleAlpha &&
           graphic->rectTransform().ScreenBounds().Overlaps(Screen());
}

bool IsRendered(const engine::Renderer* renderer) {
    return renderer->IsVisible() && renderer->bounds().Overlaps(View().view());
}

// The centre alone decides: an object whose edge is free but whose centre is covered counts as
// covered.
Reason WhyUntouchable(const Object& object) {
    const Vec2 center = CenterOf(object);
    if (!Screen().Contains(center)) {
        return "off screen";
    }
    const engine::Graphic* top = engine::TheUi().Raycast(center);
    // No graphic takes the touch here. For a scene object that means a free way; a canvas object
    // is itself passed over.
    if (top == nullptr) {
        return IsOnCanvas(object) ? Reason("taking no touches") : std::nullopt;
    }
    // The touch may land on a child, such as a button's label, and still belong to the object.
    return top->object().IsWithin(object) ? std::nullopt : Reason("covered by " + top->object().name);
}

Reason WhyHiddenOnCanvas(const Object& object) {
    // One drawn graphic among the object and its children is enough; with no graphic at all, the
    // object counts as hidden.
    if (std::ranges::none_of(object.GetComponentsInChildren<engine::Graphic>(), IsDrawn)) {
        return "transparent or off screen";
    }
    const auto* button = object.GetComponent<engine::Button>();
    // What is not a button needs only to be drawn, so a label may lie under something else.
    if (button == nullptr) {
        return std::nullopt;
    }
    return button->IsInteractable() ? WhyUntouchable(object) : "locked";
}

Reason WhyHiddenInScene(const Object& object) {
    const auto* collider = object.GetComponent<engine::Collider>();
    // Renderers that are switched off count here, so an object whose own picture is off is not
    // mistaken for a bare touch area.
    const auto renderers = object.GetComponentsInChildren<engine::Renderer>(engine::Among::All);
    const bool isTouchArea = collider != nullptr && renderers.empty();  // Laid over a picture that another draws.
    if (!isTouchArea && std::ranges::none_of(renderers, IsRendered)) {
        return "transparent or off screen";
    }
    if (collider == nullptr) {
        return std::nullopt;
    }
    return collider->IsActiveAndEnabled() ? WhyUntouchable(object) : "taking no touches";
}

const Object& Named(std::string_view name) {
    const std::vector<Object*> found = engine::CurrentWorld().hierarchy().FindAll(name);
    if (found.empty()) {
        throw Failure(fmt::format("expected an active object \"{}\", found none", name));
    }
    // If none is visible, the first one is given, so that the caller can still tell why it is
    // hidden.
    const auto visible = std::ranges::find_if(found, [](const Object* object) { return !WhyHidden(*object); });
    return visible != found.end() ? **visible : *found.front();
}

Vec2 ParseWorldPoint(const std::string& written) {
    const std::vector<std::string> parts = engine::text::Split(written, ',');
    const auto x = engine::text::Parse<float>(parts.front());
    const auto y = engine::text::Parse<float>(parts.back());
    // The count must be checked as well: for `3` both ends are the same part, and `1,2,3` would
    // read as 1 and 3. The sum is not finite if either number is infinite or NaN.
    if (parts.size() != 2 || !x || !y || !std::isfinite(*x + *y)) {
        throw Failure(fmt::format("expected x,y or @Name, found \"{}\"", written));
    }
    return {*x, *y};
}

}  // namespace

Reason WhyHidden(const Object& object) {
    if (!object.activeInHierarchy()) {
        return "switched off";
    }
    return IsOnCanvas(object) ? WhyHiddenOnCanvas(object) : WhyHiddenInScene(object);
}

Reason WhyHidden(std::string_view name) {
    const engine::Hierarchy& hierarchy = engine::CurrentWorld().hierarchy();
    // `Named` throws when no active object has the name, so that case is kept from it and answered
    // below.
    if (!hierarchy.FindAll(name).empty()) {
        return WhyHidden(Named(name));
    }
    return hierarchy.FindAll(name, engine::Among::All).empty() ? "missing" : "switched off";
}

Vec2 CenterOf(const Object& object) {
    if (const auto* rectangle = object.GetComponent<engine::RectTransform>()) {
        return rectangle->ScreenBounds().center();
    }
    const Vec2 position = object.transform().position();
    const auto* collider = object.GetComponent<engine::Collider>();
    // A collider can lie away from its object's position. With the object at 0,0 and bounds from
    // 2,2 to 4,4, the finger goes to 3,3.
    const bool isOffset = collider != nullptr && !collider->bounds().Contains(position);
    return View().WorldToScreenPoint(isOffset ? collider->bounds().center() : position);
}

std::vector<Vec2> TouchTargets() {
    std::vector<Vec2> targets;
    for (const engine::Component* component : engine::CurrentWorld().hierarchy().created()) {
        const bool takesTouches = dynamic_cast<const engine::Button*>(component) != nullptr ||
                                  dynamic_cast<const engine::Collider*>(component) != nullptr;
        // An object with two such components is listed twice.
        if (takesTouches && !WhyHidden(component->object())) {
            targets.push_back(CenterOf(component->object()));
        }
    }
    return targets;
}

std::vector<Vec2> SceneTargets() {
    std::vector<Vec2> targets;
    std::vector<engine::Collider*> colliders;
    engine::FindComponents(colliders);
    for (const engine::Collider* collider : colliders) {
        // Unlike `TouchTargets`, this does not ask `WhyHidden`, which would drop colliders under a
        // canvas.
        if (collider->IsActiveAndEnabled() && Screen().Contains(CenterOf(collider->object()))) {
            targets.push_back(CenterOf(collider->object()));
        }
    }
    return targets;
}

// Asks the canvases only: where no graphic takes the touch the answer is false, even over the
// object's collider.
bool LandsOn(Vec2 point, const Object& object) {
    const engine::Graphic* top = engine::TheUi().Raycast(point);
    return top != nullptr && top->object().IsWithin(object);
}

// A named object need not be visible, only have its centre on screen.
Vec2 Locate(const std::string& target) {
    const Vec2 point = target.starts_with('@') ? CenterOf(Named(std::string_view(target).substr(1)))
                                               : View().WorldToScreenPoint(ParseWorldPoint(target));
    if (!Screen().Contains(point)) {
        throw Failure(fmt::format("expected {} on screen, found it at pixel {:.0f},{:.0f}", target, point.x, point.y));
    }
    return point;
}

}  // namespace playtest
