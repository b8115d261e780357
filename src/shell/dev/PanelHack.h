#pragma once

#include "engine/ui/PointerHandlers.h"
#include "shell/hud/UIBase.h"

namespace engine {
class Button;
class Canvas;
class RectTransform;
}  // namespace engine

namespace game {

/// The tester's panel, which can be dragged about: it shows each ad format on demand, flips the saved debug flags and
/// wipes the saved data. Only `CanvasAllScene::ShowHack` opens it.
class PanelHack : public UIBase, public engine::DragHandler {
public:
    [[nodiscard]] static int LevelCurrent();
    static void SetLevelCurrent(int level);

    void Describe(engine::Fields& fields) override;

    /// Opens at once, and leaves the toast up.
    void ShowPanel();

    void OnDrag(const engine::PointerEvent& eventData) override;

    // For the panel's buttons, whose click events in the scene name these methods.
    // NOLINTBEGIN(bugprone-reserved-identifier)
    void _OnClickExit();
    void _OnClickWin() {}
    void _OnClickLose() { SoundClickButton(); }
    void _OnClickBackHome() { SoundClickButton(); }
    void _OnClickOnOffUI();
    void _OnClickOnOffBG();
    void _OnClickHint();
    void _OnClickDebug();
    void _OnClickReload();
    void _OnClickShowMediationDebugger();
    void _OnClickShowAdInspector();
    void _OnClickShowInter();
    void _OnClickShowInterNative();
    void _OnClickShowNativeNative();
    void _OnClickShowReward();
    void _OnClickShowBanner();
    void _OnClickShowAoa();
    void _OnClickShowMrec();
    void _OnClickHideMrec();
    void _OnClickClear();
    // NOLINTEND(bugprone-reserved-identifier)

private:
    void Init();
    void CreateAdInspectorButton();

    Ref<engine::Button> btnDebug;
    Ref<engine::Button> btnOnOffUI;
    Ref<engine::Button> btnOnOffBG;
    Ref<engine::RectTransform> rectTransform;
    Ref<engine::Canvas> canvas;
    bool _adInspectorBtnCreated = false;
};

}  // namespace game
