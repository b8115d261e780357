#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

/// The JSON record that may follow a native ad's paid message.
struct AdNativeRevenueData {
    std::int64_t value = 0;
    std::string currency_code;  // NOLINT(readability-identifier-naming): these are the JSON names.
    int precision = 0;
    std::string ad_unit_id;
    std::string ad_source_name;
    std::string ad_source_id;
    std::string ad_source_instance_name;
    std::string ad_source_instance_id;
    std::string mediation_group_name;
    std::string mediation_ab_test_name;
    std::string mediation_ab_test_variant;
    std::string device_ad_mediation_platform;
    std::string ad_format;

    /// Reads the fields that are there and of the right type, and leaves the rest empty: the record comes from outside
    /// and may grow. Throws `std::invalid_argument` for text that is not a JSON object.
    static AdNativeRevenueData Parse(std::string_view text);
};

}  // namespace game
