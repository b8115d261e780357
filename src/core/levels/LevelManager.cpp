/*
 * Starts the run of levels and moves through it. The first load waits until both the game and the
 * remote configuration are ready; later ones come from a win, a restart or a requested move. A
 * move passes through RequestMove, which waits for the between-level screen, then changes the
 * index and loads, with that screen or without. The index, the play type and the transition flag
 * are shared by all these paths, so the index must be set before a load starts.
 */
#include "core/levels/LevelManager.h"

#include "core/config/RemoteConfig.h"
#include "core/config/RemoteConfigReadySignal.h"
#include "core/levels/LevelSwapConfig.h"
#include "core/levels/SavedProgress.h"
#include "minigames/story/StoryManager.h"
#include "services/analytics/FirebaseEventParameter.h"
#include "shell/between/PanelLoadingLevel.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<LevelManager>("LevelManager");

constexpr int StoryFinished = 3;

// Kept per world and outside the manager, so that one can subscribe before a manager exists.
struct LoadFailures {
    Event<int> event;
};

// Without a registered screen nothing is busy, and asking logs no warning.
bool IsScreenBusy() {
    const PanelLoadingLevel* screen = PanelLoadingLevel::Registered();
    return screen != nullptr && screen->IsTransitioning();
}

}  // namespace

void LevelManager::Describe(engine::Fields& fields) {
    _order.Describe(fields);
    fields("remoteConfigTimeout", _remoteConfigTimeout);
    fields("transitionDuration", _transitionDuration);
}

Event<int>& LevelManager::OnLevelLoadFailed() { return PerWorld<LoadFailures>().event; }

// Subscribing this early puts the save of a win before the game manager's change of state.
void LevelManager::OnCreated() {
    Singleton::OnCreated();
    LevelSwapConfig::SetOrderLength(_order.TotalLevels());
    GameEventBus::OnGameInitialized().Subscribe(*this, &LevelManager::OnGameInitialized);
    GameEventBus::OnLevelCompleted().Subscribe(*this, &LevelManager::OnLevelCompleted);
    GameEventBus::OnLevelRestarted().Subscribe(*this, &LevelManager::OnLevelRestarted);
}

void LevelManager::OnFirstFrame() {
    // A move made before the first frame has already begun a load, so there is nothing to prepare.
    if (!_firstLevelLoaded) {
        PreCacheFirstLevel();
    }
    if (RemoteConfigReadySignal::IsReady()) {
        OnRemoteConfigReady();
    } else {
        RemoteConfigReadySignal::OnReady().Subscribe(*this, &LevelManager::OnRemoteConfigReady);
    }
}

void LevelManager::OnGameInitialized() {
    _timeLimitOverrides = LevelTimeApplier::Parse(RemoteConfig::Values().IngameTimeJson);
    _currentIndex = SavedProgress::CurrentLevel();
    _currentPlayType = "home";
    _gameInitialized = true;
    TryLoadFirstLevel();
    // Readiness can come from the signal or from this wait, whichever is first. The later one
    // finds _firstLevelLoaded set and does nothing.
    StartRoutine(WaitForRemoteConfig());
}

void LevelManager::OnRemoteConfigReady() {
    _remoteConfigReady = true;
    TryLoadFirstLevel();
}

Routine LevelManager::WaitForRemoteConfig() {
    co_await RemoteConfig::WaitForFetch(_remoteConfigTimeout);
    OnRemoteConfigReady();
}

// Called whenever one of the conditions may have changed; it loads once, on the call that finds
// them all met. While a story plays it leaves the flag unset, so a later call can still load.
void LevelManager::TryLoadFirstLevel() {
    if (!_gameInitialized || !_remoteConfigReady || _firstLevelLoaded) {
        return;
    }
    if (const StoryManager* story = StoryManager::Registered(); story != nullptr && story->IsPlayingStory()) {
        Log::Info("[LevelManager] Đang trong Story → bỏ qua TryLoadFirstLevel");
        return;
    }
    _firstLevelLoaded = true;
    LoadCurrentLevel();
}

void LevelManager::OnLevelCompleted() {
    if (auto* recorder = FirebaseEventParameter::Current()) {
        recorder->EndLevel("win");
    }
    _currentPlayType = "next";
    // This stands before the early return below, so the level after the first one is readied too.
    PreCacheLevel(_currentIndex + 1);

    // Winning index 0 saves only a flag and leaves the saved level alone. Winning index 1 closes
    // the story and goes on to save 2; winning index 7 just saves 8.
    if (_currentIndex == 0) {
        Log::Info("[LevelManager] Win Level 1 → lưu flag, StoryManager xử lý");
        SavedProgress::SetLevel1Completed(true);
        return;
    }
    if (_currentIndex == 1) {
        Log::Info("[LevelManager] Win Level 2 → Story hoàn thành, tắt StoryWorld vĩnh viễn");
        if (StoryManager* story = StoryManager::Registered()) {
            story->SaveStoryProgress(StoryFinished);
        }
    }
    SavedProgress::SetCurrentLevel(_currentIndex + 1);
}

void LevelManager::OnLevelRestarted() {
    _currentPlayType = "retry";
    LoadCurrentLevel();
}

// Unlike GoToLevel, this does not save the new index; a win beyond index 0 has already done so.
void LevelManager::GoToNextLevel() {
    RequestMove([this] {
        _currentPlayType = "next";
        ++_currentIndex;
        LoadWithTransition();
    });
}

void LevelManager::GoToLevel(int index) {
    RequestMove([this, index] {
        JumpTo(index);
        SavedProgress::SetCurrentLevel(_currentIndex);
        LoadWithTransition();
    });
}

void LevelManager::GoToLevelNoLoading(int index) {
    RequestMove([this, index] {
        JumpTo(index);
        LoadCurrentLevel();
    });
}

// Setting _firstLevelLoaded keeps a remote configuration that arrives late from starting a second
// load over the level chosen here.
void LevelManager::JumpTo(int index) {
    _currentPlayType = "home";
    _currentIndex = SavedProgress::Clamp(index);
    _firstLevelLoaded = true;
}

void LevelManager::RequestMove(Callback move) {
    if (!_isTransitioning) {
        StartRoutine(MoveWhenScreenIsFree(std::move(move)));
    }
}

// The whole move waits, since the level that is coming in behind the screen must keep its index.
Routine LevelManager::MoveWhenScreenIsFree(Callback move) {
    _isTransitioning = true;
    co_await engine::Until([] { return !IsScreenBusy(); });
    // Lowered before the move runs, since LoadWithTransition raises it again for its own stretch.
    _isTransitioning = false;
    move();
}

void LevelManager::LoadWithTransition() {
    PanelLoadingLevel* screen = PanelLoadingLevel::Instance();
    if (screen == nullptr || !screen->object().activeInHierarchy()) {
        Log::Warning("[LevelManager] Không tìm thấy PanelLoadingLevel, load thẳng.");
        LoadCurrentLevel();
        return;
    }
    _isTransitioning = true;
    // The screen may run this after the manager is gone, hence the reference that is tested first.
    const auto load = [self = Ref(this)] {
        if (self) {
            self->LoadBehindScreen();
        }
    };
    screen->ShowAndLoad(_transitionDuration, load, true);
}

void LevelManager::LoadBehindScreen() {
    // The callback also runs after a failed load, so the screen gets its pass condition either
    // way.
    LoadCurrentLevel([] {
        if (PanelLoadingLevel* screen = PanelLoadingLevel::Instance()) {
            screen->isPassCondition = true;
        }
    });
    // The load has only been started here, not finished. From now on a new move is accepted, and
    // it waits for the screen instead of being dropped.
    _isTransitioning = false;
}

}  // namespace game
