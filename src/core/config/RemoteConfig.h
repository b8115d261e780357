#pragma once

#include "core/config/ConfigData.h"
#include "core/events/KilnSingleton.h"

namespace game {

/// Fetches the remote configuration, once in a run and once more after each `ResetForRetry`, and holds the values in
/// force. Read a value when it is needed: an apply overwrites them in place. Its object survives scene loads.
class RemoteConfig : public KilnSingleton<RemoteConfig> {
public:
    ConfigData allConfigData;
    bool isFetchDone = false;  ///< A fetch was applied, and no retry was asked for since.

    /// Short for `Instance().allConfigData`.
    static const ConfigData& Values() { return Instance().allConfigData; }

    /// Ends when a fetch has been applied, or after `seconds` of game time.
    static Routine WaitForFetch(float seconds);

    [[nodiscard]] bool HasCachedData() const { return _isInit; }

    /// Starts the fetch, unless it is done or on its way. A failed one is not repeated until the next call.
    void CheckRemoteConfigValues();
    void ResetForRetry();

protected:
    void OnCreated() override { object().KeepAcrossScenes(); }
    void OnFirstFrame() override;

private:
    Routine RegisterDefaults() const;
    Routine Fetch();
    void Apply();
    Routine AfterFetch() const;

    bool _isInit = false;  ///< A fetch was applied in this run.
    bool _isFetching = false;
};

}  // namespace game
