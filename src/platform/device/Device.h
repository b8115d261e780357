#pragma once

#include <optional>
#include <string>

namespace platform {

enum class Reachability { NotReachable, MobileData, LocalNetwork };

enum class RuntimePlatform { Android, IOS, Linux, MacOS, Windows, Web };

struct AppFacts {
    std::string identifier;
    std::string version;
    std::string productName;
    std::string buildGuid;
    RuntimePlatform platform = RuntimePlatform::Linux;
    std::string platformName;
    bool debugBuild = false;
};

struct DeviceFacts {
    std::string model;
    std::string name;
    std::string operatingSystem;
    std::string culture;           ///< Such as "vi-VN" or "de"; empty when the user has chosen none.
    std::string uniqueIdentifier;  ///< Stays with this device and this app; empty when the device has none.

    /// The culture's two-letter language; "en" without one.
    [[nodiscard]] std::string Language() const;

    /// The culture's two-letter region, or nothing.
    [[nodiscard]] std::string Region() const;
};

/// The phone, as far as the game asks about it. The world owns it; main thread only.
class Device {
public:
    Device() = default;
    virtual ~Device() = default;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    /// The one that the world was given, else a desktop with default settings.
    static Device& Current();

    [[nodiscard]] virtual const AppFacts& app() const = 0;
    [[nodiscard]] virtual const DeviceFacts& facts() const = 0;
    [[nodiscard]] virtual float dpi() const = 0;
    [[nodiscard]] virtual int utcOffsetSeconds() const = 0;

    [[nodiscard]] virtual Reachability reachability() = 0;
    [[nodiscard]] bool IsOnline() { return reachability() != Reachability::NotReachable; }

    /// Pretends, until called with nothing. While the pretence is `NotReachable`, web requests fail too.
    virtual void OverrideReachability(std::optional<Reachability> pretended) = 0;

    /// The numeric address of a public name server to ping; empty when none is set.
    [[nodiscard]] virtual std::string PingAddress() const = 0;

    virtual void Vibrate(int milliseconds) = 0;
    virtual void CancelVibration() = 0;

    /// The app's page on the store's web site; empty when there is no store.
    [[nodiscard]] virtual std::string StorePageUrl() const = 0;

    /// Hands the address to the app that shows it. Throws when nothing opens it: no app takes such an address, or that
    /// app cannot be started.
    virtual void OpenUrl(const std::string& url) = 0;

    /// Throws when there is no such screen.
    virtual void OpenNetworkSettings() = 0;
};

}  // namespace platform
