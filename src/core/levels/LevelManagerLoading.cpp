/*
 * Loads levels into two slots, the current one and the next. A level is cached ahead in _next;
 * when it becomes due, LoadCurrentLevel waits for it if needed and moves it to _current, or else
 * loads it directly. Either way Prepare patches the numbers and applies the time limits before the
 * level is announced. Each request for a current level takes a new number, and after a wait an
 * older one sees that it was overtaken and announces nothing.
 */
#include "core/config/RemoteConfig.h"
#include "core/data/LevelDataSO.h"
#include "core/levels/LevelKeys.h"
#include "core/levels/LevelManager.h"
#include "core/levels/SavedProgress.h"
#include "core/state/GameManager.h"
#include "services/ads/InterWinLevelTracker.h"
#include "services/analytics/FirebaseEventParameter.h"
#include "services/project/KeepObject.h"

namespace game {
namespace {

constexpr std::string_view LoadingPlacement = "level_play";

// Works on a copy, so the loaded asset keeps its own numbers and can fill another position later.
std::shared_ptr<LevelDataSO> CreateRuntimePatchedLevel(const LevelDataSO& source, int physicalID) {
    auto copy = std::make_shared<LevelDataSO>(source);
    copy->levelID = physicalID;
    copy->levelDisplayID = physicalID;
    return copy;
}

/// A swapped or looped level goes by the number of the position that it fills.
LevelRef ApplyPatch(LevelRef data, const LevelLocation& location) {
    // With physicalIndex 4, dataIndex 7 and no offset, the copy gets ID and display ID 5. With an
    // offset of 100 the ID stays 5 and the display ID becomes 105. An unswapped level in the first
    // round is passed on uncopied.
    if (location.loopOffset <= 0 && location.physicalIndex == location.dataIndex) {
        return data;
    }
    const auto copy = CreateRuntimePatchedLevel(*data, location.physicalIndex + 1);
    copy->levelDisplayID += location.loopOffset;
    return copy;
}

void LogReason(const LevelHandle& failed) {
    if (!failed.error().empty()) {
        Log::Error("{}", failed.error());
    }
}

}  // namespace

void LevelManager::PreCacheFirstLevel() {
    if (LevelPreloadCache& preload = LevelPreloadCache::Instance(); preload.IsValid()) {
        ReleaseNext();
        // The transfer brings a handle but no prepared level, and no FinishPreCache runs for it.
        // TakeCachedLevel prepares it when it is due.
        preload.TransferTo(_next.handle, _next.logicIndex, _next.preloadedPhysicalIndex);
        Log::Info("[LevelManager] Nhận pre-cache từ scene 1: logicIndex={}", _next.logicIndex);
    } else {
        PreCacheLevel(SavedProgress::CurrentLevel());
    }
}

void LevelManager::PreCacheLevel(int logicIndex) {
    // Also true while that level is still loading, so a repeated call does not restart it. A
    // failed load resets the index to -1 and may be tried again.
    if (_next.logicIndex == logicIndex) {
        return;
    }
    ReleaseNext();
    const LevelLocation location = _order.Locate(logicIndex);
    _next = {.handle = LoadAsync(location.dataIndex), .logicIndex = logicIndex};
    _preCaching = StartRoutine(FinishPreCache(location));
}

Routine LevelManager::FinishPreCache(LevelLocation location) {
    // The routine reads the slot again after the wait, which is sound because ReleaseNext stops it
    // before the slot is emptied or refilled.
    co_await _next.handle;
    if (_next.handle.Succeeded()) {
        _next.level = Prepare(_next.handle, location);
        Log::Info("[LevelManager] Pre-cached Level {} (logicIndex={}) — sẵn sàng", _next.level->levelID,
                  _next.logicIndex);
    } else {
        Log::Error("[LevelManager] PreCache thất bại cho resolved Index={}!", location.dataIndex);
        LogReason(_next.handle);
        ReleaseNext();
    }
}

void LevelManager::ReleaseNext() {
    // Stopped first: a routine left waiting on the old load would otherwise wake up and write into
    // the slot's next content.
    _preCaching.Stop();
    _next = {};
}

void LevelManager::LoadCurrentLevel(Callback onComplete) { StartRoutine(LoadCurrentLevelAsync(std::move(onComplete))); }

Routine LevelManager::LoadCurrentLevelAsync(Callback onComplete) {
    // If request 1 is waiting when a restart makes request 2, request 1 finds 2 in _latestRequest
    // afterwards and skips to its callback.
    const int request = ++_latestRequest;
    if (auto* recorder = FirebaseEventParameter::Current()) {
        recorder->StartLoading(LoadingPlacement);
    }
    if (_next.logicIndex == _currentIndex && !_next.handle.IsDone()) {
        Log::Info("[LevelManager] Chờ pre-cache...");
        co_await _next.handle;
    }
    if (request == _latestRequest) {
        if (TakeCachedLevel()) {
            FireLevelReadyEvents();
        } else {
            co_await LoadUncachedLevel(request);
        }
    }
    // Reached by an overtaken request as well, so a caller waiting for the callback is not left
    // hanging.
    Call(onComplete);
}

// The level is taken as it was cached, whatever the remote configuration has said since.
bool LevelManager::TakeCachedLevel() {
    if (_next.logicIndex != _currentIndex || !_next.handle.Succeeded()) {
        return false;
    }
    // Empty for a load handed over by the start-up scene, or when this request resumes before
    // FinishPreCache has prepared the level.
    if (!_next.level) {
        const LevelLocation location = _order.Locate(_currentIndex);
        // The start-up scene chose its asset earlier, and the order may since point to another:
        // preloaded 3 against a needed 8 is refused and loaded afresh. An index of -1 marks a load
        // begun here, which is not checked.
        if (_next.preloadedPhysicalIndex >= 0 && _next.preloadedPhysicalIndex != location.dataIndex) {
            Log::Warning("[LevelManager] Swap mismatch (preload={}, need={}) — load lại.", _next.preloadedPhysicalIndex,
                         location.dataIndex);
            return false;
        }
        _next.level = Prepare(_next.handle, location);
    }
    // Copied before the slot is emptied, so the load stays held throughout. The assignment also
    // lets go of the level played until now.
    _current = _next;
    ReleaseNext();
    return true;
}

Routine LevelManager::LoadUncachedLevel(int request) {
    Log::Info("[LevelManager] Load thường cho logicIndex={}", _currentIndex);
    const LevelLocation location = _order.Locate(_currentIndex);
    // Both slots are emptied before the new load begins, so the old level is not held beside it.
    // CurrentLevel() is null from here until the load succeeds.
    ReleaseCurrent();
    ReleaseNext();
    _current.handle = LoadAsync(location.dataIndex);
    co_await _current.handle;
    // A newer request may have refilled _current during the wait, so its content must not be
    // prepared or reported here.
    if (request != _latestRequest) {
        co_return;
    }
    if (_current.handle.Succeeded()) {
        _current.level = Prepare(_current.handle, location);
        FireLevelReadyEvents();
    } else {
        ReportFailedLoad(location);
    }
}

void LevelManager::ReportFailedLoad(const LevelLocation& location) {
    Log::Error("[LevelManager] Không load được level tại resolved Index={}!", location.dataIndex);
    LogReason(_current.handle);
    // Released before the event is raised, so a handler finds no current level and may start
    // another load without this method emptying the slot afterwards.
    ReleaseCurrent();
    if (auto* recorder = FirebaseEventParameter::Current()) {
        recorder->EndLoading(LoadingPlacement, false);
    }
    OnLevelLoadFailed().Raise(_currentIndex);
}

LevelHandle LevelManager::LoadAsync(int dataIndex) const {
    // An index outside the order gives an empty handle, and the assets are not asked.
    if (!_order.IsValidIndex(dataIndex)) {
        Log::Error("[LevelDatabase] Level {} out of range (total: {})", dataIndex, TotalLevels());
        return {};
    }
    // Read at each load, so a level loaded after the configuration changes follows the new values.
    const LevelEdition edition{.isStoryNew = RemoteConfig::Values().IsStoryNew,
                               .isMarketing = KeepObject::Project().setDataMKT};
    const std::string key = LevelKey(dataIndex, _order.database().GetLevelSort(dataIndex), edition);
    Log::Info("LoadAsync Addressable {}", key);
    return engine::CurrentWorld().assets().LoadAsync<LevelDataSO>(key);
}

// Needs a handle that has succeeded, as its callers check. The patch comes before the time limits,
// so these are applied to the level under its final numbers.
LevelRef LevelManager::Prepare(const LevelHandle& loaded, const LevelLocation& location) const {
    LevelRef level = ApplyPatch(loaded.result(), location);
    LevelTimeApplier::ApplyToLevel(level.get(), _timeLimitOverrides);
    return level;
}

void LevelManager::FireLevelReadyEvents() {
    const LevelRef level = _current.level;  // A handler may start another load, which empties the slot.
    Log::Info("[LevelManager] Firing Level {} (logicIndex={})", level->levelID, _currentIndex);
    InterWinLevelTracker::OnLevelStart();
    // Listeners receive the level before the state turns to Playing. The recorder comes last, so
    // the loading time it ends includes the work of both.
    GameEventBus::FireLevelLoaded(level);
    if (GameManager* game = GameManager::Instance()) {
        game->ChangeState(GameState::Playing);
    }
    if (auto* recorder = FirebaseEventParameter::Current()) {
        recorder->StartLevel();
        recorder->EndLoading(LoadingPlacement, true);
    }
}

}  // namespace game
