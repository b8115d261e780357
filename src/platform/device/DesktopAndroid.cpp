/*
 * Builds host objects that answer Android calls with facts from the current Device, the world's
 * options and the bridge's preferences. DefineDesktopAndroid registers the activity and a few
 * classes on the bridge, and the rest is reached from there: the activity hands out the package
 * manager, resources, telephony and shared preferences. Most answers are worked out when a method
 * is called, not when it is defined. Failures leave as a JavaException whose text starts with the
 * Java exception's name, as callers of the bridge expect.
 */
#include "platform/device/DesktopAndroid.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "engine/assets/Preferences.h"
#include "engine/scene/World.h"
#include "platform/device/Device.h"
#include "platform/device/JavaBridge.h"

namespace platform {
namespace {

using engine::Preferences;

constexpr int PhoneTypeNone = 0;

/// A getter that throws for a key of another type. Such a key exists, yet answers whatever fallback it is given.
template <class T, class Fallback>
auto StrictGetter(const Preferences& store, T (Preferences::*get)(std::string_view, Fallback) const, T one, T other) {
    // Holds the store by reference, so the store must outlive the object that carries this getter.
    return [&store, get, one, other](const std::string& key, const T& fallback) {
        // Two probes with different fallbacks tell a stored value from a fallback. A stored int 0
        // answers 0 both times, so the second probe fails to match 1 and the value is returned. A
        // text under the same key answers 0, then 1, exactly the fallbacks, so the call throws.
        // One probe alone would mistake a stored 0 for a wrong type.
        if (store.HasKey(key) && (store.*get)(key, one) == one && (store.*get)(key, other) == other) {
            throw JavaException("java.lang.ClassCastException: " + key + " is stored with another type");
        }
        return (store.*get)(key, fallback);
    };
}

JavaRef MakeSharedPreferences(const Preferences& store) {
    JavaRef preferences = MakeJavaObject("android.content.SharedPreferences");
    preferences->Define("getInt", StrictGetter(store, &Preferences::GetInt, 0, 1))
        .Define("getFloat", StrictGetter(store, &Preferences::GetFloat, 0.0F, 1.0F))
        .Define("getString", StrictGetter<std::string>(store, &Preferences::GetString, "0", "1"));
    return preferences;
}

/// When the data folder was made, or 0 where the file system does not say.
std::int64_t FirstInstallMilliseconds() {
    const engine::WorldOptions& options = engine::CurrentWorld().options();
    // A simulated start takes precedence over the disk, which keeps the install time in step with
    // the simulated clock.
    if (options.simulatedStart) {
        return std::chrono::floor<std::chrono::milliseconds>(options.simulatedStart->time_since_epoch()).count();
    }
    struct statx folder {};
    statx(AT_FDCWD, options.dataFolder.c_str(), 0, STATX_BTIME, &folder);
    // The kernel sets the mask bit only if it filled in the birth time, so the mask decides, not
    // the call's result. The time is cut to whole seconds before it becomes milliseconds.
    return (folder.stx_mask & STATX_BTIME) != 0 ? folder.stx_btime.tv_sec * 1000 : 0;
}

JavaRef MakePackageManager() {
    JavaRef manager = MakeJavaObject("android.content.pm.PackageManager");
    // Null says that no installer is known. A caller that asks for a std::string gets an empty
    // one; one that must tell the two apart asks for a JavaValue.
    manager->Define("getInstallerPackageName", [](const std::string& /*package*/) { return JavaValue{}; });
    // The flags are taken as a JavaValue because callers may pass a plain number or a
    // PackageInfoFlags object. They are ignored, yet must be passed, since the argument count is
    // part of finding a method.
    manager->Define("getPackageInfo", [](const std::string& package, const JavaValue& /*flags*/) {
        if (package != Device::Current().app().identifier) {
            throw JavaException("android.content.pm.PackageManager$NameNotFoundException: " + package);
        }
        JavaRef info = MakeJavaObject("android.content.pm.PackageInfo");
        // Stored as a 64-bit integer, so it has to be read as std::int64_t; asking for an int
        // throws a ClassCastException.
        info->Set("firstInstallTime", FirstInstallMilliseconds());
        return info;
    });
    return manager;
}

/// That of a device without a radio.
JavaRef MakeTelephonyManager() {
    JavaRef manager = MakeJavaObject("android.telephony.TelephonyManager");
    manager->Define("getSimCountryIso", [] { return std::string(); })
        .Define("getNetworkCountryIso", [] { return std::string(); })
        .Define("getPhoneType", [] { return PhoneTypeNone; });
    return manager;
}

JavaRef MakeLocale() {
    JavaRef locale = MakeJavaObject("java.util.Locale");
    locale->Define("getCountry", [] { return Device::Current().facts().Region(); });
    return locale;
}

JavaRef MakeResources() {
    JavaRef resources = MakeJavaObject("android.content.res.Resources");
    resources->Define("getConfiguration", [] {
        JavaRef configuration = MakeJavaObject("android.content.res.Configuration");
        configuration->Set("locale", MakeLocale());
        return configuration;
    });
    return resources;
}

JavaRef MakeIntent(const std::string& action) {
    JavaRef intent = MakeJavaObject("android.content.Intent");
    intent->Define("getAction", [action] { return action; });
    return intent;
}

void StartActivity(const JavaRef& intent) {
    // A null intent gives an empty action, which then fails below like any other unknown one.
    const auto action = intent ? intent->Call<std::string>("getAction") : "";
    if (action != "android.settings.WIFI_SETTINGS") {
        throw JavaException("android.content.ActivityNotFoundException: nothing handles " + action);
    }
    try {
        Device::Current().OpenNetworkSettings();
    } catch (const std::runtime_error& failure) {
        // The device reports failure as a std::runtime_error, a failed program start included. It
        // is renamed here so that code written for Android finds the exception it catches.
        throw JavaException(fmt::format("android.content.ActivityNotFoundException: {}", failure.what()));
    }
}

JavaRef MakeActivity(JavaBridge& bridge) {
    JavaRef activity = MakeJavaObject("android.app.Activity");
    activity->Define("getPackageName", [] { return Device::Current().app().identifier; })
        .Define("getPackageManager", &MakePackageManager)
        .Define("getResources", &MakeResources)
        .Define("startActivity", &StartActivity);
    // Keeps a reference to the bridge, which owns the preferences, so the activity must not be
    // used once the bridge is gone.
    activity->Define("getSharedPreferences", [&bridge](const std::string& name, int /*mode*/) {
        return MakeSharedPreferences(bridge.SharedPreferences(name));
    });
    // Any service but "phone" is null, so a caller has to check before using it.
    activity->Define("getSystemService",
                     [](const std::string& name) { return name == "phone" ? MakeTelephonyManager() : nullptr; });
    return activity;
}

}  // namespace

// Runs inside the bridge's constructor. Work with the reference given here: JavaBridge::Current()
// would ask for a bridge that is still being built.
void DefineDesktopAndroid(JavaBridge& bridge) {
    bridge.DefineClass(JavaBridge::PlayerClass).Set("currentActivity", MakeActivity(bridge));
    bridge.DefineClass("android.content.Intent").Define(JavaBridge::Constructor, &MakeIntent);
    bridge.DefineClass("java.util.Locale").Define("getDefault", &MakeLocale);
    const std::string flagsClass = "android.content.pm.PackageManager$PackageInfoFlags";
    bridge.DefineClass(flagsClass).Define("of", [flagsClass](std::int64_t /*flags*/) {
        return MakeJavaObject(flagsClass);
    });
}

}  // namespace platform
