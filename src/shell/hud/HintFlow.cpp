/*
 * Runs a hint from the button press to the popup, and pulses the button while the player is idle.
 * A press pays with an item or starts an ad routine, and both ways end in `GrantHint`, which fires
 * the hint event. `HandleHintRequested` answers that event by filling and showing the popup.
 * Separately, a loaded level or player input restarts the idle wait, whose end starts the pulse.
 * The three routine handles keep the ad, the wait and the pulse from running twice.
 */
#include "shell/hud/HintFlow.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "core/config/RemoteConfig.h"
#include "core/data/LevelDataSO.h"
#include "core/levels/LevelManager.h"
#include "core/state/GameManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "gameplay/help/HelpAds.h"
#include "minigames/MiniGameController.h"
#include "services/ads/ActionHelper.h"
#include "services/ads/QP_Interface.h"
#include "shell/hud/ItemInventoryManager.h"
#include "shell/hud/UIManager.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<HintFlow>("HintFlow")
                            .Method("OnHintButtonPressed", &HintFlow::OnHintButtonPressed)
                            .Method("OnHintCloseButtonPressed", &HintFlow::OnHintCloseButtonPressed);

constexpr std::string_view ResourceName = "Hint";
constexpr float SettleSeconds = 0.15F;

void GrantHint() {
    RecordHelpSpent(ResourceName);
    GameEventBus::FireHintRequested();
}

// A hint from an ad is booked as earned and then at once as spent, so the two records balance.
void GrantHintForAd() {
    RecordHelpEarned(ResourceName);
    GrantHint();
}

// The picture for the current step, or the level's single one if it has no list. The step is
// clamped to the list: with 3 pictures, step 5 gives the last, at index 2. Without a minigame the
// first is used.
engine::SpriteRef HintPicture(const LevelDataSO& level) {
    if (level.hintSprites.empty()) {
        return level.hintSprite;
    }
    const auto* miniGame = engine::FindComponent<MiniGameController>();
    const int step = miniGame != nullptr ? miniGame->CurrentStepIndex() : 0;
    return level.hintSprites[std::clamp(step, 0, static_cast<int>(level.hintSprites.size()) - 1)];
}

engine::Transform* HintButtonTransform() {
    const BottomInGameLayout* bar = UIManager::LiveBar();
    return bar != nullptr && bar->hintButtonRect ? &bar->hintButtonRect->transform() : nullptr;
}

void ScaleTo(engine::Transform& button, float scale, float seconds, Ease ease) {
    // Ends any earlier scaling, which would otherwise compete with the new one for the same
    // button.
    tween::Kill(button);
    tween::Scale(button, scale, seconds).Ease(ease);
}

}  // namespace

void HintFlow::Describe(engine::Fields& fields) {
    fields("hintImage", _hintImage);
    fields("hintLoadingOverlay", _hintLoadingOverlay);
    fields("hintPopup", _hintPopup);
    fields("hintPulseIdleDelay", _hintPulseIdleDelay);
    fields("hintPulseScale", _hintPulseScale);
    fields("hintPulseDuration", _hintPulseDuration);
    fields("hintPulseBurstCount", _hintPulseBurstCount);
    fields("hintPulseBurstInterval", _hintPulseBurstInterval);
}

void HintFlow::OnCreated() {
    // Read once here; `UsesNativeAd` relies on this value, while it asks for the other two
    // conditions at each press.
    _isVietnam = !ActionHelper::IsNotVietnam();
    GameEventBus::OnHintRequested().Subscribe(*this, &HintFlow::HandleHintRequested);
    GameEventBus::OnLevelLoaded().Subscribe(*this, [this](const LevelRef& /*data*/) { ResetHintIdleTimer(); });
    GameEventBus::OnPlayerInputActivity().Subscribe(*this, &HintFlow::ResetHintIdleTimer);
}

void HintFlow::OnHintButtonPressed() {
    // While an ad routine is running, further presses do nothing, so one wait can't lead to two
    // ads or two hints.
    if (_hintAdCoroutine) {
        return;
    }
    StopHintPulse();
    // `TryUseHint` has already taken the item when it returns true, so the hint must be granted
    // here.
    if (ItemInventoryManager* items = ItemInventoryManager::Instance(); items != nullptr && items->TryUseHint()) {
        GrantHint();
    } else if (UsesNativeAd()) {
        _hintAdCoroutine = StartRoutine(ShowHintNativeCoroutine());
    } else {
        _hintAdCoroutine = StartRoutine(ShowHintRewardedCoroutine());
    }
}

bool HintFlow::UsesNativeAd() const {
    return !_isVietnam && RemoteConfig::Values().IsNativeHint && !ActionHelper::IsNativeDisabled();
}

Routine HintFlow::ShowHintNativeCoroutine() {
    return ShowNativeAdForHelp({.failureToast = "Load ad's fail please try later!",
                                .hidesRectangles = true,
                                .onClosed = GrantHintForAd,
                                .onUnavailable = nullptr});
}

// Shows a rewarded ad and grants the hint only if the answer is true. The overlay and
// `IsShowingAd` are set before the request and cleared after either answer.
Routine HintFlow::ShowHintRewardedCoroutine() {
    SetLoadingOverlay(true);
    QP_Interface::Instance().IsShowingAd = true;

    const auto earned = std::make_shared<std::optional<bool>>();  // The answer may outlive this routine.
    QP_Interface::Instance().ShowReward("", [earned](bool result) { *earned = result; });
    // Waits for an answer of any kind: false also fills the optional, so a refused reward ends the
    // wait too.
    co_await engine::Until([&earned] { return earned->has_value(); });
    co_await engine::NextFrame();

    QP_Interface::Instance().IsShowingAd = false;
    SetLoadingOverlay(false);
    if (earned->value_or(false)) {
        GrantHintForAd();
    }
}

void HintFlow::SetLoadingOverlay(bool shown) {
    if (_hintLoadingOverlay) {
        _hintLoadingOverlay->SetActive(shown);
    }
}

// Runs for every hint request on the event hub, whoever fired it. If there is no picture for the
// level, the image keeps the one it had, and the popup is still shown.
void HintFlow::HandleHintRequested() {
    const LevelManager* levels = LevelManager::Instance();
    const LevelRef level = levels != nullptr ? levels->CurrentLevel() : nullptr;
    if (engine::SpriteRef picture = level ? HintPicture(*level) : nullptr; picture && _hintImage) {
        _hintImage->sprite = std::move(picture);
    }
    if (UIManager* hud = UIManager::Instance()) {
        hud->ShowPopup(_hintPopup.get());
    }
}

void HintFlow::OnHintCloseButtonPressed() {
    UIManager::HidePopup(_hintPopup.get());
    // Only a paused game is resumed, so closing the popup leaves any other state as it is.
    if (GameManager* game = GameManager::Instance(); game != nullptr && game->CurrentState() == GameState::Paused) {
        game->ChangeState(GameState::Playing);
    }
}

void HintFlow::ResetHintIdleTimer() {
    StopHintPulse();
    _hintIdleRoutine.Stop();
    // Outside the in-game panel no new wait is started, and the button stays at rest until the
    // next reset.
    if (const UIManager* hud = UIManager::Registered(); hud != nullptr && hud->IsIngamePanelActive()) {
        _hintIdleRoutine = StartRoutine(HintIdleTimerCoroutine());
    }
}

Routine HintFlow::HintIdleTimerCoroutine() {
    co_await engine::Seconds(_hintPulseIdleDelay);
    StartHintPulse();
}

void HintFlow::StartHintPulse() {
    // A pulse that is already running is kept.
    if (engine::Transform* button = HintButtonTransform(); button != nullptr && !_hintPulseRoutine) {
        _hintPulseRoutine = StartRoutine(HintPulseCoroutine(button));
    }
}

// Pulses in bursts until `StopHintPulse` ends it. With the default values a pulse takes 2 × 0.45 =
// 0.9 seconds, so a burst of 3 lasts 2.7 seconds and a new one begins every 4.7.
Routine HintFlow::HintPulseCoroutine(Ref<engine::Transform> button) {
    while (true) {
        for (int pulse = 0; pulse < _hintPulseBurstCount; ++pulse) {
            ScaleTo(*button, _hintPulseScale, _hintPulseDuration, Ease::OutSine);
            co_await engine::Seconds(_hintPulseDuration);
            ScaleTo(*button, 1, _hintPulseDuration, Ease::InSine);
            co_await engine::Seconds(_hintPulseDuration);
        }
        co_await engine::Seconds(_hintPulseBurstInterval);
    }
}

void HintFlow::StopHintPulse() {
    // The routine has to stop first, or it could start another scaling after the button was told
    // to settle. The button may be anywhere between 1 and the pulse scale here.
    _hintPulseRoutine.Stop();
    if (engine::Transform* button = HintButtonTransform()) {
        ScaleTo(*button, 1, SettleSeconds, Ease::OutSine);
    }
}

}  // namespace game
