#pragma once

#include <string>

#include "core/Engine.h"
#include "shell/canvas/PanelLoading.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

namespace game {

class PanelHack;
class PanelLoadingStartGame;
class PopupNoInternet;

/// The root canvas: the spinner, the toast and the popups that every scene needs. It comes with the first scene, stays
/// to the end of the run, and keeps an eye on the network.
class CanvasAllScene : public engine::Component {
public:
    /// Null until the first scene has made it.
    static CanvasAllScene* Instance();

    Ref<PanelLoading> panelLoading;
    Ref<PanelLoadingStartGame> panelLoadingStartGame;  ///< May be empty.
    Ref<PopupNoInternet> popupNoInternet;
    Ref<engine::UiText> txtNoti;
    Ref<engine::UiImage> imgFullOverlay;  ///< Blocks touches under a full-screen ad; the ad wrappers switch it.
    Ref<PanelHack> panelHack;

    void Describe(engine::Fields& fields) override;

    /// Shows a toast for 2 s, in place of the one that is up.
    void ShowNoti(std::string str);

    /// A toast on any text. `callback` runs when it starts to shrink, or when another call cuts it short.
    void ShowTxtChange(engine::UiText& txt, std::string str, float timeShow, float timeDelay, Callback callback);

    void CheckInternet();

    /// Also holds the start-up bar until the popup closes.
    void ShowPopupNoInternet(bool isSendRequest = false);

    /// Opens the developer panel, in debug mode only.
    void ShowHack();

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    struct Shared {
        Ref<CanvasAllScene> instance;
        bool isReady = false;
    };

    void ReportLevelLoadFailure(int index);
    Routine IE_DelayText(Ref<engine::UiText> txt, std::string str, float timeShow, float timeDelay);

    engine::RoutineHandle IE_DELAY_TEXT;
    tween::Tween currentTween;
    Callback callbackShowText;
    double delayCheck = 0;
    double delayCheckTarget = 0.5;
};

}  // namespace game
