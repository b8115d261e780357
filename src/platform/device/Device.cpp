/*
 * Splits the culture into language and region, and falls back to a DesktopDevice that the world
 * then owns when it was given no device.
 */
#include "platform/device/Device.h"

#include "engine/base/Text.h"
#include "engine/scene/World.h"
#include "platform/device/DesktopDevice.h"

namespace platform {

std::string DeviceFacts::Language() const { return culture.empty() ? "en" : culture.substr(0, culture.find('-')); }

std::string DeviceFacts::Region() const {
    const std::vector<std::string> parts = engine::text::Split(culture, '-');
    // "zh-Hans-CN" gives "CN"; "de" has one part and "zh-Hant" ends in four letters, so both give
    // nothing.
    return parts.size() > 1 && parts.back().size() == 2 ? parts.back() : "";
}

Device& Device::Current() {
    engine::World& world = engine::CurrentWorld();
    auto* given = world.Find<Device>();
    return given != nullptr ? *given : world.Provide<Device>(std::make_shared<DesktopDevice>());
}

}  // namespace platform
