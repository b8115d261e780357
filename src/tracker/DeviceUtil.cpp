#include "tracker/DeviceUtil.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/World.h"
#include "platform/device/Device.h"

namespace tracker {
namespace {

using engine::Log;
using platform::Device;

constexpr double TabletDiagonalInches = 7.0;

}  // namespace

Value DeviceUtil::GetDeviceInfo() {
    try {
        const platform::DeviceFacts& facts = Device::Current().facts();
        const engine::Vec2 screen = engine::CurrentWorld().screenSize();
        Value device = Value::object();
        device["model"] = facts.model;
        device["brand_name"] = facts.name;
        device["platform_version"] = facts.operatingSystem;
        device["category"] = GetDeviceCategory(screen.x, screen.y, Device::Current().dpi());
        device["timezone_offset_seconds"] = GetTimezoneOffsetSeconds();
        device["user_default_language"] = GetUserDefaultLanguage();
        return device;
    } catch (const std::exception& failure) {
        Log::Error("Error in GetDeviceInfo: {}", failure.what());
        return Value{{"model", "unknown"},   {"brand_name", "unknown"},      {"platform_version", "unknown"},
                     {"category", "mobile"}, {"timezone_offset_seconds", 0}, {"user_default_language", "en"}};
    }
}

std::string DeviceUtil::GetDeviceCategory(float widthPixels, float heightPixels, float dpi) {
    if (dpi <= 0) {
        Log::Warning("Screen.dpi is zero or negative, defaulting to mobile category");
        return "mobile";
    }
    const float width = widthPixels / dpi;
    const float height = heightPixels / dpi;
    const double diagonal = std::sqrt(static_cast<double>(width * width + height * height));
    return diagonal >= TabletDiagonalInches ? "tablet" : "mobile";  // NaN compares false.
}

std::int32_t DeviceUtil::GetTimezoneOffsetSeconds() {
    try {
        return Device::Current().utcOffsetSeconds();
    } catch (const std::exception& failure) {
        Log::Warning("Error getting timezone offset: {}", failure.what());
        return 0;
    }
}

std::string DeviceUtil::GetUserDefaultLanguage() {
    try {
        const platform::DeviceFacts& facts = Device::Current().facts();
        const std::vector<std::string> parts = engine::text::Split(facts.culture, '-');
        if (parts.size() < 2) {
            return facts.Language();
        }
        return facts.Language() + "-" + parts[1];
    } catch (const std::exception& failure) {
        Log::Warning("Error getting user default language: {}", failure.what());
        return "en";
    }
}

}  // namespace tracker
