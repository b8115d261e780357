#include <fstream>

#include <sys/wait.h>

#include "engine/assets/Preferences.h"
#include "engine/net/HttpClient.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/JavaBridge.h"
#include "support/WorldTest.h"

namespace platform {
namespace {

using DeviceTest = test::WorldTest;

// The encoding after the dot and the modifier after the @ are dropped. A locale without a country
// leaves the region empty, and C counts as English.
TEST_F(DeviceTest, ReadsTheCultureFromALocale) {
    for (const auto& [locale, expected] : {std::pair{"vi_VN.UTF-8", "vi/VN"}, {"de@euro", "de/"}, {"C.UTF-8", "en/"}}) {
        const DesktopDevice device({.locale = locale});
        EXPECT_EQ(device.facts().Language() + "/" + device.facts().Region(), expected);
    }
}

TEST_F(DeviceTest, PretendingToBeOfflineAlsoStopsRequests) {
    Device& device = Device::Current();
    EXPECT_TRUE(device.IsOnline());
    device.OverrideReachability(Reachability::NotReachable);
    EXPECT_FALSE(device.IsOnline());
    EXPECT_TRUE(engine::PerWorld<engine::HttpClient>().offline);
    // The empty braces make an empty optional, which lifts the override and has to let the HTTP
    // client send again too.
    device.OverrideReachability({});
    EXPECT_TRUE(device.IsOnline());
    EXPECT_FALSE(engine::PerWorld<engine::HttpClient>().offline);
}

TEST_F(DeviceTest, OpensOnlyTheStorePageThatASettingGivesAndSaysWhenNothingOpens) {
    const std::filesystem::path opened = data.path() / "opened";
    // The shell takes the path as $0 and the address as $1, and appends the address to the file.
    // That makes the file a record of every page the device really opened.
    DeviceSettings settings{.applicationId = "a.b", .browserCommand = {"sh", "-c", "echo \"$1\" >>\"$0\"", opened}};
    EXPECT_THROW(DesktopDevice(settings).OpenUrl("market://details?id=a.b"), std::runtime_error) << "no store";
    EXPECT_THROW(DesktopDevice(settings).OpenUrl(""), std::runtime_error) << "no store, and so no page";
    settings.storeHost = "store.example";
    EXPECT_THROW(DesktopDevice(settings).OpenUrl("https://other.example/"), std::runtime_error);
    EXPECT_THROW(DesktopDevice(settings).OpenUrl("market://details?id=other.app"), std::runtime_error);
    DesktopDevice(settings).OpenUrl("market://details?id=a.b");
    // A browser that cannot be started throws a system_error, a narrower type than the
    // runtime_error expected for the refusals above.
    settings.browserCommand = {"no-such-browser-anywhere"};
    EXPECT_THROW(DesktopDevice(settings).OpenUrl("market://details?id=a.b"), std::system_error);
    // Waits until no child process is left, since the shell writes the file on its own time and
    // reading earlier could find it empty.
    while (wait(nullptr) > 0) {
    }

    std::stringstream lines;
    lines << std::ifstream(opened).rdbuf();
    // A single line proves that the refused addresses never reached the browser, and that the
    // market address was turned into a page on the configured host.
    EXPECT_EQ(lines.str(), "https://store.example/store/apps/details?id=a.b\n");
}

TEST_F(DeviceTest, SharedPreferencesLastAndKeepTheirTypes) {
    JavaBridge::Current().DefaultSharedPreferences().SetString("purposes", "1");
    JavaBridge::Current().DefaultSharedPreferences().Save();
    // Starting anew after Save makes the value come from storage and not from memory.
    Restart();

    const JavaRef activity = JavaBridge::Current().CurrentActivity();
    // On Android the default preferences are stored under the package name with this suffix, so
    // the lookup by name must find what the shortcut saved.
    const auto name = activity->Call<std::string>("getPackageName") + "_preferences";
    const auto preferences = activity->Call<JavaRef>("getSharedPreferences", name, 0);
    EXPECT_EQ(preferences->Call<std::string>("getString", "purposes", "NO"), "1");
    EXPECT_EQ(preferences->Call<int>("getInt", "absent", -1), -1);
    // The key exists but holds a string, so the default is not used and the wrong type throws.
    EXPECT_THROW(preferences->Call<int>("getInt", "purposes", -1), JavaException);
    EXPECT_THROW(activity->Call("getSharedPreferences", "../escape", 0), JavaException);
}

// Goes through an unknown class, an unknown method, a missing argument, an argument of the wrong
// type, and an intent whose action the bridge does not handle.
TEST_F(DeviceTest, WhatTheBridgeDoesNotKnowThrows) {
    const JavaBridge& bridge = JavaBridge::Current();
    const JavaRef activity = bridge.CurrentActivity();
    EXPECT_THROW((void)bridge.New("no.such.Class"), JavaException);
    EXPECT_THROW(activity->Call("finish"), JavaException);
    EXPECT_THROW(activity->Call("getSystemService"), JavaException);
    EXPECT_THROW(activity->Call("getSystemService", 1), JavaException);
    const JavaRef wifi = bridge.New("android.content.Intent", "android.settings.WIFI_SETTINGS");
    EXPECT_THROW(activity->Call("startActivity", wifi), JavaException);
}

}  // namespace
}  // namespace platform
