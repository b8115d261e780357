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

std::shared_ptr<const CommonSnapshot> EventRecordBuilder::Snapshot() const {
    const Guard guard(_commonPropsLock);
    return _common;
}

void EventRecordBuilder::Replace(Value properties) {
    auto next = std::make_shared<CommonSnapshot>();
    const std::string text = properties.dump(-1, ' ', true, Value::error_handler_t::replace);
    next->text = text.substr(1, text.size() - 2);
    next->properties = std::move(properties);
    _common = std::move(next);
}

void EventRecordBuilder::SetCommonProperty(const std::string& key, const Value& value) {
    Value sanitised = SanitizeForJson(value, 0);
    const Guard guard(_commonPropsLock);
    Value properties = _common->properties;
    properties[key] = std::move(sanitised);
    Replace(std::move(properties));
}

void EventRecordBuilder::SetCommonProperties(const Value& properties) {
    if (!properties.is_object()) {
        return;
    }
    const Guard guard(_commonPropsLock);
    Value next = _common->properties;
    for (const auto& [key, value] : properties.items()) {
        next[key] = SanitizeForJson(value, 0);
    }
    Replace(std::move(next));
}

void EventRecordBuilder::MergeCommonProperties(const Value& defaults) {
    if (!defaults.is_object()) {
        return;
    }
    const Guard guard(_commonPropsLock);
    Value next = _common->properties;
    for (const auto& [key, value] : defaults.items()) {
        if (!next.contains(key)) {
            next[key] = SanitizeForJson(value, 0);
        }
    }
    Replace(std::move(next));
}

Value EventRecordBuilder::CommonProperties() const { return Snapshot()->properties; }

void EventRecordBuilder::AddCommonProperties(Value& record) const {
    const std::shared_ptr<const CommonSnapshot> snapshot = Snapshot();
    for (const auto& [key, value] : snapshot->properties.items()) {
        record[key] = value;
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

EventRecord EventRecordBuilder::BuildEvent(std::string_view name, std::int64_t ts) const {
    EventRecord record{.common = Snapshot()};
    record.fields["event_name"] = name;
    record.fields["_ts"] = ts;
    const Value& common = record.common->properties;
    const auto device = common.find("device");
    if (device != common.end() && device->is_object()) {
        const std::int32_t offset = OffsetOf(*device);
        record.fields["event_local_day_of_week"] = EventDateUtil::GetLocalDayOfWeek(ts, offset);
        record.fields["event_local_hour"] = EventDateUtil::GetLocalHour(ts, offset);
        record.fields["event_local_hour_minute"] = EventDateUtil::GetLocalHourMinute(ts, offset);
    }
    AddContext(record.fields, ts);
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

std::optional<std::string> EventRecordBuilder::TrySerializeEvent(EventRecord record) {
    constexpr std::ptrdiff_t Head = 2;  // event_name and _ts.
    const Value& common = record.common->properties;
    Value& fields = record.fields;
    if (fields.size() < static_cast<std::size_t>(Head) || common.contains("event_name") || common.contains("_ts")) {
        return TrySerializeEvent(Merged(record));
    }
    // A later key that repeats a common property with the same value changes nothing; another value moves it into
    // the common property's place, for which the record is written whole.
    std::vector<std::string> repeated;
    auto entry = fields.begin();
    std::advance(entry, Head);  // Object iterators step one at a time.
    for (; entry != fields.end(); ++entry) {
        if (const auto same = common.find(entry.key()); same != common.end()) {
            if (*same != entry.value()) {
                return TrySerializeEvent(Merged(record));
            }
            repeated.push_back(entry.key());
        }
    }
    for (const std::string& key : repeated) {
        fields.erase(key);
    }
    std::optional<std::string> text = TrySerializeEvent(fields);
    if (!text || record.common->text.empty()) {
        return text;
    }
    const Value head{{"event_name", fields.at("event_name")}, {"_ts", fields.at("_ts")}};
    const std::size_t headEnd = head.dump(-1, ' ', true, Value::error_handler_t::replace).size() - 1;
    text->insert(headEnd, "," + record.common->text);
    return text;
}

Value EventRecordBuilder::Merged(const EventRecord& record) {
    Value merged = Value::object();
    auto entry = record.fields.begin();
    for (int i = 0; i < 2 && entry != record.fields.end(); ++i, ++entry) {
        merged[entry.key()] = entry.value();
    }
    for (const auto& [key, value] : record.common->properties.items()) {
        merged[key] = value;
    }
    for (; entry != record.fields.end(); ++entry) {
        merged[entry.key()] = entry.value();
    }
    return merged;
}

}  // namespace tracker
