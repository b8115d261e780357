/*
 * Opens a blocking popup when asked, and closes it once the device is online, either through a
 * waiting routine or through a button. Opening and closing each set the state first, then tell the
 * event bus; the caller's callback comes last, after the closing event. While it is open, a return
 * to the app also retries an unfinished remote configuration fetch.
 */
#include "shell/canvas/PopupNoInternet.h"

#include "core/config/RemoteConfig.h"
#include "core/events/GameEventBus.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "platform/device/Device.h"
#include "platform/device/JavaBridge.h"
#include "shell/canvas/CanvasAllScene.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<PopupNoInternet>("PopupNoInternet")
                            .Method("OnClickExit", &PopupNoInternet::OnClickExit)
                            .Method("OnClickConnect", &PopupNoInternet::OnClickConnect);

constexpr int AboveEveryCanvas = 9999;

}  // namespace

bool PopupNoInternet::HasInternet() { return platform::Device::Current().IsOnline(); }

CanvasAllScene* PopupNoInternet::canvasAllScene() { return CanvasAllScene::Instance(); }

bool PopupNoInternet::IsShowing() {
    const CanvasAllScene* canvas = canvasAllScene();
    return canvas != nullptr && canvas->popupNoInternet && canvas->popupNoInternet->IsShow;
}

void PopupNoInternet::Describe(engine::Fields& fields) {
    fields.Required("canvasGroup", canvasGroup);
    fields("popupContent", popupContent);
}

void PopupNoInternet::OnCreated() {
    auto& canvas = object().GetOrAddComponent<engine::Canvas>();
    // Sorts apart from the parent canvas, so that the high order below takes effect.
    canvas.overrideSorting = true;
    canvas.sortingOrder = AboveEveryCanvas;
}

void PopupNoInternet::ShowPopup(Callback callback) {
    if (IsShow) {
        return;
    }
    _callback = std::move(callback);
    // Set before the event, so a listener that asks IsShowing() already gets true.
    IsShow = true;
    GameEventBus::FireNoInternetShown();

    object().SetActive(true);
    canvasGroup->alpha = 1;
    canvasGroup->interactable = true;
    canvasGroup->blocksRaycasts = true;
    if (popupContent) {
        popupContent->SetLocalScale(1);
    }
    // Closes the popup without a tap once the network is back.
    StartRoutine(WaitHasInternet([this] { HidePopup(); }));
}

void PopupNoInternet::HidePopup() {
    // The waiting routine and a button can both ask to close; the later one finds the object off
    // and does nothing, so the event and the callback are not repeated.
    if (!object().activeSelf()) {
        return;
    }
    IsShow = false;
    object().SetActive(false);
    // Emptied before anything outside runs: a listener or the callback may open the popup again,
    // and its new callback must not be lost.
    const Callback callback = std::exchange(_callback, nullptr);
    GameEventBus::FireNoInternetHidden();
    Call(callback);
}

void PopupNoInternet::OnClickExit() {
    if (HasInternet()) {
        HidePopup();
    }
}

void PopupNoInternet::OnClickConnect() {
    if (HasInternet()) {
        HidePopup();
    } else {
        OpenNetworkSettings();
    }
}

void PopupNoInternet::OpenNetworkSettings() {
    // A failure to open the settings screen is logged and goes no further, so the popup stays
    // usable.
    try {
        const auto& java = platform::JavaBridge::Current();
        java.CurrentActivity()->Call("startActivity",
                                     java.New("android.content.Intent", std::string("android.settings.WIFI_SETTINGS")));
    } catch (const std::exception& failure) {
        Log::Warning("[PopupNoInternet] Cannot open Android settings: {}", failure.what());
    }
}

Routine PopupNoInternet::WaitHasInternet(Callback callback) {
    co_await engine::Until(&HasInternet);
    Call(callback);
}

void PopupNoInternet::OnAppStateChanged(AppState state) {
    if (RemoteConfig& config = RemoteConfig::Instance(); state == AppState::Foreground && !config.isFetchDone) {
        config.CheckRemoteConfigValues();
    }
}

}  // namespace game
