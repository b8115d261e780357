/*
 * Chooses the camera for a world and converts between its world and the screen. The conversions
 * share one transform, from screen to world, whose inverse serves the other way. Main keeps its
 * answer per world and searches again when that no longer holds, whereas Showing walks the created
 * components at each call.
 */
#include "engine/render/Camera.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Hierarchy.h"

namespace engine {
namespace {

const auto registered = ComponentType<Camera>("Camera");

/// Spares the search, since the main camera is asked for every frame.
struct LastMainCamera {
    Ref<Camera> camera;
};

bool IsMain(const Camera* camera) {
    return camera != nullptr && camera->enabled() && camera->object().activeInHierarchy() &&
           camera->object().tag == "MainCamera";
}

}  // namespace

Camera* Camera::Main() {
    Ref<Camera>& last = PerWorld<LastMainCamera>().camera;
    // The kept camera is checked at each call, so disabling or retagging it starts a new search.
    // While it passes, another camera that also qualifies does not replace it. A search that finds
    // none stores null, so the next call searches again.
    if (!IsMain(last.get())) {
        // By the tree and not by creation: a component may ask before the camera's turn to be created has come.
        const std::vector<Camera*> cameras = FindComponents<Camera>();
        const auto found = std::find_if(cameras.begin(), cameras.end(), [](const Camera* camera) {
            return camera->enabled() && camera->object().tag == "MainCamera";
        });
        last = found != cameras.end() ? *found : nullptr;
    }
    return last.get();
}

Camera* Camera::Showing() {
    Camera* showing = nullptr;
    for (Component* component : CurrentWorld().hierarchy().created()) {
        auto* camera = component->IsActiveAndEnabled() ? dynamic_cast<Camera*>(component) : nullptr;
        if (camera != nullptr && (showing == nullptr || camera->depth >= showing->depth)) {
            showing = camera;
        }
    }
    return showing;
}

void Camera::Describe(Fields& fields) {
    fields("orthographicSize", orthographicSize);
    fields("backgroundColor", backgroundColor);
    fields("depth", depth);
    fields("cullingMask", cullingMask);
    fields.Check(orthographicSize > 0, "orthographicSize must be above 0");
}

float Camera::aspect() {
    const Vec2 area = CurrentWorld().gameArea().size();
    return area.x / area.y;
}

Rect Camera::view() const { return ScreenToWorld().Bounds(CurrentWorld().gameArea()); }

Affine Camera::WorldToScreen() const { return ScreenToWorld().Inverse(); }

Affine Camera::ScreenToWorld() const {
    const Rect area = CurrentWorld().gameArea();
    // With a size of 9.6 and an area 960 pixels high, this is 19.2 / 960 = 0.02 units per pixel,
    // the same for both axes.
    const Vec2 unitsPerPixel(2 * orthographicSize / area.size().y);
    // The right-hand factor applies first: it moves the centre of the game area to zero, so that
    // this pixel lands on the camera's position and the view turns about it.
    return Affine::From(Vec2(transform().position()), transform().rotation(), unitsPerPixel) *
           Affine{.origin = -area.center()};
}

}  // namespace engine
