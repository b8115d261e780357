#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

#include "engine/base/Event.h"
#include "platform/device/Device.h"

namespace engine {
class Fields;
}

namespace platform {

struct DeviceSettings {
    std::string applicationId = "org.cluebloom.game";
    std::string locale;       ///< Such as "vi_VN.UTF-8" or "vi-VN"; empty for the user's.
    float dpi = 0;            ///< 0 takes the window for the screen of a phone.
    std::string storeHost;    ///< Without one, no address is opened.
    std::string pingAddress;  ///< Without one, every ping fails.
    std::vector<std::string> browserCommand{"xdg-open"};
    std::vector<std::string> networkSettingsCommand;

    void Describe(engine::Fields& fields);
};

/// A Linux desktop standing in for the phone.
class DesktopDevice : public Device {
public:
    explicit DesktopDevice(DeviceSettings settings = {});

    /// Tell it of every service address in the settings. While all are empty or local, the game needs no network and
    /// counts as online.
    void DependOn(const std::string& url);

    [[nodiscard]] const AppFacts& app() const override { return _app; }
    [[nodiscard]] const DeviceFacts& facts() const override { return _facts; }
    [[nodiscard]] float dpi() const override;
    [[nodiscard]] int utcOffsetSeconds() const override;

    [[nodiscard]] Reachability reachability() override;
    void OverrideReachability(std::optional<Reachability> pretended) override;

    [[nodiscard]] std::string PingAddress() const override { return _settings.pingAddress; }

    void Vibrate(int milliseconds) override { OnVibration.Raise(milliseconds); }
    void CancelVibration() override { OnVibration.Raise(0); }

    /// A desktop has no motor, so a vibration is only announced: its milliseconds, or 0 for the end of one.
    engine::Event<int> OnVibration;

    [[nodiscard]] std::string StorePageUrl() const override;

    /// Opens nothing but the app's store page, in the browser also for the store's own address; throws for any other
    /// address, and for every one while no store is set.
    void OpenUrl(const std::string& url) override;
    void OpenNetworkSettings() override;

private:
    void Launch(std::vector<std::string> command);

    DeviceSettings _settings;
    AppFacts _app;
    DeviceFacts _facts;
    bool _needsNetwork = false;
    std::optional<Reachability> _pretended;
    Reachability _measured = Reachability::NotReachable;
    double _measureAgainAt = 0;
    std::vector<pid_t> _launched;
};

}  // namespace platform
