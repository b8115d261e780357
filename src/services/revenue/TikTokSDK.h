#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/Engine.h"
#include "platform/ads/AdRecords.h"
#include "services/ads/AdTypes.h"

namespace game {

/// Starts the video platform's app-events SDK, retrying three times, and turns each paid event of an ad into an
/// impression-level revenue event there. It lives on an object of the first scene and stays across scene loads.
class TikTokSDK : public engine::Component {
public:
    static constexpr int MaxRetry = 3;
    static constexpr float RetryDelay = 5.0F;
    static constexpr const char* EventName = "Impression_level_ad_revenue";

    /// Null until the first one is created.
    static TikTokSDK* Instance();
    static bool IsReady();

    /// The video platform's name of an ad format.
    static std::string FormatName(TypeAds type);

    void InitSDK();

    void OnMaxAdRevenuePaid(TypeAds type, const platform::AdInfo& ad);

    /// `message` is a native ad's own "micros|currency[|payload]"; when it is not empty it overrides the revenue and
    /// the currency, and the ad value and response go unused.
    void OnAdPaidEvent(TypeAds type, double revenue, const std::string& network, const std::string& unit,
                       const std::string& placement, const std::string& currencyCode,
                       std::optional<platform::AdValue> adValue, std::optional<platform::ResponseInfo> response,
                       const std::string& adUnitId, const std::string& message);

    void OnOtherAdRevenuePaid(const std::string& mediationPlatform, const std::string& network,
                              const std::string& format, double revenue, const std::string& currency,
                              const std::string& precision);

    [[nodiscard]] bool isInit() const { return _state->isInit; }
    [[nodiscard]] int retryCount() const { return _state->retryCount; }

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    /// What the start-up's answer writes, maybe from another thread.
    struct StartState {
        std::atomic<bool> isInit = false;
        std::atomic<int> retryCount = 0;
        std::atomic<float> retryDelayPending = -1;  ///< Seconds; -1 when none.
    };

    bool StartedElseStart();
    void Track(const nlohmann::ordered_json& properties);

    std::shared_ptr<StartState> _state = std::make_shared<StartState>();
    double _retryAt = -1;  ///< Real time since start; -1 when none.
};

}  // namespace game
