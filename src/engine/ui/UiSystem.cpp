/*
 * Flattens the canvases' object trees into one list, sorted from back to front, which drawing, hit
 * tests and alpha queries share. Gather rebuilds that list at each call, so it reflects the
 * current scene but invalidates the previous result. In the Ui phase the finger is tested against
 * it and handed to the dispatcher.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/debug/DebugGui.h"
#include "engine/render/Compositor.h"
#include "engine/scene/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UiSystem::UiSystem() {
    PerWorld<Compositor>().OnDrawUi.Subscribe(*this, &UiSystem::Draw);
    // The test holds a Ref, so it answers false once this system is gone.
    TheInput().SetCoverTest([ui = Ref(this)](Vec2 point) { return ui && ui->IsCovered(point); });
}

Graphic* UiSystem::Raycast(Vec2 screenPoint) {
    const std::vector<Shown>& shown = Gather();
    // Searched from the back of the list, as the last drawn lies on top. Alpha plays no part: a
    // fully transparent graphic can still stop a touch.
    const auto hit = std::find_if(shown.rbegin(), shown.rend(),
                                  [screenPoint](const Shown& each) { return Stops(each, screenPoint); });
    return hit != shown.rend() ? hit->graphic : nullptr;
}

bool UiSystem::IsCovered(Vec2 screenPoint) {
    const DebugGui* debugGui = CurrentWorld().Find<DebugGui>();
    if (debugGui != nullptr && debugGui->Covers(screenPoint)) {
        return true;
    }
    // Whatever lies over a cover, the scene lies beneath it.
    return std::ranges::any_of(
        Gather(), [screenPoint](const Shown& each) { return each.state.covers && Stops(each, screenPoint); });
}

bool UiSystem::Stops(const Shown& shown, Vec2 screenPoint) {
    return shown.graphic->raycastTarget && shown.state.blocksRaycasts &&
           (!shown.state.clip || shown.state.clip->Contains(screenPoint)) &&
           shown.graphic->rectTransform().ContainsScreenPoint(screenPoint);
}

bool UiSystem::IsPointerOverUi() {
    // In a frame with a touch, the answer found before dispatch stands; otherwise the pointer's
    // position is tested afresh.
    return _touchFrame == Time().frameCount() ? _touchIsOverUi : Raycast(TheInput().pointerPosition()) != nullptr;
}

float UiSystem::EffectiveAlpha(const Graphic& graphic) {
    const std::vector<Shown>& shown = Gather();
    const auto found = std::ranges::find(shown, &graphic, &Shown::graphic);
    return found != shown.end() ? graphic.color.a * found->state.tint.a : 0;
}

void UiSystem::Draw(DrawList& list) {
    // A graphic's Draw must not call Raycast, EffectiveAlpha or anything else that gathers, since
    // that clears the list being walked.
    for (const Shown& each : Gather()) {
        const Color tint = each.graphic->color * each.state.tint;
        // A determinant of 0 means the graphic is squashed flat.
        if (tint.a > 0 && each.state.toScreen.Determinant() != 0) {
            list.PushClip(each.state.clip.value_or(list.screen()));
            Guarded([&] { each.graphic->Draw(list, each.state.toScreen, tint); });
            list.PopClip();
        }
    }
}

void UiSystem::Add(Canvas& canvas) {
    std::erase_if(_canvases, [](const Ref<Canvas>& each) { return !each; });
    _canvases.emplace_back(canvas);
}

void UiSystem::Run(Phase phase) {
    if (phase == Phase::Ui) {
        FollowFinger();
    } else if (phase == Phase::Layout) {
        OnLayout.Raise();
    }
}

const std::vector<UiSystem::Shown>& UiSystem::Gather() {
    _shown.clear();
    for (const Ref<Canvas>& canvas : _canvases) {
        if (canvas && canvas->IsActiveAndEnabled() && canvas->IsRoot()) {
            const Object* parent = canvas->object().parent();
            UiState state;
            // Starts from the parent, because GatherFrom applies the canvas's own transform
            // itself.
            state.toScreen = parent != nullptr ? parent->transform().LocalToWorld() : Affine{};
            GatherFrom(canvas->object(), state);
        }
    }
    // The sort is not stable, so place breaks ties: orders 0, 5, 0 at places 0, 1, 2 are drawn as
    // 0, 2, 1.
    std::ranges::sort(_shown, {}, [](const Shown& each) { return std::pair(each.state.sortingOrder, each.place); });
    return _shown;
}

// The state is passed by value, so what a branch changes reaches its descendants but not its
// siblings.
void UiSystem::GatherFrom(const Object& object, UiState state) {
    state.toScreen = state.toScreen * object.transform().LocalToParent();
    for (const auto& component : object.components()) {
        const auto* element = dynamic_cast<const UiElement*>(component.get());
        if (element != nullptr && element->IsActiveAndEnabled()) {
            element->Affect(state);
        } else if (element != nullptr && dynamic_cast<const Canvas*>(element) != nullptr) {
            // A canvas that is off hides its whole subtree; any other element that is off merely
            // has no effect.
            return;
        }
    }
    // A second pass, so each graphic gets the effects of all its object's components, whatever
    // their order.
    for (const auto& component : object.components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic != nullptr && graphic->IsActiveAndEnabled()) {
            _shown.push_back({graphic, state, _shown.size()});
        }
    }
    for (const auto& child : object.children()) {
        // Testing the child's own switch is enough, as the walk never descends through an inactive
        // parent.
        if (child->activeSelf()) {
            GatherFrom(*child, state);
        }
    }
}

void UiSystem::FollowFinger() {
    const std::optional<Touch> touch = TheInput().screenTouch();
    if (!touch) {
        return;
    }
    const DebugGui* debugGui = CurrentWorld().Find<DebugGui>();
    const bool covered = debugGui != nullptr && debugGui->Covers(touch->position);
    const Graphic* touched = covered ? nullptr : Raycast(touch->position);
    _touchFrame = Time().frameCount();
    // Must be stored before Dispatch, whose handlers may close the very graphic that was touched.
    _touchIsOverUi = covered || touched != nullptr;
    _pointer.Dispatch(*touch, touched != nullptr ? &touched->object() : nullptr);
}

}  // namespace engine
