#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "core/Engine.h"
#include "services/analytics/PendingExitGame.h"

namespace game {

/// The analytics recorder: turns the game's level, resource, loading and ad moments into tracker events, and reports a
/// level that the player walked away from. It sits beside `QP_LogFirebase`. Its counters advance also while nothing
/// can be recorded.
///
///     if (auto* recorder = FirebaseEventParameter::Current()) {
///         recorder->EndLevel("win");
///     }
class FirebaseEventParameter : public engine::Component {
public:
    static constexpr double ExitGameTimeoutMinutes = 15;

    /// The analytics start-up's recorder; null when either is missing.
    static FirebaseEventParameter* Current();

    /// The saved count of wrong codes on the level at that 0-based index since it was last won.
    static std::string LoseIndexKey(int level);

    static std::string GetAdPlatform(std::string_view networkName);

    /// In milliseconds; 0 when the package manager does not say.
    static std::int64_t GetInstallUnixTime();

    void StartLevel();
    void EndLevel(std::string_view result);  ///< "win", "lose" or "exitgame".

    void EarnResource(std::string_view resourceName, std::string_view resourceAmount, std::string_view reason,
                      std::string_view position) const;
    void SpendResource(std::string_view resourceName, std::string_view resourceAmount, std::string_view reason,
                       std::string_view position) const;

    void AdRequest(std::string_view adFormat, std::string_view adNetwork, std::string_view adPlatform,
                   std::string_view placement, bool isLoadSuccess, float loadTimeMs) const;
    void AdShow(std::string_view adFormat, std::string_view adNetwork, std::string_view adPlatform,
                std::string_view position, bool isShowSuccess, double value, std::string_view currency) const;
    void AdComplete(std::string_view adFormat, std::string_view adNetwork, std::string_view adPlatform,
                    std::string_view position, double adDurationMs, std::string_view endType) const;

    /// Before analytics is ready, the latest start is kept for `FlushPendingLoadingStart`.
    void StartLoading(std::string_view placement);

    /// Measures from the last `StartLoading` of any placement.
    void EndLoading(std::string_view placement, bool isLoaded) const;

    void PushDataInterSegment(std::string_view eventName, std::string_view networkParam) const;

    // The analytics start-up calls these.
    void StartInitTallyvane() const;
    void SetPlayerProperties(bool updateLevel);
    void SetUserPseudoId(std::string id);
    void FlushPendingLoadingStart();

    // They start as the world's `platform::TrackerSettings` give them: no address or key is part of the content.
    bool isServerSidePush = false;
    bool isTest = false;
    std::string apiEndpoint;
    std::string apiKey;
    std::string apiKeyTest;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnAppPause(bool paused) override;

private:
    [[nodiscard]] bool IsReady() const;
    [[nodiscard]] bool IsReadyElseWarn(std::string_view label) const;
    void RecordIfReady(std::string_view label, std::string_view eventName,
                       const nlohmann::ordered_json& parameters) const;
    void FetchAdvertisingId();

    void SavePendingExitGame();
    void ResolvePendingExitGame();
    void ClearPendingExitGame();
    void CheckPendingExitGame();
    Routine SendPendingExitGameWhenReady(LevelAttempt attempt);

    int _currentLevel = 0;
    std::string _userPseudoId;
    std::string _userGAID;

    LevelAttempt _attempt;  ///< The last one started; it outlasts its level's end.
    /// From a level's start to its win or wrong code. A level given up by staying away is still being played.
    bool _levelUnderWay = false;
    bool _pendingExitGame = false;
    LocalTicks _backgroundTime{};

    double _loadingStartTime = 0;
    std::optional<std::string> _pendingStartPlacement;
};

}  // namespace game
