#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/events/GameEventBus.h"
#include "core/events/Singleton.h"
#include "core/levels/LevelOrder.h"
#include "core/levels/LevelPreloadCache.h"
#include "core/levels/LevelTimeApplier.h"

namespace game {

/// Leads the player through the endless run of levels: it loads the current one, keeps the next one ready, saves a win
/// and moves on. It never holds more than those two levels.
///
/// LevelManager.cpp has the start and the moves, LevelManagerLoading.cpp the loads.
class LevelManager : public Singleton<LevelManager> {
public:
    static constexpr std::string_view FullName = "PuzzleGame.Core.LevelManager";

    void Describe(engine::Fields& fields) override;

    /// The player's progress, from 0; the number shown is one more.
    [[nodiscard]] int CurrentLevelIndex() const { return _currentIndex; }

    /// None while a level that was not ready is loading, and after its load has failed.
    [[nodiscard]] const LevelRef& CurrentLevel() const { return _current.level; }

    /// How the level was reached: "home", "next" or "retry".
    [[nodiscard]] const std::string& CurrentPlayType() const { return _currentPlayType; }

    [[nodiscard]] const LevelOrder& order() const { return _order; }
    [[nodiscard]] int TotalLevels() const { return _order.TotalLevels(); }
    [[nodiscard]] static bool HasNextLevel() { return true; }

    /// The number of the position whose data the next level shows.
    [[nodiscard]] int GetNextLevelID() const { return _order.Locate(_currentIndex + 1).dataIndex + 1; }

    // A move is ignored while another has yet to start its load. One that is asked for while the between-level screen
    // is finishing runs when that has finished.
    void GoToNextLevel();
    void GoToLevel(int index);

    /// Without the between-level screen, and without saving.
    void GoToLevelNoLoading(int index);

    /// `onComplete` is also called when the load fails.
    void LoadCurrentLevel(Callback onComplete = {});

    /// Raised with the level's index when the level that was to become current could not be loaded. It lasts for the
    /// whole run, so the start-up scene can subscribe.
    static Event<int>& OnLevelLoadFailed();

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    /// A level, and the load that holds its asset.
    struct Slot {
        LevelHandle handle;
        LevelRef level;
        int logicIndex = -1;
        int preloadedPhysicalIndex = -1;  ///< Set for a load that the start-up scene began.
    };

    void OnGameInitialized();
    void OnRemoteConfigReady();
    Routine WaitForRemoteConfig();
    void TryLoadFirstLevel();

    void OnLevelCompleted();
    void OnLevelRestarted();
    void JumpTo(int index);
    void RequestMove(Callback move);
    Routine MoveWhenScreenIsFree(Callback move);
    void LoadWithTransition();
    void LoadBehindScreen();

    void PreCacheFirstLevel();
    void PreCacheLevel(int logicIndex);
    Routine FinishPreCache(LevelLocation location);
    Routine LoadCurrentLevelAsync(Callback onComplete);
    bool TakeCachedLevel();
    Routine LoadUncachedLevel(int request);
    void ReportFailedLoad(const LevelLocation& location);
    [[nodiscard]] LevelHandle LoadAsync(int dataIndex) const;
    [[nodiscard]] LevelRef Prepare(const LevelHandle& loaded, const LevelLocation& location) const;
    void FireLevelReadyEvents();
    void ReleaseCurrent() { _current = {}; }
    void ReleaseNext();

    LevelOrder _order;
    float _remoteConfigTimeout = 5;
    float _transitionDuration = 2;

    int _currentIndex = 0;
    std::string _currentPlayType = "home";
    bool _gameInitialized = false;
    bool _remoteConfigReady = false;
    bool _firstLevelLoaded = false;
    bool _isTransitioning = false;
    std::optional<LevelTimeApplier::Limits> _timeLimitOverrides;

    Slot _current;
    Slot _next;
    engine::RoutineHandle _preCaching;
    int _latestRequest = 0;  ///< Counts the loads of a current level, so that an overtaken one can tell.
};

}  // namespace game
