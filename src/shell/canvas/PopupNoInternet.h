#pragma once

#include "core/Engine.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class CanvasAllScene;

/// Covers everything and pauses the game while the device is offline. It closes by itself when the network is back.
class PopupNoInternet : public engine::Component {
public:
    static bool HasInternet();
    static CanvasAllScene* canvasAllScene();

    /// Whether the root canvas's popup is open.
    static bool IsShowing();

    bool IsShow = false;

    void Describe(engine::Fields& fields) override;

    /// `callback` runs when the popup closes. A request while it is open is dropped, with its callback.
    void ShowPopup(Callback callback);
    void HidePopup();

    void OnClickExit();
    void OnClickConnect();
    static void OpenNetworkSettings();

    // Hooks for sounds; the popup has none.
    void SoundShowPopup() {}
    void SoundClickButton() {}

protected:
    void OnCreated() override;

    /// Heard only while the popup is open, as its object is off otherwise.
    void OnAppPause(bool paused) override { OnAppStateChanged(paused ? AppState::Background : AppState::Foreground); }

private:
    enum class AppState { Background, Foreground };

    static void OnAppStateChanged(AppState state);
    static Routine WaitHasInternet(Callback callback);

    Ref<engine::CanvasGroup> canvasGroup;
    Ref<engine::Transform> popupContent;
    Callback _callback;
};

}  // namespace game
