#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tracker/TrackerCommon.h"

namespace tracker {

/// The common properties at one moment, with their text as a record writes them, which most records reuse as it is.
struct CommonSnapshot {
    Value properties = Value::object();
    std::string text;  ///< The entries, without the braces.
};

/// A record being built: its own keys in order, and the common properties as they stood when it was begun. These
/// stand after the name and the time; a later key of the same name takes the common property's place.
struct EventRecord {
    std::shared_ptr<const CommonSnapshot> common;
    Value fields = Value::object();
};

/// Turns an event into its record: an ordered object of its name, time, the common properties, the local-time,
/// session, date, install and retention keys and the caller's parameters, and then into compact pure-ASCII JSON. It
/// keeps the common properties; the store owns it, and any thread may call.
class EventRecordBuilder {
public:
    static constexpr std::size_t MAX_SINGLE_EVENT_BYTES = 204800;
    static constexpr int SanitizerDepthLimit = 16;

    void SetCommonProperty(const std::string& key, const Value& value);
    void SetCommonProperties(const Value& properties);

    /// Adds only the keys that are not there yet.
    void MergeCommonProperties(const Value& defaults);

    [[nodiscard]] Value CommonProperties() const;

    /// The record up to its engagement time: name, time, common properties, context.
    [[nodiscard]] EventRecord BuildEvent(std::string_view name, std::int64_t ts) const;

    /// A diagnostic record: `head` after the name and time, then the common properties and the context without local
    /// time, then an engagement time of 0.
    [[nodiscard]] Value BuildDiagnostic(std::string_view name, std::int64_t ts, const Value& head) const;

    /// The caller's parameters in their order, but for empty and reserved keys.
    static void ApplyUserParams(Value& record, const Value& eventParams);

    static bool IsReservedKey(std::string_view key);

    /// A value as JSON can carry it: no NaN or infinity, no empty keys, nothing deeper than the limit.
    static Value SanitizeForJson(const Value& value, int depth);

    /// The record's text, or nothing when it is not a valid record. Text that is not UTF-8 gets replacement
    /// characters, and every character beyond ASCII is written as an escape.
    static std::optional<std::string> TrySerializeEvent(const Value& record);
    static std::optional<std::string> TrySerializeEvent(EventRecord record);

private:
    [[nodiscard]] std::shared_ptr<const CommonSnapshot> Snapshot() const;
    static Value Merged(const EventRecord& record);
    void Replace(Value properties);
    void AddCommonProperties(Value& record) const;
    static void AddContext(Value& record, std::int64_t ts);

    mutable Lock _commonPropsLock;
    /// Sanitised as they are set, so records need not be again. Replaced whole, so that a record can keep one.
    std::shared_ptr<const CommonSnapshot> _common = std::make_shared<CommonSnapshot>();
};

}  // namespace tracker
