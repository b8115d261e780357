/*
 * Parses hexadecimal text into a colour with channels from 0 to 1, or answers nothing.
 */
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {

/// From exactly eight digits, RRGGBBAA.
inline std::optional<Color> ColorFromHex(std::string_view digits) {
    const char* end = digits.data() + digits.size();
    std::uint32_t bits = 0;
    // Parsing stops at the first character that is no hex digit, short of `end`.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    const auto channel = [bits](int shift) { return static_cast<float>((bits >> shift) & 0xFFU) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace engine
