/*
 * Shows and hides a UI object, either at once or with an animation. `Show` and `Hide` both go
 * through `OnOffUI`, which toggles the object directly or, with `IsVisual`, lets `Animate` fade
 * the background and scale or move the visual. When hiding, the object stays active until the
 * animation completes, and `IsShow` holds the latest wish meanwhile.
 */
#include "shell/hud/UIBase.h"

#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "shell/canvas/CanvasAllScene.h"

namespace game {
namespace {

const auto registered =
    engine::ComponentType<UIBase>("UIBase").Method("Show", &UIBase::Show).Method("Hide", &UIBase::Hide);

}  // namespace

CanvasAllScene* UIBase::canvasAllScene() { return CanvasAllScene::Instance(); }

void UIBase::Describe(engine::Fields& fields) {
    fields("IsVisual", IsVisual);
    fields("objVisual", objVisual);
    fields("isScale", isScale);
    fields("isLocalMoveX", isLocalMoveX);
    fields("isLocalMoveY", isLocalMoveY);
    fields("duration", duration);
    fields("valFrom", valFrom);
    fields("valTo", valTo);
    fields("easeOn", easeOn);
    fields("easeOff", easeOff);
    fields("imgPanel", imgPanel);
    fields("valFade", valFade);
}

void UIBase::Show() {
    // A negative `valFade` means that no alpha was given, so the background's own is taken. This
    // must happen before the first animated hide, which fades that alpha to 0.
    if (const engine::UiImage* background = ImgPanel(); background != nullptr && valFade < 0) {
        valFade = background->color.a;
    }
    OnOffUI(true);
    if (const CanvasAllScene* canvas = canvasAllScene()) {
        canvas->txtNoti->object().SetActive(false);
    }
}

void UIBase::Hide() { OnOffUI(false); }

void UIBase::OnOffUI(bool isOn) {
    IsShow = isOn;
    if (!IsVisual) {
        object().SetActive(isOn);
    } else if (isOn) {
        object().SetActive(true);
        Animate(valFade, valFrom, valTo, easeOn);
    } else if (const tween::Tween hiding = Animate(0, valTo, valFrom, easeOff)) {
        // It may have been asked back in the meantime.
        hiding.OnComplete(*this, [this] { object().SetActive(IsShow); });
    } else {
        // Nothing was animated, so no completion would come to switch the object off.
        object().SetActive(false);
    }
}

void UIBase::OnShow() { transform().SetLocalScale(Vec3(1, 1, 0)); }

void UIBase::OnHide() { transform().SetLocalScale(0); }

engine::UiImage* UIBase::ImgPanel() {
    if (!imgPanel) {
        imgPanel = object().GetComponent<engine::UiImage>();
    }
    return imgPanel.get();
}

// Starts every animation that is enabled and returns the last one, or an empty tween if there was
// none. All of them run for `duration`, so the end of the last one stands for the end of all.
tween::Tween UIBase::Animate(float alpha, float from, float to, Ease ease) {
    tween::Tween last;
    if (engine::UiImage* background = ImgPanel()) {
        last = tween::Fade(*background, alpha, duration);
    }
    if (!objVisual) {
        return last;
    }
    engine::Transform& visual = objVisual->transform();
    if (isScale) {
        // The visual jumps to `from` first, so a show that interrupts a hide starts over rather
        // than going on from where it was.
        visual.SetLocalScale(from);
        last = tween::Scale(visual, to, duration).Ease(ease);
    }
    if (isLocalMoveY) {
        visual.SetLocalPosition(Vec2(visual.localPosition().x, from));
        last = tween::LocalMoveY(visual, to, duration).Ease(ease);
    }
    if (isLocalMoveX) {
        visual.SetLocalPosition(Vec2(from, visual.localPosition().y));
        last = tween::LocalMoveX(visual, to, duration).Ease(ease);
    }
    return last;
}

}  // namespace game
