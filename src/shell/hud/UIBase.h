#pragma once

#include "core/Engine.h"

namespace engine {
class UiImage;
}

namespace game {

class CanvasAllScene;

/// Base of the self-contained popups. One shows and hides at once, or with a fade of its background while a child
/// scales or slides.
class UIBase : public engine::Component {
public:
    static CanvasAllScene* canvasAllScene();

    bool IsShow = false;  ///< What was last asked for; the popup may still be moving.

    void Describe(engine::Fields& fields) override;

    /// Also takes down the toast.
    virtual void Show();
    virtual void Hide();
    void OnOffUI(bool isOn);

    // These set the object's own scale and leave it switched as it is.
    void OnShow();
    void OnHide();

    /// The background: the authored image, else the one on this object, else null.
    engine::UiImage* ImgPanel();

protected:
    // Hooks for sounds; the popups have none of their own.
    void SoundClickButton() {}
    void SoundShowPopup() {}

    bool IsVisual = false;  ///< Whether showing and hiding are animated.
    Ref<engine::Object> objVisual;
    bool isScale = false;
    bool isLocalMoveX = false;
    bool isLocalMoveY = false;
    float duration = 0.4F;
    float valFrom = 0;  ///< Each motion's value while hidden: a uniform scale or a local coordinate.
    float valTo = 1;
    Ease easeOn = Ease::OutQuad;
    Ease easeOff = Ease::OutQuad;
    Ref<engine::UiImage> imgPanel;
    float valFade = -1;  ///< The background's alpha when shown; below 0 until the first `Show` has noted it.

private:
    /// Starts the fade and the motions, and answers the last of them. All take the same time.
    tween::Tween Animate(float alpha, float from, float to, Ease ease);
};

}  // namespace game
