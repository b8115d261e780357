/*
 * Runs the screen between two levels as one coroutine and handles the events that lead to it. A
 * win calls the level manager, or the story when the current index is 0; `ShowAndLoad` then picks
 * the scenery set and starts `Routine`. That coroutine drives the cover canvas, the plant progress
 * and the Next button, and waits on flags that callbacks set: `_nextPressed`, `_rateDismissed` and
 * `isPassCondition`. `onComplete` is called only after the cover has faded in, so the swap of
 * levels happens behind it. `_isTransitioning` keeps a second transition from starting meanwhile.
 */
#include "shell/between/PanelLoadingLevel.h"

#include "core/config/RemoteConfig.h"
#include "core/data/LevelDataSO.h"
#include "core/levels/LevelManager.h"
#include "engine/scene/DeferredContent.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSkeleton.h"
#include "minigames/story/StoryManager.h"
#include "services/ads/ActionHelper.h"
#include "services/ads/AdsConfig.h"
#include "services/ads/InterWinLevelTracker.h"
#include "services/project/KeepObject.h"
#include "shell/between/FlowerProgressManager.h"
#include "shell/rating/PanelRate.h"
#include "shell/rating/RatePopupController.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<PanelLoadingLevel>("PanelLoadingLevel")
                            .Method("OnFlowerNextPressed", &PanelLoadingLevel::OnFlowerNextPressed);

constexpr int StorySceneAfterFirstLevel = 2;

/// Shows one of two things that take the same place, and puts the other away.
void ShowInsteadOf(engine::Object* shown, engine::Object* other) {
    // The other goes first, even when there is nothing to show. If both are the same object it
    // stays on.
    if (other != nullptr && other != shown) {
        other->SetActive(false);
    }
    if (shown != nullptr && !shown->activeSelf()) {
        shown->SetActive(true);
    }
}

engine::Object* ObjectOf(engine::UiSkeleton* plant) { return plant != nullptr ? &plant->object() : nullptr; }

void SetBlocking(engine::CanvasGroup& group, bool blocks) {
    group.interactable = blocks;
    group.blocksRaycasts = blocks;
}

}  // namespace

void PanelLoadingLevel::Describe(engine::Fields& fields) {
    fields("contain", contain);
    fields("flowerSkeleton", flowerSkeleton);
    fields("newContain", newContain);
    fields("newFlowerSkeleton", newFlowerSkeleton);
    fields("blackBG", blackBG);
    fields("stateOj", stateOj);
    fields("_globalFadeCanvas", _globalFadeCanvas);
    fields("_fadeInDuration", _fadeInDuration);
    fields("_fadeOutDuration", _fadeOutDuration);
    fields("_flowerProgress", _flowerProgress);
    fields("_flowerNextButton", _flowerNextButton);
    fields("_nextButtonShowDelay", _nextButtonShowDelay);
    fields("_nextButtonDelay", _nextButtonDelay);
    fields("_nextButtonFadeDuration", _nextButtonFadeDuration);
    fields("_panelRate", _panelRate);
    fields.Check(!_globalFadeCanvas || !_globalFadeCanvas->object().IsWithin(object()),
                 "_globalFadeCanvas lies below the screen, which is scaled to nothing");
}

bool PanelLoadingLevel::UsesNewStory() const {
    // A choice pinned in `_newSetOfTransition` wins over the configuration. With neither a pin nor
    // a configuration the answer is false, which selects `contain` and `flowerSkeleton`.
    const RemoteConfig* remote = RemoteConfig::Existing();
    return _newSetOfTransition.value_or(remote != nullptr && remote->allConfigData.IsStoryNew);
}

engine::Object* PanelLoadingLevel::Contain() const { return UsesNewStory() ? newContain.get() : contain.get(); }

engine::UiSkeleton* PanelLoadingLevel::FlowerSkeleton() const {
    return UsesNewStory() ? newFlowerSkeleton.get() : flowerSkeleton.get();
}

int PanelLoadingLevel::CurrentLevelIndex() const {
    const LevelManager* levels = LevelManager::Registered();
    // 0 means the first level and also "no level manager". Callers treat both alike: no scenery is
    // prepared ahead and no interstitial is asked for.
    return levels != nullptr ? levels->CurrentLevelIndex() : 0;
}

void PanelLoadingLevel::OnCreated() {
    Singleton::OnCreated();
    if (blackBG) {
        blackBG->SetActive(true);
    }
    if (_flowerProgress) {
        _flowerProgress->SetTransformScale(Vec3(0));
    }
    if (_globalFadeCanvas) {
        // The cover starts clear and lets touches through, so it does not block the level being
        // played.
        _globalFadeCanvas->alpha = 0;
        SetBlocking(*_globalFadeCanvas, false);
    }
    if (_flowerNextButton) {
        _flowerNextButton->object().SetActive(false);
        _flowerNextButton->onClick.Subscribe(*this, [this] { OnFlowerNextPressed(); });
    }
    // The screen is hidden by scale and its object is not deactivated. `Routine` sets the scale to
    // 1 to show it and back to 0 once the level load has been started.
    transform().SetLocalScale(0);
    if (stateOj) {
        stateOj->SetActive(false);
    }
}

void PanelLoadingLevel::OnEnabled() {
    Listen(GameEventBus::OnGameStateChanged(), &PanelLoadingLevel::HandleGameStateChanged);
    Listen(GameEventBus::OnLevelLoaded(), &PanelLoadingLevel::PrepareScenery);
}

void PanelLoadingLevel::PrepareScenery(const LevelRef& /*level*/) {
    if (engine::Object* shown = Contain(); shown != nullptr && CurrentLevelIndex() != 0) {
        engine::DeferredContent::PrepareAll(*shown);
    }
}

engine::Routine PanelLoadingLevel::PutSceneryInPlace() {
    const Ref<engine::Object> shown = Contain();
    if (!shown) {
        co_return;
    }
    // Asked for again although `PrepareScenery` may have done it: the configuration may have
    // chosen the other set since the level was loaded.
    engine::DeferredContent::PrepareAll(*shown);
    // `shown` lives in this coroutine's frame, so the reference holds for the whole wait. If the
    // object is destroyed meanwhile, the wait ends and nothing is filled.
    const auto sceneryIn = [&shown] { return !shown || engine::DeferredContent::AllReady(*shown); };
    co_await engine::Until(sceneryIn);
    try {
        if (shown) {
            engine::DeferredContent::FillAll(*shown);
        }
    } catch (const engine::ContentError& error) {
        Log::Error("[PanelLoading] {}", error.what());
    }
}

void PanelLoadingLevel::HandleGameStateChanged(GameState state) {
    if (state != GameState::Win) {
        return;
    }
    if (LevelManager* levels = LevelManager::Registered(); levels != nullptr && levels->CurrentLevelIndex() != 0) {
        // Recorded before the level manager is called, because that call leads to `ShowAndLoad`,
        // whose routine logs the value.
        _pendingLevelID = levels->CurrentLevelIndex();
        Log::Info("[PanelLoading] _pendingLevelID set = {}", _pendingLevelID);
        levels->GoToNextLevel();
    } else if (StoryManager* story = StoryManager::Registered()) {
        story->TransitionToStory(StorySceneAfterFirstLevel);
    }
}

void PanelLoadingLevel::ShowAndLoad(float /*overrideDuration*/, Callback onComplete, bool hasCondition) {
    // Cleared before `onComplete` can run, not beside the wait in `Routine`. A load that ends at
    // once may then set the flag without it being wiped afterwards.
    if (hasCondition) {
        isPassCondition = false;
    }
    if (_isTransitioning) {
        return;
    }
    _activeRoutine.Stop();
    SwitchOnTheSetInUse();
    _activeRoutine = StartRoutine(Routine(std::move(onComplete), hasCondition));
}

// The story variant may change with any fetch of the configuration, so the set shown before is put away.
void PanelLoadingLevel::SwitchOnTheSetInUse() {
    // The old pin must go first, or `UsesNewStory` would return it instead of reading the
    // configuration. The fresh answer is then pinned, so `Contain` and `FlowerSkeleton` agree
    // until the transition ends.
    _newSetOfTransition.reset();
    const bool useNew = UsesNewStory();
    _newSetOfTransition = useNew;
    ShowInsteadOf(Contain(), useNew ? contain.get() : newContain.get());
    ShowInsteadOf(ObjectOf(FlowerSkeleton()), ObjectOf(useNew ? flowerSkeleton.get() : newFlowerSkeleton.get()));
}

engine::Routine PanelLoadingLevel::Routine(Callback onComplete, bool hasCondition) {
    _rateDismissed = false;
    _isTransitioning = true;
    _nextPressed = false;
    if (KeepObject* keep = KeepObject::Instance()) {
        keep->HideAllBannerMrec();
    }
    const LevelManager* levels = LevelManager::Registered();
    const LevelDataSO* level = levels != nullptr ? levels->CurrentLevel().get() : nullptr;
    Log::Info("[PanelLoading] Routine START — _pendingLevelID={}, CurrentLevelIndex={}, CurrentLevel.levelID={}",
              _pendingLevelID, levels != nullptr ? std::to_string(levels->CurrentLevelIndex()) : "",
              level != nullptr ? std::to_string(level->levelID) : "");
    // The cover turns opaque in one step before the screen gets its full scale. Scenery and plant
    // are set up behind it, and the fade from 1 to 0 below then reveals them.
    if (_globalFadeCanvas) {
        _globalFadeCanvas->object().SetActive(true);
        _globalFadeCanvas->alpha = 1;
        _globalFadeCanvas->blocksRaycasts = true;
    }
    transform().SetLocalScale(1);
    if (stateOj) {
        stateOj->SetActive(true);
    }
    if (_flowerProgress) {
        _flowerProgress->ResetUI();
        const int levelID = CurrentLevelIndex();
        Log::Info("[PanelLoading] PrepareUI với levelID={}", levelID);
        _flowerProgress->PrepareUI(levelID);
        _flowerProgress->SetTransformScale(Vec3(1));
    }
    co_await PutSceneryInPlace();
    co_await FadeRoutine(1, 0, _fadeOutDuration);

    if (!_flowerProgress) {
        Log::Warning("[PanelLoadingLevel] _flowerProgress chưa được gán!");
        co_await engine::Seconds(2);
        if (_panelRate && RatePopupController::ShouldShow(CurrentLevelIndex())) {
            OpenRatePanel();
        }
        co_await ShowNextButtonRoutine(0);
    } else {
        // Shared with the plant, whose progress may outlive this routine.
        const auto flowerFlag = std::make_shared<bool>(false);
        const bool& flowerDone = *flowerFlag;
        const int levelID = CurrentLevelIndex();
        Log::Info("[PanelLoading] ShowProgress với levelID={}", levelID);
        const bool last = _flowerProgress->IsLastBudOfTheme(levelID);
        _flowerProgress->ShowProgress(levelID, object(), [flowerFlag] { *flowerFlag = true; });
        const bool shouldShowRate = _panelRate && RatePopupController::ShouldShow(CurrentLevelIndex());
        // An ordinary bud lets the player move on before the growth has ended: the button comes
        // after `_nextButtonShowDelay`, and either the growth or a press ends the wait. The last
        // bud of a theme is played to its end before the rating panel or the button appears.
        if (!last) {
            if (shouldShowRate) {
                // Not awaited, so it runs beside the button's routine with the same delay. With
                // the defaults the panel opens after about 1 s, while the button starts to fade in
                // and takes presses at about 1.5 s.
                StartRoutine(ShowRatePanelAfterDelay(_nextButtonShowDelay));
            }
            co_await ShowNextButtonRoutine(_nextButtonShowDelay);
            co_await engine::Until([this, &flowerDone] { return flowerDone || _nextPressed; });
        } else {
            co_await engine::Until([&flowerDone] { return flowerDone; });
            if (shouldShowRate) {
                OpenRatePanel();
            }
            co_await ShowNextButtonRoutine(_nextButtonDelay);
        }
    }

    if (!_nextPressed) {
        co_await engine::Until([this] { return _rateDismissed || _nextPressed; });
    }
    co_await engine::Until([this] { return _nextPressed; });

    if (_flowerProgress) {
        _flowerProgress->SetTransformScale(Vec3(0));
    }
    // Named for the cover: `_fadeInDuration` is the time it takes to close over the screen,
    // `_fadeOutDuration` the time to clear again.
    co_await FadeRoutine(0, 1, _fadeInDuration);
    if (_flowerProgress) {
        _flowerProgress->ResetUI();
    }
    _pendingLevelID = -1;
    // The cover is opaque here and stays so through the wait for `isPassCondition`, so neither the
    // shrinking screen nor the level being loaded is seen.
    Call(onComplete);
    transform().SetLocalScale(0);
    if (stateOj) {
        stateOj->SetActive(false);
    }
    if (hasCondition) {
        co_await engine::Until([this] { return isPassCondition; });
    }
    co_await FadeRoutine(1, 0, _fadeOutDuration);
    _isTransitioning = false;
    // Unpinned last, so later calls follow the configuration again, as when the next loaded level
    // prepares its scenery.
    _newSetOfTransition.reset();
}

// `_panelRate` must be set; `Routine` checks it before it opens the panel or starts the delayed
// opening. The callback holds a `Ref` and does nothing if the screen is gone by the time the panel
// closes.
void PanelLoadingLevel::OpenRatePanel() {
    _rateDismissed = false;
    _panelRate->ShowPanel([self = Ref(this)] {
        if (self) {
            self->_rateDismissed = true;
        }
    });
}

void PanelLoadingLevel::OnFlowerNextPressed() {
    // Hidden at once, so a second press cannot ask for another interstitial while the first is
    // pending.
    _flowerNextButton->object().SetActive(false);
    const int index = CurrentLevelIndex();
    if (LevelManager::Registered() == nullptr || index == 0) {
        _nextPressed = true;
        return;
    }
    // Ignores whether an ad was shown: the transition must go on either way.
    const auto pressed = [self = Ref(this)](bool /*shown*/) {
        if (self) {
            self->_nextPressed = true;
        }
    };
    const RemoteConfig* remote = RemoteConfig::Existing();
    const bool pacedByLevels =
        !ActionHelper::IsNativeDisabled() && remote != nullptr && remote->allConfigData.IsInterWinByLevel;
    if (!pacedByLevels) {
        ActionHelper::ShowInter(pressed, LocationRemoteInter::Win);
        return;
    }
    AdsConfig* timers = AdsConfig::Existing();
    // When the level count decides, a win without an ad restarts the timer and moves on directly.
    // A win with one readies the timer first, and the tracker is told only if the ad really
    // appeared, so a failed ad is not counted.
    if (!InterWinLevelTracker::ShouldShowInterOnWin(index)) {
        if (timers != nullptr) {
            timers->ResetInterTimer();
        }
        _nextPressed = true;
        return;
    }
    if (timers != nullptr) {
        timers->ForceReadyInter();
    }
    ActionHelper::ShowInter(
        [pressed](bool shown) {
            if (shown) {
                InterWinLevelTracker::ConfirmInterShown();
            }
            pressed(shown);
        },
        LocationRemoteInter::Win);
}

engine::Routine PanelLoadingLevel::FadeRoutine(float from, float to, float duration) {
    if (!_globalFadeCanvas) {
        co_return;
    }
    _globalFadeCanvas->object().SetActive(true);
    _globalFadeCanvas->blocksRaycasts = true;
    _globalFadeCanvas->alpha = from;
    // Alpha follows elapsed time, not frames: from 1 to 0 over 0.6 s, at 0.15 s it is 1 + 0.25 *
    // (0 - 1) = 0.75. A duration of 0 skips the loop, and with it the division, and goes straight
    // to `to`.
    for (float t = 0; t < duration;) {
        t += Time().deltaTime();
        _globalFadeCanvas->alpha = from + engine::Clamp01(t / duration) * (to - from);
        co_await engine::NextFrame();
    }
    _globalFadeCanvas->alpha = to;
    // Touches are let through only once the cover is fully clear. After a fade to 1 it goes on
    // blocking them while the level loads.
    if (to <= 0) {
        _globalFadeCanvas->blocksRaycasts = false;
    }
}

engine::Routine PanelLoadingLevel::ShowNextButtonRoutine(float delay) {
    if (!_flowerNextButton) {
        co_return;
    }
    const Ref<engine::CanvasGroup> group = _flowerNextButton->object().GetOrAddComponent<engine::CanvasGroup>();
    // The button is made invisible and deaf to touches before it is activated, so it neither
    // flashes up nor takes a press during the delay. It accepts presses only when the fade is
    // complete.
    group->alpha = 0;
    SetBlocking(*group, false);
    _flowerNextButton->object().SetActive(true);
    if (delay > 0) {
        co_await engine::Seconds(delay);
    }
    // The group is tested again after each frame, since the button may be destroyed while this
    // routine waits.
    for (float t = 0; t < _nextButtonFadeDuration && group;) {
        t += Time().deltaTime();
        group->alpha = engine::Clamp01(t / _nextButtonFadeDuration);
        co_await engine::NextFrame();
    }
    if (group) {
        group->alpha = 1;
        SetBlocking(*group, true);
    }
}

engine::Routine PanelLoadingLevel::ShowRatePanelAfterDelay(float delay) {
    if (delay > 0) {
        co_await engine::Seconds(delay);
    }
    OpenRatePanel();
}

}  // namespace game
