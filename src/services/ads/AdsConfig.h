#pragma once

#include <string>

#include "core/events/KilnSingleton.h"
#include "services/ads/AdTypes.h"

namespace game {

struct ConfigData;

/// A stopwatch of game time.
struct DataCountTime {
    bool isCountTime = false;
    float time = 0;

    void Restart() { *this = {true, 0}; }
};

/// The frequency caps of the full-screen ads: stopwatches against limits from the remote configuration. Until the first
/// fetch has called `Init`, nothing counts and nothing is refused.
class AdsConfig : public KilnSingleton<AdsConfig> {
public:
    /// Only the first call acts: it sets the stopwatches to their limits, so that the first ads are not held back.
    void Init();

    void CheckShowInter(AdCallback callback, LocationRemoteInter location);
    void CheckShowAoa(AdCallback callback);
    void ShowReward(const std::string& where, AdCallback callback);

    /// Lets the next interstitial through.
    void ForceReadyInter();

    /// Holds interstitials back; a stopwatch that had stopped waits for `ForceReadyInter`.
    void ResetInterTimer();
    void ResetInterCooldown();
    [[nodiscard]] bool IsInterCooldownReady() const;

    // A record for the logs: nothing decides on it.
    void SetAdPlaying(bool playing, const std::string& adType);
    [[nodiscard]] bool IsAnyAdPlaying() const { return isAnyAdPlaying; }
    [[nodiscard]] const std::string& GetCurrentAdType() const { return currentAdType; }
    [[nodiscard]] std::string GetResumeBlockReason() const;

protected:
    void OnUpdate() override;

private:
    /// A stopwatch, with the limit that it was last held against.
    struct Cap : DataCountTime {
        int limit = 0;

        void Prime(int currentLimit);
        void Count(int currentLimit);
        [[nodiscard]] bool IsBelow(int currentLimit) const { return time < static_cast<float>(currentLimit); }
    };

    /// Null before `Init`.
    [[nodiscard]] const ConfigData* configData() const;
    [[nodiscard]] bool IsInterHeldBack() const;
    [[nodiscard]] bool IsAoaHeldBack() const;

    Cap countTimeAoaInter{{false, 10}};
    Cap countTimeAoaReward{{false, 10}};
    Cap countTimeAoa{{false, 10}};
    Cap countTimeInter{{false, 20}};
    Cap countTimeInterReward{{false, 10}};
    Cap countTimeInterResume;
    bool isAnyAdPlaying = false;
    std::string currentAdType = "none";
    bool isInit = false;
};

}  // namespace game
