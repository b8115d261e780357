#include "core/util/conversions/TextRoutines.h"

#include <algorithm>

#include "core/util/Require.h"
#include "engine/base/Text.h"
#include "engine/scene/World.h"

namespace game {
namespace text = engine::text;
namespace {

constexpr std::string_view GivenNames =
    "Alice Amelia Ben Charlie Clara Daisy Edward Ella Frank George Grace Harry Henry Isla Jack Lily Lucy Martha Noah "
    "Oliver Poppy Rose Sam Thomas William Zoe";
constexpr std::string_view FamilyNames =
    "Adams Baker Brown Carter Clarke Cooper Davies Evans Green Hall Hughes Jones Lewis Moore Parker Roberts Smith "
    "Taylor Turner Walker White Wilson Wood Wright Young";

engine::Random& Chance() { return engine::CurrentWorld().random(); }

bool IsLetter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

std::string AnyButLast(std::string_view words) {
    const std::vector<std::string> list = text::Split(words, ' ');
    return list[Chance().Range(0, static_cast<int>(list.size()) - 1)];
}

std::string SuffixOf(int thousands) {
    constexpr std::string_view Named = "KMBT";
    constexpr int Letters = 26;
    const int doubled = thousands - 1 - static_cast<int>(Named.size());
    if (doubled < 0) {
        return {Named[thousands - 1]};
    }
    return doubled < Letters ? std::string(2, static_cast<char>('a' + doubled)) : "";
}

}  // namespace

std::vector<int> TextRoutines::SplitNumberIntoDigits(int number) {
    std::vector<int> digits;
    for (; number > 0; number /= 10) {
        digits.insert(digits.begin(), number % 10);
    }
    return digits;
}

std::vector<int> TextRoutines::ConfigListIntFromString(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& piece : text::Split(text, ',')) {
        if (const std::optional<int> number = text::Parse<int>(text::Trim(piece))) {
            numbers.push_back(*number);
        } else if (!text::IsBlank(piece)) {
            throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", piece));
        }
    }
    return numbers;
}

std::string TextRoutines::GetStringTime(int seconds) { return fmt::format("{}:{}", seconds / 60, seconds % 60); }

std::string TextRoutines::ToShortFormat(double value) {
    constexpr double Thousand = 1000;
    RequireArgument(std::isfinite(value), "The value is not finite");
    int thousands = 0;
    for (; value >= Thousand; value /= Thousand) {
        ++thousands;
    }
    if (thousands == 0) {
        return fmt::format("{0:.0f}", std::round(value));
    }
    return fmt::format("{0:g}{1}", std::round(value * 100) / 100, SuffixOf(thousands));
}

bool TextRoutines::ContainsOnlyAlphaNumericCharacters(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return IsLetter(c) || (c >= '0' && c <= '9') || c == ' '; });
}

std::string TextRoutines::ConfigString(std::string text) {
    for (char& character : text) {
        if (IsLetter(character) || character == ' ' || character == '-') {
            character = static_cast<char>('0' + Chance().Range(0, 10));
        }
    }
    return text;
}

std::string TextRoutines::RandomNamePlayer(std::string_view id) {
    constexpr int Shortest = 10;
    constexpr int Longest = 13;
    const std::u32string characters = text::Decode(id);
    const int length = Chance().Range(Shortest, Longest + 1);
    RequireArgument(length <= std::ssize(characters), "The id is too short");
    return ConfigString(text::Encode(characters.substr(characters.size() - length)));
}

std::string TextRoutines::RandomFakeName() {
    const std::string given = AnyButLast(GivenNames);
    return given + AnyButLast(FamilyNames);
}

}  // namespace game
