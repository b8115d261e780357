#pragma once

#include <cstdint>
#include <string>

#include "tracker/TrackerCommon.h"

namespace tracker {

/// The `device` common property: what the phone is, where its clock stands and what language it speaks.
class DeviceUtil {
public:
    /// model, brand_name, platform_version, category, timezone_offset_seconds, user_default_language.
    static Value GetDeviceInfo();

    /// "tablet" from a diagonal of 7 inches on, else "mobile".
    static std::string GetDeviceCategory(float widthPixels, float heightPixels, float dpi);

    static std::int32_t GetTimezoneOffsetSeconds();
    static std::string GetUserDefaultLanguage();
};

}  // namespace tracker
