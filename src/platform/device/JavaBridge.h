#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/device/JavaObject.h"

namespace engine {
class Preferences;
}

namespace platform {

/// The world's way to Android's classes: a table of host objects, which starts with the desktop forms of the activity,
/// shared preferences, package manager, telephony, locale and intents. A library adds its own:
///
///     JavaBridge::Current().DefineClass("com.example.Banner").Define(JavaBridge::Constructor, [] {
///         const JavaRef banner = MakeJavaObject("com.example.Banner");
///         banner->Define("load", [](const std::string& object) { JavaBridge::SendMessage(object, "onLoad"); });
///         return banner;
///     });
class JavaBridge {
public:
    /// The static method of a class that makes its objects.
    static constexpr const char* Constructor = "<init>";

    /// The class whose static field "currentActivity" is the app's activity.
    static constexpr const char* PlayerClass = "org.cluebloom.Player";

    JavaBridge();
    ~JavaBridge();
    JavaBridge(const JavaBridge&) = delete;
    JavaBridge& operator=(const JavaBridge&) = delete;

    static JavaBridge& Current();

    /// The static side of a class. Throws a `JavaException` when there is none of that name.
    [[nodiscard]] JavaObject& Class(std::string_view name) const;

    template <class... Args>
    [[nodiscard]] JavaRef New(std::string_view className, Args&&... args) const {
        return Class(className).Call<JavaRef>(Constructor, std::forward<Args>(args)...);
    }

    [[nodiscard]] JavaRef CurrentActivity() const { return Class(PlayerClass).Get<JavaRef>("currentActivity"); }

    /// The class of that name, new and empty if there was none.
    JavaObject& DefineClass(const std::string& name);

    /// How a host object answers: in the next frame, `method` is called on the scene object of that name.
    static void SendMessage(std::string objectName, std::string method, std::string text = {});

    /// The host's side of "getSharedPreferences". Whoever writes to them saves them.
    engine::Preferences& SharedPreferences(const std::string& name);

    /// Where those of that name are kept, for a tool that writes them while the app is closed.
    static std::filesystem::path SharedPreferencesFolder(const std::filesystem::path& dataFolder,
                                                         const std::string& name) {
        return dataFolder / "shared_prefs" / name;
    }

    /// Those named after the package, where a consent form leaves its strings.
    engine::Preferences& DefaultSharedPreferences();

private:
    std::map<std::string, std::unique_ptr<engine::Preferences>> _sharedPreferences;
    std::map<std::string, JavaRef, std::less<>> _classes;
};

}  // namespace platform
