#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

/// How the video platform knows the game: an access token, the store's app identifier and the platform's app id, for
/// each operating system. Settings, never logged.
struct AppEventsConfig {
    std::string accessTokenAndroid;
    std::string appIdAndroid;
    std::string platformAppIdAndroid;
    std::string accessTokenIOS;
    std::string appIdIOS;
    std::string platformAppIdIOS;
    bool debugMode = false;
    bool verboseLog = false;
};

/// The app-events SDK of a video platform, which counts what ads earned. The world owns it. The answer of `Start` may
/// come on another thread.
class AppEventsSdk {
public:
    using Started = std::function<void(bool success, int code, const std::string& message)>;

    AppEventsSdk() = default;
    virtual ~AppEventsSdk() = default;
    AppEventsSdk(const AppEventsSdk&) = delete;
    AppEventsSdk& operator=(const AppEventsSdk&) = delete;

    /// The one that the world was given, else the desktop journal.
    static AppEventsSdk& Current();

    virtual void Start(const AppEventsConfig& config, Started answer) = 0;

    /// `properties` keep their order.
    virtual void TrackAdRevenue(const std::string& eventName, const nlohmann::ordered_json& properties) = 0;
};

}  // namespace platform
