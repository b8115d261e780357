#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "app/Application.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Preferences.h"

namespace playtest {

class TouchLog;

/// A simulated phone with the game installed. It has a clock, a touch screen, a network and the saved files, and all
/// of them outlast a run of the app.
class Phone {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    Phone(engine::ContentFolders installed, std::filesystem::path dataFolder);

    // These count from the next launch.
    engine::ContentFolders content;
    app::Settings settings;
    engine::Vec2 screenSize{1080, 1920};
    std::uint64_t seed = 1;

    /// Raised between the making of a world and its first scene: a test's chance to script the services.
    std::function<void(engine::World&)> beforeStart;
    /// Raised after each frame that the app has stepped: a test's chance to look at the screen.
    std::function<void(engine::World&)> afterStep;

    /// Where the launches, touches and changes of the game state are written down, if anywhere.
    TouchLog* touchLog = nullptr;

    void Launch();
    /// Leaves in order, as the player would: the app goes to the background, quits and sees its last work through.
    void Quit();
    void Kill();
    [[nodiscard]] bool IsRunning() const { return _app.has_value(); }

    // These throw `Failure` while the app is not running.
    void RequireRunning() const;
    engine::World& world();

    void Step();

    /// The wall clock also moves while the app is not running.
    void Wait(double seconds);
    void SendToBackground(double seconds);
    void SetOnline(bool online);

    /// What the configuration service answers for a key from the next fetch on, as JSON.
    void SetRemoteValue(const std::string& key, const std::string& json);

    [[nodiscard]] const std::filesystem::path& dataFolder() const { return _dataFolder; }

    /// The running app's values, or else those on disk.
    engine::Preferences& preferences();

private:
    void ApplyNetwork();

    std::filesystem::path _dataFolder;
    engine::WallTime _now;  ///< While the app is not running.
    bool _online = true;
    std::uint64_t _launches = 0;
    std::optional<engine::Preferences> _savedValues;  ///< Open only while the app is not running.
    std::optional<app::Application> _app;
};

}  // namespace playtest
