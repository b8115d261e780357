#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/net/HttpClient.h"
#include "platform/ads/house/HouseAdSettings.h"
#include "platform/analytics/TrackerSettings.h"
#include "platform/config/DesktopRemoteConfig.h"
#include "platform/device/DesktopDevice.h"
#include "services/project/DataInfoSDK.h"
#include "services/revenue/QP_CustomBidding.h"

namespace app {

/// What this installation is configured with, a section to each outside service; docs/configuration.md lists them all.
/// With the defaults nothing leaves the machine. Some are secret, so none is ever logged.
struct Settings {
    engine::HttpSettings network;
    platform::DeviceSettings device;
    platform::RemoteConfigSettings remoteConfig;
    platform::TrackerSettings tracker;
    platform::HouseAdSettings ads;
    game::SdkKeys sdkKeys;
    game::RegionLookupSettings regionLookup;

    void Describe(engine::Fields& fields);

    /// The defaults, changed by `file` unless that is empty, and then by the environment. Throws `ContentError`.
    static Settings Load(const std::filesystem::path& file);

    /// Every service address that is set, by which the device knows whether the game needs a network.
    [[nodiscard]] std::vector<std::string> Addresses() const;
};

}  // namespace app
