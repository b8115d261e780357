/*
 * Takes the app from its first frame to the main scene behind a loading bar. OnFirstFrame starts
 * loading the scene with its activation held back, then IE_Bootstrap goes through the internet
 * check, the remote configuration and the choice of ad slot before it starts the bar. IE_Loading
 * runs the bar frame by frame; the consent step and the ad slot hold it by clearing
 * `isContinueLoading` and let it go through a Resumer callback. Once the bar is full and the scene
 * loaded, HandOver waits for the scene's content and hides the panel.
 */
#include "shell/startup/PanelLoadingStartGame.h"

#include "core/config/RemoteConfig.h"
#include "core/data/LevelDatabaseSO.h"
#include "core/events/GameEventBus.h"
#include "core/levels/LevelPreloadCache.h"
#include "core/levels/SavedProgress.h"
#include "core/save/VariableSystem.h"
#include "engine/net/Ping.h"
#include "engine/routine/WaitAtMost.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "gameplay/spawning/LevelSpawner.h"
#include "minigames/story/StoryManager.h"
#include "platform/device/Device.h"
#include "services/ads/ActionHelper.h"
#include "services/ads/QP_Interface.h"
#include "services/analytics/FirebaseEventParameter.h"
#include "services/project/KeepObject.h"
#include "shell/canvas/CanvasAllScene.h"
#include "shell/canvas/PopupNoInternet.h"
#include "shell/startup/SdkKeyLog.h"

namespace game {
namespace {

using engine::HasReached;

const auto registered = engine::ComponentType<PanelLoadingStartGame>("PanelLoadingStartGame");

constexpr const char* LoadingPlacement = "app_open";
constexpr std::array LoadingTexts{"Loading.", "Loading..", "Loading..."};

constexpr float EditorTimeLoading = 2;
constexpr float EditorTimeShowAoa = 1;
constexpr double DotSeconds = 0.2;
constexpr double PingSeconds = 2;
constexpr int FrozenSeconds = 15;
constexpr double MainSceneSeconds = 10;

// Shares of the bar, and shares a second.
constexpr float MaxProgressBeforeScene = 0.95F;
// Just under the first native checkpoint at 0.5, so the sequence is running and its cap set before
// the bar gets there.
constexpr float NativeTriggerProgress = 0.49F;
// At this speed a full bar takes at least 1 / 1.2, about 0.83 s, however far ahead its target is.
constexpr float BarSpeed = 1.2F;
constexpr float BarSpeedBeforeATT = 0.3F;

/// How far short of the consent step the bar time waits for the tracking permission.
constexpr float ConsentMarginSeconds = 0.1F;

void RecordFirstOpen() {
    // A true flag means that the first open has already been recorded, so later launches keep the
    // first date.
    if (!VariableSystem::IsFirstOpen()) {
        VariableSystem::SetIsFirstOpen(true);
        VariableSystem::SetDateOpenGame(Time().Now());
    }
}

void AllowInterstitialsIfDue() {
    const int days = RemoteConfig::Values().DayStartShowInter;
    const std::chrono::duration<double, std::chrono::days::period> age = Time().Now() - VariableSystem::DateOpenGame();
    // The age is in fractional days since the first open, not calendar dates: with a setting of 1,
    // more than 24 hours must have passed. A setting of 0 allows the ads at once. The permission
    // is only given here, not taken back.
    if (days == 0 || age.count() > days) {
        VariableSystem::SetCanShowInter(true);
    }
}

}  // namespace

void PanelLoadingStartGame::Describe(engine::Fields& fields) {
    fields.Required("levelDatabaseSO", levelDatabaseSO);
    fields.Required("txtLoading", txtLoading);
    fields.Required("txtFailure", txtFailure);
    fields.Required("imgBar", imgBar);
    fields.Required("curve", curve);
    fields.Required("timeLoading", timeLoading);
    fields.Required("timeShowAoa", timeShowAoa);
    fields("timeShowCMP", timeShowCMP);
    fields("timeWaitRemoteTarget", timeWaitRemoteTarget);
    fields("isEditor", isEditor);
}

// The panel must outlive the switch to the main scene, as HandOver is still waiting at that time
// and LoadScene hides the panel afterwards.
void PanelLoadingStartGame::OnCreated() { object().KeepAcrossScenes(); }

void PanelLoadingStartGame::OnEnabled() {
    Listen(GameEventBus::OnGameInitialized(), &PanelLoadingStartGame::OnMainSceneReady);
}

void PanelLoadingStartGame::OnAppPause(bool paused) {
    if (!paused) {
        Log::Info("[Bootstrap] App resumed.");
    }
}

void PanelLoadingStartGame::OnFirstFrame() {
    if (FirebaseEventParameter* recorder = FirebaseEventParameter::Current()) {
        recorder->StartLoading(LoadingPlacement);
    }
    DebugSDKKeys();
    ActionHelper::typeSceneCurrent() = TypeSceneCurrent::BeginScene;
    _countTime = 0;
    // Needs both the field and a real editor, so a build with the field left on keeps its own
    // times.
    if (isEditor && ActionHelper::IsEditor()) {
        timeLoading = EditorTimeLoading;
        timeShowAoa = EditorTimeShowAoa;
    }
    // Has to come first: the next call measures the age from the date that this one sets on a
    // first launch.
    RecordFirstOpen();
    AllowInterstitialsIfDue();

    const std::string mainScene(engine::NameOf(TypeSceneCurrent::MainScene));
    _asyncOperation = PerWorld<engine::SceneLoader>().LoadAsync(mainScene);
    // The scene loads in the background but may not take over until IE_Loading allows it, when the
    // bar is full.
    _asyncOperation->allowActivation = false;

    if (const KeepObject* root = KeepObject::Instance(); root != nullptr && root->mode == TypeMode::Marketing) {
        ActionHelper::ConfigForAPK_MKT();
    }
    _ieLoadingText.Stop();
    _ieLoadingText = StartRoutine(IE_LoadingText());
    StartRoutine(IE_Bootstrap());
}

void PanelLoadingStartGame::StartLoadingProgress() {
    isContinueLoading = true;
    // Ends a run that is still going, as two of them would move the bar and its clock twice a
    // frame.
    _ieLoading.Stop();
    _ieLoading = StartRoutine(IE_Loading());
}

// Stops the routine as well as clearing the flag. The release after 15 s is counted in that
// routine, so a bar stopped here waits for StartLoadingProgress.
void PanelLoadingStartGame::StopLoadingProgress() {
    isContinueLoading = false;
    _ieLoading.Stop();
}

void PanelLoadingStartGame::ShowFailure(std::string message) {
    // The dots routine would otherwise go on writing to a text that is no longer shown.
    _ieLoadingText.Stop();
    txtLoading->object().SetActive(false);
    txtFailure->object().SetActive(true);
    txtFailure->text = std::move(message);
}

Routine PanelLoadingStartGame::IE_LoadingText() {
    for (;;) {
        for (const char* text : LoadingTexts) {
            txtLoading->text = text;
            co_await engine::Seconds(DotSeconds);
        }
    }
}

// The order matters: PrecalculateAdCycle reads the remote configuration, so it follows the wait
// for the fetch, and the bar starts last, because it needs to know the slot to decide when to
// trigger it.
Routine PanelLoadingStartGame::IE_Bootstrap() {
    co_await IE_EnsureInternetAndInitIAP();
    co_await RemoteConfig::WaitForFetch(timeWaitRemoteTarget);
    StartRoutine(IE_PreloadCurrentLevel());
    PrecalculateAdCycle();
    co_await IE_RequestATTThenLoad();
    StartLoadingProgress();
}

Routine PanelLoadingStartGame::IE_EnsureInternetAndInitIAP() {
    // Shared, as the popup may keep its callback for longer than this routine lives.
    const auto hasInternet = std::make_shared<bool>(PopupNoInternet::HasInternet());
    const Callback onClosed = [hasInternet] { *hasInternet = true; };
    // The connection is tested once, above; after that only the popup's close ends the loop. The
    // popup is asked for every frame, so a canvas that appears late still shows it.
    while (!*hasInternet) {
        if (const CanvasAllScene* canvas = CanvasAllScene::Instance()) {
            canvas->popupNoInternet->ShowPopup(onClosed);
        }
        co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
}

Routine PanelLoadingStartGame::IE_PreloadCurrentLevel() {
    // The asset loader is ready from the start, so there is nothing to wait for.
    auto& record = LevelPreloadCache::Instance();
    record.LogicIndex = SavedProgress::CurrentLevel();
    // A player past the last level gets the last one: with 50 levels, logic index 60 gives
    // physical index 49.
    record.PhysicalIndex = std::min(levelDatabaseSO->TotalLevels() - 1, record.LogicIndex);
    Log::Info("[Bootstrap] Level preload started: logicIndex={}, physicalIndex={}", record.LogicIndex,
              record.PhysicalIndex);
    co_return;
}

Routine PanelLoadingStartGame::IE_RequestATTThenLoad() {
    co_await engine::NextFrame();  // Only iOS has a permission to ask for.
    // Lifts the bar's 0.85 limit, the hold on its clock and its slower speed; RunBar cannot finish
    // before this is set.
    _attRequestDone = true;
}

Routine PanelLoadingStartGame::IE_QuickPing(std::function<void(bool)> result) {
    engine::Ping ping(platform::Device::Current().PingAddress());
    const auto isDone = [&ping] { return ping.IsDone(); };
    co_await engine::WaitAtMost(PingSeconds, isDone);
    // A negative time counts as no answer, which is how a ping that ran out of time is told from
    // one that came back.
    Call(result, ping.time() >= 0);
}

Routine PanelLoadingStartGame::IE_PollUntilInternet(Callback onRestored) {
    bool answered = false;
    const std::function<void(bool)> note = [&answered](bool result) { answered = result; };
    while (!answered) {
        // The wait comes before the ping, so the first try is 2 s after the start, and an
        // unanswered ping can add up to 2 s more before the next.
        co_await engine::Seconds(PingSeconds);
        co_await IE_QuickPing(note);
    }
    Call(onRestored);
}

// Looks at `isContinueLoading` each frame: a held bar only counts its frozen time, a free one
// moves and resets that count, so the 15 s apply to one unbroken hold. A failed load ends the loop
// even while the bar is held.
Routine PanelLoadingStartGame::IE_Loading() {
    double frozenTime = 0;
    while (!_asyncOperation->Failed()) {
        if (!isContinueLoading) {
            CountFrozenTime(frozenTime);
        } else {
            frozenTime = 0;
            if (RunBar()) {
                // Must come before HandOver, which waits for an event of the main scene.
                _asyncOperation->allowActivation = true;
                co_await HandOver();
                co_return;
            }
        }
        co_await engine::NextFrame();
    }
    ShowFailure("The game could not be loaded.\nYour progress is safe.");
}

void PanelLoadingStartGame::CountFrozenTime(double& frozenTime) {
    // Real time: whoever holds the bar may also have stopped game time, and then never let either go.
    frozenTime += Time().unscaledDeltaTime();
    if (HasReached(frozenTime, FrozenSeconds)) {
        Log::Warning("[Loading] Frozen {}s — force unblocking. isShowCMP={}, isShowAOA={}, nativeSlot={}",
                     FrozenSeconds, BoolText(_isShowCMP), BoolText(_isShowAOA), BoolText(_nativeSlotActive));
        isContinueLoading = true;
        frozenTime = 0;
    }
}

bool PanelLoadingStartGame::RunBar() {
    AdvanceBar();
    // The consent step has just taken hold of the bar, so the ad slot must not start in the same
    // frame.
    if (TriggerConsentIfDue()) {
        return false;
    }
    TriggerAdSlotIfDue();
    // A full bar is not enough: the scene must be loaded and a native sequence finished.
    return _attRequestDone && imgBar->fillAmount >= 1 && !_nativeSlotActive && IsSceneLoaded();
}

void PanelLoadingStartGame::AdvanceBar() {
    const float shown = imgBar->fillAmount;
    // The clock rests while the bar stands at a native checkpoint; otherwise the time spent on the
    // ad would push the bar ahead once the cap is lifted.
    if (!_nativeSlotActive || shown < _currentNativeCap) {
        _countTime += Time().deltaTime();
    }
    const float target = BarTarget(curve.At(_countTime / timeLoading).value_or(0));
    if (!_attRequestDone) {
        // Keeps the clock short of the consent step: with `timeShowCMP` at 4 it stops at 3.9.
        _countTime = std::min(_countTime, timeShowCMP - ConsentMarginSeconds);
    }
    const float reach = shown + (_attRequestDone ? BarSpeed : BarSpeedBeforeATT) * Time().deltaTime();
    // The bar moves neither backwards nor faster than its speed. From 0.5 with a target of 0.8 and
    // a frame of 0.02 s it gets to 0.524.
    imgBar->fillAmount = std::clamp(target, shown, reach);
}

// The curve paces the bar until `timeLoading` has passed; then the target is 1, or 0.95 while the
// scene is still loading. The native cap is applied last, so it holds even when everything else is
// ready.
float PanelLoadingStartGame::BarTarget(float paced) const {
    float target = paced;
    if (!_attRequestDone) {
        target = std::min(target, MaxProgressBeforeATT);
    } else if (_countTime >= timeLoading) {
        target = IsSceneLoaded() ? 1 : MaxProgressBeforeScene;
    }
    return _nativeSlotActive ? std::min(target, _currentNativeCap) : target;
}

bool PanelLoadingStartGame::IsSceneLoaded() const {
    return _asyncOperation->progress() >= engine::SceneLoad::ReadyProgress;
}

bool PanelLoadingStartGame::TriggerConsentIfDue() {
    if (_isShowCMP || _countTime < timeShowCMP) {
        return false;
    }
    // Cleared before ShowCMP is called: if the callback came within that call, clearing it
    // afterwards would undo the release.
    isContinueLoading = false;
    _isShowCMP = true;
    Log::Info("[Loading] Triggering CMP...");
    ActionHelper::ShowCMP(Resumer("[Loading] CMP callback fired → resuming."));
    return true;
}

void PanelLoadingStartGame::TriggerAdSlotIfDue() {
    // A native sequence stops the bar itself, at each of its checkpoints.
    const bool isNative = _upcomingAdSlot == SlotType::Native;
    // A native slot is due by the bar's fill, the other kinds by its clock. `_isShowAOA` covers
    // every kind, so one slot runs per launch.
    if (_isShowAOA || (isNative ? imgBar->fillAmount < NativeTriggerProgress : _countTime < timeShowAoa)) {
        return;
    }
    _isShowAOA = true;
    isContinueLoading = isNative;
    Log::Info("[Loading] Triggering ad cycle, slot={}...", engine::NameOf(_upcomingAdSlot));
    StartRoutine(IE_ShowAdsCycle(Resumer("[Loading] Ad cycle callback fired → resuming.")));
}

// The callback holds a Ref, so a late call only logs once the panel is gone. It keeps just a view
// of `logLine`, whose text must therefore outlive it, as the string literals passed here do.
Callback PanelLoadingStartGame::Resumer(std::string_view logLine) {
    return [self = Ref(this), logLine] {
        Log::Info("{}", logLine);
        if (self) {
            self->isContinueLoading = true;
        }
    };
}

// Only the wait for the main scene's event is limited, to 10 s. The waits for the story manager
// and for the level's spawn go on until they are met, and the spawn is skipped when a story is
// playing.
Routine PanelLoadingStartGame::HandOver() {
    const auto isMainSceneReady = [this] { return _mainSceneReady; };
    co_await engine::WaitAtMost(MainSceneSeconds, isMainSceneReady);
    if (!_mainSceneReady) {
        Log::Warning("[Loading] _mainSceneReady timeout — forcing LoadScene.");
    }
    co_await engine::Until([] { return StoryManager::Registered() != nullptr; });
    if (!StoryManager::Registered()->IsPlayingStory()) {
        co_await engine::Until(&LevelSpawner::IsSpawnDone);
    }
    LoadScene();
}

// Loads nothing itself: the main scene is already active, and this closes the start-up and hides
// the panel.
void PanelLoadingStartGame::LoadScene() {
    if (FirebaseEventParameter* recorder = FirebaseEventParameter::Current()) {
        recorder->EndLoading(LoadingPlacement, _mainSceneReady);
    }
    // Counts finished start-ups, whether or not an ad was shown. IE_ShowAoa compares this number
    // with its setting.
    VariableSystem::SetCountShowAOA(VariableSystem::CountShowAOA() + 1);
    Log::Info("CountShowAOA = {}", VariableSystem::CountShowAOA());
    QP_Interface::Instance().IsResumeEnabled = true;
    object().SetActive(false);
}

}  // namespace game
