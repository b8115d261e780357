#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/Http.h"
#include "engine/scene/System.h"
#include "platform/config/RemoteConfigService.h"

namespace engine {
class Fields;
}

namespace platform {

struct RemoteConfigSettings {
    std::string url;  ///< Answers with a JSON object. Without one, the content's config/remote.json does.
    double timeoutSeconds = 10;

    /// Laid over every answer: a key's value as JSON text.
    std::map<std::string, std::string> overrides;

    void Describe(engine::Fields& fields);
};

/// Fetches one JSON object of keys and values, from a file or a web address. Either way the fetch takes at least a
/// frame, and fails while the device is offline.
class DesktopRemoteConfig : public RemoteConfigService, public engine::System {
public:
    explicit DesktopRemoteConfig(RemoteConfigSettings initial = {}) : settings(std::move(initial)) {}

    /// A change counts from the next fetch on.
    RemoteConfigSettings settings;

    RemoteTask SetDefaults(RemoteValues defaults) override;
    RemoteTask Fetch() override;
    [[nodiscard]] bool LastFetchSucceeded() const override { return _lastFetchSucceeded; }
    RemoteTask Activate() override;
    [[nodiscard]] std::optional<std::string> GetString(const std::string& key) const override;

    void Run(engine::Phase phase) override;

private:
    [[nodiscard]] std::optional<RemoteValues> Answer() const;

    RemoteValues _defaults;
    RemoteValues _fetched;
    RemoteValues _active;
    bool _lastFetchSucceeded = false;
    std::shared_ptr<bool> _fetchDone;  ///< Set while a fetch is on its way.
    std::optional<engine::HttpCall> _call;
};

}  // namespace platform
