#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {

/// The service's values by key. Each is a text, which the reader converts to the type that it expects.
using RemoteValues = std::map<std::string, std::string>;

/// A piece of the service's work, which a routine can await.
class RemoteTask {
public:
    static RemoteTask Finished() { return RemoteTask(std::make_shared<bool>(true)); }
    explicit RemoteTask(std::shared_ptr<const bool> done) : _done(std::move(done)) {}

    [[nodiscard]] bool IsDone() const { return *_done; }

private:
    std::shared_ptr<const bool> _done;
};

/// Values that can change without a release. What is fetched counts only once it has been activated; a key that it
/// lacks has its default. The world owns it; main thread only.
class RemoteConfigService {
public:
    RemoteConfigService() = default;
    virtual ~RemoteConfigService() = default;
    RemoteConfigService(const RemoteConfigService&) = delete;
    RemoteConfigService& operator=(const RemoteConfigService&) = delete;

    /// The one that the world was given, else the desktop form with default settings.
    static RemoteConfigService& Current();

    virtual RemoteTask SetDefaults(RemoteValues defaults) = 0;

    /// Always asks the source: no earlier answer is young enough.
    virtual RemoteTask Fetch() = 0;
    [[nodiscard]] virtual bool LastFetchSucceeded() const = 0;
    virtual RemoteTask Activate() = 0;

    // Each answers nothing for an unknown key, and for a value that is not of its type.
    [[nodiscard]] virtual std::optional<std::string> GetString(const std::string& key) const = 0;
    [[nodiscard]] std::optional<std::int64_t> GetInteger(const std::string& key) const;
    [[nodiscard]] std::optional<double> GetDouble(const std::string& key) const;
    [[nodiscard]] std::optional<bool> GetBool(const std::string& key) const;
};

}  // namespace platform
