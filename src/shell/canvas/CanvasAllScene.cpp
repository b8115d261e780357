/*
 * Keeps one root canvas alive across scenes, polls the network at a fixed interval and runs the
 * timed texts. When the device is offline, the poll opens the no-internet popup and halts the
 * start-up bar until that popup closes. The toast and the texts of other screens go through the
 * same routine, with one routine handle, one tween and one pending callback between them, so a new
 * text always ends the wait of the one before.
 */
#include "shell/canvas/CanvasAllScene.h"

#include "core/levels/LevelManager.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "services/project/KeepObject.h"
#include "shell/canvas/PopupNoInternet.h"
#include "shell/dev/PanelHack.h"
#include "shell/startup/PanelLoadingStartGame.h"

namespace game {
namespace {

const auto registered =
    engine::ComponentType<CanvasAllScene>("CanvasAllScene").Method("ShowHack", &CanvasAllScene::ShowHack);

constexpr float ToastSeconds = 2;
constexpr float PopSeconds = 0.3F;
constexpr float PopStartScale = 0.5F;

}  // namespace

CanvasAllScene* CanvasAllScene::Instance() { return PerWorld<Shared>().instance.get(); }

void CanvasAllScene::Describe(engine::Fields& fields) {
    fields.Required("panelLoading", panelLoading);
    fields("panelLoadingStartGame", panelLoadingStartGame);
    fields.Required("popupNoInternet", popupNoInternet);
    fields.Required("txtNoti", txtNoti);
    fields.Required("imgFullOverlay", imgFullOverlay);
    fields("panelHack", panelHack);
    fields("delayCheckTarget", delayCheckTarget);
}

void CanvasAllScene::OnCreated() {
    auto& shared = PerWorld<Shared>();
    // The flag is set by the first canvas and never cleared here, so a copy that comes with a
    // later scene destroys itself before it can replace the instance or subscribe.
    if (std::exchange(shared.isReady, true)) {
        object().Destroy();
        return;
    }
    shared.instance = this;
    object().KeepAcrossScenes();
    LevelManager::OnLevelLoadFailed().Subscribe(*this, &CanvasAllScene::ReportLevelLoadFailure);
}

void CanvasAllScene::OnUpdate() {
    delayCheck += Time().deltaTime();
    if (engine::HasReached(delayCheck, delayCheckTarget)) {
        delayCheck = 0;
        CheckInternet();
    }
}

void CanvasAllScene::CheckInternet() {
    if (!PopupNoInternet::HasInternet()) {
        ShowPopupNoInternet(false);
    }
}

void CanvasAllScene::ShowPopupNoInternet(bool /*isSendRequest*/) {
    // While the device stays offline this runs again at each poll. The popup drops the repeats, so
    // the callback of the first request is the one that counts.
    if (panelLoadingStartGame) {
        panelLoadingStartGame->StopLoadingProgress();
    }
    panelLoading->Hide();
    popupNoInternet->ShowPopup([startUp = panelLoadingStartGame] {
        // The start-up panel may have gone or been switched off while the popup was open, so its
        // bar resumes only if it is still in use.
        if (startUp && startUp->IsActiveAndEnabled()) {
            startUp->StartLoadingProgress();
        }
    });
}

void CanvasAllScene::ShowHack() {
    const KeepObject* root = KeepObject::Instance();
    if (panelHack && root != nullptr && root->IsDebugEnabled()) {
        panelHack->ShowPanel();
    }
}

void CanvasAllScene::ReportLevelLoadFailure(int index) {
    // The index counts from zero and players count from one: index 4 reads "Level 5".
    const std::string message = fmt::format("Level {} could not be loaded.", index + 1);
    if (panelLoadingStartGame && panelLoadingStartGame->IsActiveAndEnabled()) {
        panelLoadingStartGame->ShowFailure(message + "\nYour progress is safe.");
    } else {
        ShowNoti(message);
    }
}

void CanvasAllScene::ShowNoti(std::string str) {
    IE_DELAY_TEXT.Stop();
    tween::Kill(txtNoti->transform());  // The end of a shrink would switch the new toast off.
    IE_DELAY_TEXT = StartRoutine(IE_DelayText(txtNoti, std::move(str), ToastSeconds, 0));
}

void CanvasAllScene::ShowTxtChange(engine::UiText& txt, std::string str, float timeShow, float timeDelay,
                                   Callback callback) {
    if (IE_DELAY_TEXT) {
        // The text being cut short still owes its callback. It is taken out of the field before it
        // runs, so it cannot run twice.
        Call(std::exchange(callbackShowText, nullptr));
        IE_DELAY_TEXT.Stop();
    }
    callbackShowText = std::move(callback);
    currentTween.Kill();
    IE_DELAY_TEXT = StartRoutine(IE_DelayText(txt, std::move(str), timeShow, timeDelay));
}

Routine CanvasAllScene::IE_DelayText(Ref<engine::UiText> txt, std::string str, float timeShow, float timeDelay) {
    // With the toast's values, no delay and 2 s, the text pops up within the first 0.3 s, begins
    // to shrink at 2 s and is switched off at about 2.3 s. The text may be destroyed during either
    // wait, hence the check after each.
    co_await engine::Seconds(timeDelay);
    if (!txt) {
        co_return;
    }
    txt->object().SetActive(true);
    txt->text = std::move(str);
    txt->transform().SetLocalScale(PopStartScale);
    currentTween = tween::Scale(txt->transform(), 1, PopSeconds).Ease(Ease::OutBack);

    co_await engine::Seconds(timeShow);
    if (!txt) {
        co_return;
    }
    txt->transform().SetLocalScale(1);
    currentTween = tween::Scale(txt->transform(), 0, PopSeconds).Ease(Ease::InBack);
    currentTween.OnComplete(*txt, [txt] { txt->object().SetActive(false); });
    // Last, so that a callback which asks for the next text finds the shrink there to stop.
    Call(std::exchange(callbackShowText, nullptr));
}

}  // namespace game
