/*
 * Finds or creates the world's remote configuration and converts its texts to typed values. The
 * typed getters all build on the virtual GetString, so an implementation supplies texts alone.
 * Each trims the text first, and a missing key takes the same path as an empty text.
 */
#include "platform/config/RemoteConfigService.h"

#include <cmath>

#include "engine/base/Text.h"
#include "engine/scene/World.h"
#include "platform/config/DesktopRemoteConfig.h"

namespace platform {
namespace text = engine::text;

RemoteConfigService& RemoteConfigService::Current() {
    engine::World& world = engine::CurrentWorld();
    auto* given = world.Find<RemoteConfigService>();
    return given != nullptr ? *given : world.Provide<RemoteConfigService>(std::make_shared<DesktopRemoteConfig>());
}

std::optional<std::int64_t> RemoteConfigService::GetInteger(const std::string& key) const {
    return text::Parse<std::int64_t>(text::Trim(GetString(key).value_or("")));
}

std::optional<double> RemoteConfigService::GetDouble(const std::string& key) const {
    const std::optional<double> number = text::Parse<double>(text::Trim(GetString(key).value_or("")));
    // Should the parser accept "nan" or "inf", neither gets through as a number.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<bool> RemoteConfigService::GetBool(const std::string& key) const {
    // " TRUE " is trimmed and lowered to "true"; "yes" matches neither list and answers nothing.
    const std::string word = text::ToLower(text::Trim(GetString(key).value_or("")));
    if (word == "true" || word == "1") {
        return true;
    }
    if (word == "false" || word == "0") {
        return false;
    }
    return std::nullopt;
}

}  // namespace platform
