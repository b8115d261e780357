/*
 * Drives the HUD from the game's event bus: `OnCreated` collapses the panels and subscribes, and
 * from then on state changes, level loads, code checks and settings events decide what is shown.
 * Panels and popups move by scale tweens, while the check button's feedback and the bar's entrance
 * run as routines whose old run is stopped before a new one starts. Work on the bottom bar goes
 * through `BottomInGameLayout_P`, so the same code serves both bars. Item counts reach their
 * labels and icons through the inventory's own events, joined in the first frame.
 */
#include "shell/hud/UIManager.h"

#include "core/config/RemoteConfig.h"
#include "core/events/GameEventBus.h"
#include "core/levels/LevelManager.h"
#include "engine/base/Text.h"
#include "services/ads/ActionHelper.h"
#include "services/ads/AdsConfig.h"
#include "services/project/KeepObject.h"
#include "shell/hud/ItemInventoryManager.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<UIManager>("UIManager")
                            .Method("OnSettingsButtonPressed", &UIManager::OnSettingsButtonPressed)
                            .Method("OnSettingsClosePressed", &UIManager::OnSettingsClosePressed);

constexpr float PanelHideShare = 0.7F;
constexpr float PopupStartScale = 0.75F;
constexpr float CheckBounceScale = 1.2F;

// Running tweens are killed first, or one still under way would write its own scale over this one.
void SetScaleAtOnce(engine::Transform& transform, float scale) {
    tween::Kill(transform);
    transform.SetLocalScale(scale);
}

void SetPanelScale(float scale, std::initializer_list<Ref<engine::Object>> panels) {
    for (const Ref<engine::Object>& panel : panels) {
        if (panel) {
            panel->SetActive(true);
            panel->transform().SetLocalScale(scale);
        }
    }
}

// The local position is where the pivot lies, so a new pivot needs a matching shift: 200 wide,
// going from pivot 0 to 0.5, moves x by 200 * 0.5 = 100. The place is worked out before
// `SetPivot`, while the old pivot can still be read.
void SetPivotWithoutMoving(engine::RectTransform& rect, Vec2 pivot) {
    const Vec2 place = Vec2(rect.transform().localPosition()) + rect.size() * (pivot - rect.pivot());
    rect.SetPivot(pivot);
    rect.transform().SetLocalPosition(place);
}

// An unset sprite leaves the present picture in place instead of blanking the image.
void SetSprite(const Ref<engine::UiImage>& image, const engine::SpriteRef& sprite) {
    if (image && sprite) {
        image->sprite = sprite;
    }
}

// A count of 3 shows "x3"; at 0 the label is switched off, so its "x0" is not seen.
void ShowCount(const Ref<engine::UiText>& label, int count) {
    if (label) {
        label->text = fmt::format("x{}", count);
        label->object().SetActive(count > 0);
    }
}

// True only when nothing is in stock and the native route is closed, by its own switch or by
// `ActionHelper`. No inventory counts as no stock. With 0 items the answer is false while the
// route is on and native is not disabled, and true once either changes; with 1 item it is false in
// both cases.
bool NeedsRewardedAd(int (ItemInventoryManager::*count)() const, bool nativeRoute) {
    const ItemInventoryManager* items = ItemInventoryManager::Instance();
    const bool hasItem = items != nullptr && (items->*count)() > 0;
    return !hasItem && (!nativeRoute || ActionHelper::IsNativeDisabled());
}

void HideMediumRectangle() {
    if (KeepObject* keep = KeepObject::Instance()) {
        keep->HideAllBannerMrec();
    }
}

}  // namespace

BottomInGameLayout* UIManager::LiveBar() {
    UIManager* hud = Registered();
    return hud != nullptr ? &hud->BottomInGameLayout_P() : nullptr;
}

void UIManager::Describe(engine::Fields& fields) {
    fields("loadingPanel", _loadingPanel);
    fields("ingamePanel", _ingamePanel);
    fields("winPanel", _winPanel);
    fields("settingsPopup", _settingsPopup);
    fields("settingsButton", _settingsButton);
    fields("hintPopup", _hintPopup);
    fields("levelText", _levelText);
    // Both bars are required because `BottomInGameLayout_P` dereferences them without a check. The
    // panels, the settings button and the level label may be unset and are tested where they are
    // used.
    fields.Required("bottomInGameLayout", _bottomInGameLayout);
    fields.Required("bottomInGameLayoutZv", _bottomInGameLayoutZv);
    fields("characterZvSprites", _characterZvSprites);
    fields("fadeInGameCG", _fadeInGameCG);
    fields("checkBounceDuration", _checkBounceDuration);
    fields("checkShrinkDuration", _checkShrinkDuration);
    fields("feedbackHoldDuration", _feedbackHoldDuration);
    fields("panelDuration", _panelDuration);
    _entrance.Describe(fields);
}

BottomInGameLayout& UIManager::BottomInGameLayout_P() {
    const bool marketing = KeepObject::Project().setDataMKT;
    BottomInGameLayout& live = marketing ? *_bottomInGameLayoutZv : *_bottomInGameLayout;
    (marketing ? _bottomInGameLayout : _bottomInGameLayoutZv)->object().SetActive(false);
    live.object().SetActive(true);
    return live;
}

engine::SpriteRef UIManager::GetZvCharacterSprite(std::string_view character) const {
    const auto found = std::ranges::find_if(_characterZvSprites, [character](const engine::SpriteRef& sprite) {
        // Entries left empty in the list are passed over, not asked for their name.
        return sprite && engine::text::EqualsIgnoreCase(sprite->name(), character);
    });
    return found != _characterZvSprites.end() ? *found : nullptr;
}

// The root appears at full size at once and only its first child grows, from 0.75 to 1 with a
// slight overshoot. A popup without children just appears. Listeners hear of the opening when the
// root is already on, before the card starts to move.
void UIManager::ShowPopup(engine::Object* popup) const {
    if (popup == nullptr) {
        return;
    }
    popup->SetActive(true);
    // `OnCreated` leaves the settings popup's own scale at 0; without this line its card would
    // grow inside an invisible parent.
    popup->transform().SetLocalScale(1);
    GameEventBus::FirePopupOpened();
    if (!popup->children().empty()) {
        engine::Transform& card = popup->children().front()->transform();
        SetScaleAtOnce(card, PopupStartScale);
        tween::Scale(card, 1, _panelDuration).Ease(Ease::OutBack);
    }
}

// Closing is not animated. The card's opening tween is killed, so a popup closed halfway does not
// go on growing, and the scale of 0 is replaced by the start scale at the next `ShowPopup`. The
// closed event fires even if the popup was already off.
void UIManager::HidePopup(engine::Object* popup) {
    if (popup == nullptr) {
        return;
    }
    if (!popup->children().empty()) {
        SetScaleAtOnce(popup->children().front()->transform(), 0);
    }
    popup->SetActive(false);
    GameEventBus::FirePopupClosed();
}

// NOLINTBEGIN(readability-convert-member-functions-to-static): buttons are bound to them.
void UIManager::OnSettingsButtonPressed() { GameEventBus::FireSettingsOpened(); }

// Like the opening, this only announces the wish. The popup itself moves in the handlers of the
// two events, so another sender of them gets the same result.
void UIManager::OnSettingsClosePressed() { GameEventBus::FireSettingsClosed(); }
// NOLINTEND(readability-convert-member-functions-to-static)

void UIManager::OnCreated() {
    Singleton::OnCreated();
    // Whatever state the scene was saved in, these five start switched on at scale 0.
    SetPanelScale(0, {_loadingPanel, _ingamePanel, _winPanel, _settingsPopup, _hintPopup});
    _entrance.HideEntranceAlphasImmediate(BottomInGameLayout_P());
    ApplyHintIcon();
    ApplySearchIcon();

    GameEventBus::OnGameStateChanged().Subscribe(*this, &UIManager::HandleStateChanged);
    GameEventBus::OnLevelLoaded().Subscribe(*this, [this](const LevelRef& /*level*/) { HandleLevelLoaded(); });
    GameEventBus::OnCodeValidated().Subscribe(*this, &UIManager::HandleCodeValidated);
    GameEventBus::OnSettingsOpened().Subscribe(*this, &UIManager::HandleSettingsOpened);
    GameEventBus::OnSettingsClosed().Subscribe(*this, &UIManager::HandleSettingsClosed);
    GameEventBus::OnGameResumed().Subscribe(*this, &UIManager::HandleGameResumed);
}

void UIManager::OnFirstFrame() {
    ShowPanel(_loadingPanel.get(), Pace::Animated);
    // The inventory has to exist by now, as there is no later attempt to subscribe. The present
    // counts are pushed once by hand, so the labels are right without waiting for a change.
    if (ItemInventoryManager* items = ItemInventoryManager::Instance()) {
        items->OnHintCountChanged.Subscribe(*this, &UIManager::UpdateHintCountUI);
        items->OnSearchCountChanged.Subscribe(*this, &UIManager::UpdateSearchCountUI);
        UpdateHintCountUI(items->HintCount());
        UpdateSearchCountUI(items->SearchCount());
    }
}

// The resume flag is read and cleared only when Playing arrives; the short circuit leaves it alone
// for other states. So after the settings open, the next Playing clears it and starts nothing, and
// the one after that begins a level.
void UIManager::HandleStateChanged(GameState state) {
    if (state == GameState::Loading) {
        ShowPanel(_loadingPanel.get(), Pace::Animated);
    } else if (state == GameState::Playing && !std::exchange(_isResuming, false)) {
        BeginLevel();
    }
}

void UIManager::HandleLevelLoaded() {
    if (const LevelManager* levels = LevelManager::Instance(); levels != nullptr && _levelText) {
        // The index counts from 0: index 4 reads "Level 5".
        _levelText->text = fmt::format("Level {}", levels->CurrentLevelIndex() + 1);
    }
    ApplyHintIcon();
    ApplySearchIcon();
    // A right code leaves the check button shrunk to 0 and the settings shut; both are undone here
    // for the new level.
    ResetCheckButton();
    SetSettingsReachable(true);
}

void UIManager::HandleCodeValidated(bool correct) {
    // Feedback from an earlier check must not live on, or its shrink could come after the hold and
    // hide a button that was just reset.
    _checkButtonRoutine.Stop();
    const BottomInGameLayout& bar = BottomInGameLayout_P();
    if (!correct) {
        ResetCheckButton();
        return;
    }
    SetSettingsReachable(false);
    if (bar.checkButtonImage) {
        SetSprite(bar.checkButtonImage, bar.spriteCheck);
        _checkButtonRoutine = StartRoutine(CorrectCheckButtonRoutine(bar.checkButtonImage));
    }
}

void UIManager::SetSettingsReachable(bool reachable) const {
    if (_settingsButton) {
        _settingsButton->interactable = reachable;
    }
}

void UIManager::HandleSettingsOpened() {
    ShowPopup(_settingsPopup.get());
    // Coming back from the settings must not run `BeginLevel`, which would replay the panels and
    // the entrance in the middle of a level.
    _isResuming = true;
    if (KeepObject* keep = KeepObject::Instance()) {
        keep->ShowBannerMrec({}, LocationMrec::Setting);
    }
}

void UIManager::HandleSettingsClosed() {
    HidePopup(_settingsPopup.get());
    HideMediumRectangle();
}

void UIManager::HandleGameResumed() {
    if (!IsIngamePanelActive()) {
        ShowPanel(_ingamePanel.get(), Pace::Animated);
    }
    // An entrance cut by the pause is not played on; the bar goes to its final state. Without a
    // cached layout that is left to a routine, which takes the entrance's handle so that a new
    // level can stop it.
    _entranceRoutine.Stop();
    if (_entrance.layoutCached()) {
        _entrance.SnapEntranceToFinal(BottomInGameLayout_P());
    } else {
        _entranceRoutine = StartRoutine(_entrance.SnapAfterLayoutCoroutine(BottomInGameLayout_P()));
    }
}

void UIManager::BeginLevel() {
    HidePanel(_loadingPanel.get(), Pace::Animated);
    ShowPanel(_ingamePanel.get(), Pace::Animated);
    HidePanel(_winPanel.get(), Pace::Instant);
    ResetCheckButton();

    ActionHelper::ShowBanner();
    AdsConfig::Instance().SetAdPlaying(true, "BANNER");
    HideMediumRectangle();

    // After an earlier level the bar stands fully shown, so it is hidden before the entrance
    // plays. The old routine has to stop before that, or it could reveal again what was just
    // hidden.
    _entranceRoutine.Stop();
    _entrance.HideEntranceAlphasImmediate(BottomInGameLayout_P());
    _entranceRoutine = StartRoutine(_entrance.PlayEntranceCoroutine(BottomInGameLayout_P()));
}

// An animated call starts from 0 whatever the present scale, so calling it for a panel already
// shown replays the pop.
void UIManager::ShowPanel(engine::Object* panel, Pace pace) const {
    if (panel == nullptr) {
        return;
    }
    panel->SetActive(true);
    SetScaleAtOnce(panel->transform(), pace == Pace::Instant ? 1 : 0);
    if (pace == Pace::Animated) {
        tween::Scale(panel->transform(), 1, _panelDuration).Ease(Ease::OutBack);
    }
}

void UIManager::HidePanel(engine::Object* panel, Pace pace) const {
    if (panel == nullptr) {
        return;
    }
    if (pace == Pace::Instant) {
        SetScaleAtOnce(panel->transform(), 0);
    } else {
        tween::Kill(panel->transform());
        // Shrinks from the present scale, so a panel caught halfway does not jump. By default it
        // takes 0.35 * 0.7 = 0.245 seconds, less than an arriving panel needs to grow.
        tween::Scale(panel->transform(), 0, _panelDuration * PanelHideShare).Ease(Ease::InBack);
    }
}

// The routine stops before the scale is set, since its pending shrink would undo the reset. The
// pivot stays centred, so the next run of the routine shifts the button by nothing.
void UIManager::ResetCheckButton() {
    _checkButtonRoutine.Stop();
    const BottomInGameLayout& bar = BottomInGameLayout_P();
    if (bar.checkButtonImage) {
        SetScaleAtOnce(bar.checkButtonImage->transform(), 1);
        SetSprite(bar.checkButtonImage, bar.spriteCheck);
    }
}

// The image is taken by value, as the coroutine outlives its caller. A centred pivot makes the
// button swell in place. Hold and bounce start together: by default it grows for 0.2 seconds,
// stands at 1.2 until 0.5, and is gone at 0.85. A hold shorter than the bounce would start the
// shrink while the bounce still runs.
Routine UIManager::CorrectCheckButtonRoutine(Ref<engine::UiImage> image) const {
    SetPivotWithoutMoving(image->rectTransform(), Vec2(0.5F));
    tween::Kill(image->transform());
    tween::Scale(image->transform(), CheckBounceScale, _checkBounceDuration).Ease(Ease::OutBack);
    co_await engine::Seconds(_feedbackHoldDuration);
    tween::Scale(image->transform(), 0, _checkShrinkDuration).Ease(Ease::InBack);
}

// The label takes the count from the event, but the icon reads the inventory itself, so the new
// count must be stored before it is reported.
void UIManager::UpdateHintCountUI(int count) {
    ShowCount(BottomInGameLayout_P().hintCountText, count);
    ApplyHintIcon();
}

void UIManager::UpdateSearchCountUI(int count) {
    ShowCount(BottomInGameLayout_P().searchCountText, count);
    ApplySearchIcon();
}

// Stock and remote switch are read afresh at each call; a switch that changes in between shows at
// the next level load or change of count.
void UIManager::ApplyHintIcon() {
    const BottomInGameLayout& bar = BottomInGameLayout_P();
    const bool rewarded = NeedsRewardedAd(&ItemInventoryManager::HintCount, RemoteConfig::Values().IsNativeHint);
    SetSprite(bar.hintButtonIconImage, rewarded ? bar.hintButtonVNIcon : bar.hintButtonNonVNIcon);
}

void UIManager::ApplySearchIcon() {
    const BottomInGameLayout& bar = BottomInGameLayout_P();
    const bool rewarded = NeedsRewardedAd(&ItemInventoryManager::SearchCount, RemoteConfig::Values().IsNativeSearch);
    SetSprite(bar.searchButtonIconImage, rewarded ? bar.searchButtonVNIcon : bar.searchButtonNonVNIcon);
}

}  // namespace game
