#include "tracker/EventRecordBuilder.h"

#include <array>
#include <cmath>

#include "engine/base/Log.h"
#include "tracker/AppInfoUtil.h"
#include "tracker/DeviceUtil.h"
#include "tracker/EventDateUtil.h"
#include "tracker/SessionUtil.h"

namespace tracker {
namespace {

constexpr std::array<std::string_view, 13> ReservedKeys{"event_name",
                                                        "_ts",
                                                        "event_local_day_of_week",
                                                        "event_local_hour",
                                                        "event_local_hour_minute",
                                                        "session_id",
                                                        "session_progress",
                                                        "session_number",
                                                        "event_date",
                                                        "engagement_time_msec",
                                                        "sdk_ver",
                                                        "appid",
                                                        "platform"};

/// The offset that the device had when the common properties were set up.
std::int32_t OffsetOf(const Value& device) {
    const auto stored = device.find("timezone_offset_seconds");
    try {
        if (stored != device.end()) {
            if (stored->is_number()) {
                return stored->get<std::int32_t>();
            }
            std::int64_t parsed = 0;
            if (stored->is_string() && ParseInt64(stored->get_ref<const std::string&>(), parsed)) {
                return static_cast<std::int32_t>(parsed);
            }
        }
        return DeviceUtil::GetTimezoneOffsetSeconds();
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

bool EventRecordBuilder::IsReservedKey(std::string_view key) {
    return std::ranges::any_of(ReservedKeys, [key](std::string_view reserved) { return SameName(key, reserved); });
}

void EventRecordBuilder::SetCommonProperty(const std::string& key, const Value& value) {
    Value sanitised = SanitizeForJson(value, 0);
    const Guard guard(_commonPropsLock);
    _commonProperties[key] = std::move(sanitised);
}

void EventRecordBuilder::SetCommonProperties(const Value& properties) {
    if (!properties.is_object()) {
        return;
    }
    for (const auto& [key, value] : properties.items()) {
        SetCommonProperty(key, value);
    }
}

void EventRecordBuilder::MergeCommonProperties(const Value& defaults) {
    if (!defaults.is_object()) {
        return;
    }
    const Guard guard(_commonPropsLock);
    for (const auto& [key, value] : defaults.items()) {
        if (!_commonProperties.contains(key)) {
            _commonProperties[key] = SanitizeForJson(value, 0);
        }
    }
}

Value EventRecordBuilder::CommonProperties() const {
    const Guard guard(_commonPropsLock);
    return _commonProperties;
}

void EventRecordBuilder::AddCommonProperties(Value& record) const {
    Value snapshot;
    {
        const Guard guard(_commonPropsLock);
        snapshot = _commonProperties;
    }
    for (auto& [key, value] : snapshot.items()) {
        record[key] = std::move(value);
    }
}

void EventRecordBuilder::AddContext(Value& record, std::int64_t ts) {
    try {
        record["session_id"] = SessionUtil::GetCurrentSessionId();
    } catch (const std::exception&) {
        record["session_id"] = "";
    }
    try {
        const std::int64_t start = SessionUtil::GetCurrentSessionStart();
        // Without an active session there is no progress to count.
        record["session_progress"] = start > 0 ? std::max<std::int64_t>(0, (ts - start) / 1000) : 0;
    } catch (const std::exception&) {
        record["session_progress"] = 0;
    }
    try {
        record["session_number"] = SessionUtil::GetSessionNumber();
    } catch (const std::exception&) {
        record["session_number"] = 0;
    }
    try {
        record["event_date"] = EventDateUtil::GetUtcDate(ts);
    } catch (const std::exception&) {
        record["event_date"] = "";
    }
    try {
        AppInfoUtil::AddInstallAndRetentionInfo(record, ts);
    } catch (const std::exception&) {
        // The record goes without them.
    }
}

Value EventRecordBuilder::BuildEvent(std::string_view name, std::int64_t ts) const {
    Value record = Value::object();
    record["event_name"] = name;
    record["_ts"] = ts;
    AddCommonProperties(record);
    const auto device = record.find("device");
    if (device != record.end() && device->is_object()) {
        const std::int32_t offset = OffsetOf(*device);
        record["event_local_day_of_week"] = EventDateUtil::GetLocalDayOfWeek(ts, offset);
        record["event_local_hour"] = EventDateUtil::GetLocalHour(ts, offset);
        record["event_local_hour_minute"] = EventDateUtil::GetLocalHourMinute(ts, offset);
    }
    AddContext(record, ts);
    return record;
}

Value EventRecordBuilder::BuildDiagnostic(std::string_view name, std::int64_t ts, const Value& head) const {
    Value record = Value::object();
    record["event_name"] = name;
    record["_ts"] = ts;
    for (const auto& [key, value] : head.items()) {
        record[key] = value;
    }
    AddCommonProperties(record);
    AddContext(record, ts);
    record["engagement_time_msec"] = 0;
    return record;
}

void EventRecordBuilder::ApplyUserParams(Value& record, const Value& eventParams) {
    if (!eventParams.is_object()) {
        return;
    }
    for (const auto& [key, value] : eventParams.items()) {
        if (!key.empty() && !IsReservedKey(key)) {
            record[key] = SanitizeForJson(value, 0);
        }
    }
}

Value EventRecordBuilder::SanitizeForJson(const Value& value, int depth) {
    if (depth > SanitizerDepthLimit) {
        if (value.is_null() || value.is_string()) {
            return value;
        }
        return value.dump(-1, ' ', true, Value::error_handler_t::replace);
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        return std::isfinite(number) ? value : Value(nullptr);
    }
    if (value.is_object()) {
        Value clean = Value::object();
        for (const auto& [key, inner] : value.items()) {
            if (!key.empty()) {
                clean[key] = SanitizeForJson(inner, depth + 1);
            }
        }
        return clean;
    }
    if (value.is_array()) {
        Value clean = Value::array();
        for (const Value& inner : value) {
            clean.push_back(SanitizeForJson(inner, depth + 1));
        }
        return clean;
    }
    return value;
}

std::optional<std::string> EventRecordBuilder::TrySerializeEvent(const Value& record) {
    if (!record.is_object() || record.empty()) {
        return std::nullopt;
    }
    try {
        std::string text = record.dump(-1, ' ', true, Value::error_handler_t::replace);
        if (text.empty() || text == "{}" || text.find("\"event_name\"") == std::string::npos) {
            return std::nullopt;
        }
        return text;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace tracker
