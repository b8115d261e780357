// UTF-8 text. Bytes that are not valid UTF-8 read as the replacement character.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

std::u32string Decode(std::string_view utf8);
std::string Encode(std::u32string_view codePoints);

/// Each character as a text of its own.
std::vector<std::string> Characters(std::string_view utf8);

std::string ToUpper(std::string_view utf8);
std::string ToLower(std::string_view utf8);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

bool IsWhiteSpace(char32_t codePoint);
bool IsBlank(std::string_view utf8);
std::string Trim(std::string_view utf8);
std::string RemoveWhiteSpace(std::string_view utf8);

/// Empty pieces are kept.
std::vector<std::string> Split(std::string_view utf8, char separator);
std::string ReplaceAll(std::string utf8, std::string_view from, std::string_view to);

/// The number that the whole text spells, whatever the machine's locale. "inf" and "nan" are numbers.
template <class Number>
std::optional<Number> Parse(std::string_view digits) {
    if (digits.starts_with('+') && !digits.starts_with("+-")) {
        digits.remove_prefix(1);
    }
    Number number{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    return error == std::errc{} && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace engine::text
