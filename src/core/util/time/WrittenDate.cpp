#include "core/util/time/WrittenDate.h"

#include <locale>
#include <sstream>
#include <string>

#include <fmt/core.h>

#include "engine/base/Text.h"

namespace game {
namespace {

std::optional<WrittenDate::Ticks> ReadAs(const std::string& text, const std::string& pattern) {
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    date::sys_time<WrittenDate::Ticks> reading;
    if (!date::from_stream(stream, pattern.c_str(), reading) || stream.peek() != std::istream::traits_type::eof()) {
        return std::nullopt;
    }
    return reading.time_since_epoch();
}

}  // namespace

std::optional<WrittenDate> WrittenDate::Read(std::string_view text) {
    const std::string trimmed = engine::text::Trim(text);
    for (const char* day : {"%F", "%m/%d/%Y"}) {
        for (const char* time : {"T%T", " %T", "T%R", " %R", ""}) {
            for (const char* zone : {"", "Z", "%Ez"}) {
                if (const std::optional<Ticks> reading = ReadAs(trimmed, fmt::format("{}{}{}", day, time, zone))) {
                    return WrittenDate{date::sys_time<Ticks>(*reading), *zone != '\0'};
                }
            }
        }
    }
    return std::nullopt;
}

}  // namespace game
