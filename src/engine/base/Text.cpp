/*
 * Case mapping and white space work on code points: the text is decoded, changed and encoded
 * again, so invalid bytes come back as the replacement character. Split and ReplaceAll search the
 * bytes as they are and leave invalid ones alone.
 */
#include "engine/base/Text.h"

#include <algorithm>
#include <array>

#include <utf8proc.h>

namespace engine::text {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

std::string MapCase(std::string_view utf8, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::u32string codePoints = Decode(utf8);
    // One code point becomes exactly one other, so the count stays, though the length in bytes may
    // change.
    for (char32_t& codePoint : codePoints) {
        codePoint = static_cast<char32_t>(map(static_cast<utf8proc_int32_t>(codePoint)));
    }
    return Encode(codePoints);
}

}  // namespace

std::u32string Decode(std::string_view utf8) {
    std::u32string codePoints;
    while (!utf8.empty()) {
        utf8proc_int32_t codePoint = 0;
        const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(utf8.data()),
                                             static_cast<utf8proc_ssize_t>(utf8.size()), &codePoint);
        // A bad byte yields one replacement and is skipped alone, so the loop always moves on:
        // 'a', 0xFF, 'b' gives three code points.
        codePoints.push_back(length > 0 ? static_cast<char32_t>(codePoint) : ReplacementCharacter);
        utf8.remove_prefix(length > 0 ? static_cast<std::size_t>(length) : 1);
    }
    return codePoints;
}

std::string Encode(std::u32string_view codePoints) {
    std::string utf8;
    for (const char32_t codePoint : codePoints) {
        std::array<utf8proc_uint8_t, 4> bytes{};
        const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(codePoint), bytes.data());
        // The length is 0 for a value that is no code point, which then adds nothing.
        utf8.append(bytes.begin(), bytes.begin() + length);
    }
    return utf8;
}

std::vector<std::string> Characters(std::string_view utf8) {
    std::vector<std::string> characters;
    // A character here is one code point, so a letter followed by a combining accent makes two
    // entries.
    for (const char32_t codePoint : Decode(utf8)) {
        characters.push_back(Encode({&codePoint, 1}));
    }
    return characters;
}

std::string ToUpper(std::string_view utf8) { return MapCase(utf8, utf8proc_toupper); }

std::string ToLower(std::string_view utf8) { return MapCase(utf8, utf8proc_tolower); }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return ToUpper(a) == ToUpper(b); }

bool IsWhiteSpace(char32_t codePoint) {
    constexpr char32_t NextLine = 0x85;
    const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(codePoint));
    // Tab to carriage return and U+0085 are control characters, which the three separator
    // categories do not include.
    return (codePoint >= U'\t' && codePoint <= U'\r') || codePoint == NextLine || category == UTF8PROC_CATEGORY_ZS ||
           category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

bool IsBlank(std::string_view utf8) { return RemoveWhiteSpace(utf8).empty(); }

std::string Trim(std::string_view utf8) {
    std::u32string codePoints = Decode(utf8);
    // For a blank text the reverse search ends at the front, so this erases everything and the
    // next line finds nothing left.
    codePoints.erase(std::find_if_not(codePoints.rbegin(), codePoints.rend(), IsWhiteSpace).base(), codePoints.end());
    codePoints.erase(codePoints.begin(), std::find_if_not(codePoints.begin(), codePoints.end(), IsWhiteSpace));
    return Encode(codePoints);
}

std::string RemoveWhiteSpace(std::string_view utf8) {
    std::u32string codePoints = Decode(utf8);
    std::erase_if(codePoints, IsWhiteSpace);
    return Encode(codePoints);
}

std::vector<std::string> Split(std::string_view utf8, char separator) {
    std::vector<std::string> pieces;
    // Each separator ends one piece and the rest is added after the loop: "a,,b" gives "a", "" and
    // "b", and an empty text gives one empty piece.
    for (std::size_t end = utf8.find(separator); end != std::string_view::npos; end = utf8.find(separator)) {
        pieces.emplace_back(utf8.substr(0, end));
        utf8.remove_prefix(end + 1);
    }
    pieces.emplace_back(utf8);
    return pieces;
}

std::string ReplaceAll(std::string utf8, std::string_view from, std::string_view to) {
    // An empty pattern is found at every position, so the loop below would never end.
    if (from.empty()) {
        return utf8;
    }
    // The search goes on behind the inserted text, so replacing "a" with "aa" ends too.
    for (std::size_t at = utf8.find(from); at != std::string::npos; at = utf8.find(from, at + to.size())) {
        utf8.replace(at, from.size(), to);
    }
    return utf8;
}

}  // namespace engine::text
