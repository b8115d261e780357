/*
 * Builds the program's configuration in layers: built-in defaults, then an optional JSON file,
 * then environment variables, each layer overriding the one before. `Load` runs them in that
 * order, `Describe` ties the file's section names to the fields, and `Addresses` gathers service
 * addresses from the result.
 */
#include "app/Settings.h"

#include <cstdlib>

namespace app {
namespace {

void Override(std::string& setting, const char* variable) {
    // An unset variable leaves the setting alone; one that is set replaces whatever the file gave.
    if (const char* value = std::getenv(variable)) {
        setting = value;
    }
}

void ApplyEnvironment(Settings& settings) {
    Override(settings.network.caFile, "CLUEBLOOM_CA_FILE");
    Override(settings.device.storeHost, "CLUEBLOOM_STORE_HOST");
    Override(settings.remoteConfig.url, "CLUEBLOOM_REMOTE_CONFIG_URL");
    Override(settings.tracker.endpoint, "CLUEBLOOM_TRACKER_ENDPOINT");
    Override(settings.tracker.apiKey, "CLUEBLOOM_TRACKER_KEY");
    Override(settings.sdkKeys.mediationKey, "CLUEBLOOM_MEDIATION_KEY");
    Override(settings.sdkKeys.attributionToken, "CLUEBLOOM_ATTRIBUTION_TOKEN");
    Override(settings.sdkKeys.appEventsTokenAndroid, "CLUEBLOOM_APP_EVENTS_TOKEN");
}

}  // namespace

void Settings::Describe(engine::Fields& fields) {
    fields("network", network);
    fields("device", device);
    fields("remoteConfig", remoteConfig);
    fields("tracker", tracker);
    fields("ads", ads);
    fields("sdkKeys", sdkKeys);
    fields("regionLookup", regionLookup);
}

Settings Settings::Load(const std::filesystem::path& file) {
    Settings settings;
    if (!file.empty()) {
        engine::Read(engine::JsonNode::Parse(engine::ReadFile(file, file.string()), file.string()), settings);
    }
    // Runs without a settings file too, so the environment alone can configure an installation.
    ApplyEnvironment(settings);
    return settings;
}

std::vector<std::string> Settings::Addresses() const {
    std::vector<std::string> addresses{remoteConfig.url, tracker.endpoint};
    addresses.insert(addresses.end(), regionLookup.hosts.begin(), regionLookup.hosts.end());
    return addresses;
}

}  // namespace app
