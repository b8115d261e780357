#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// `ActionHelper`'s conversions of numbers and texts.
class TextRoutines {
public:
    /// Most significant first; none unless the number is above 0.
    static std::vector<int> SplitNumberIntoDigits(int number);

    /// The numbers between commas. Blank pieces are dropped; any other that is not a number throws.
    static std::vector<int> ConfigListIntFromString(std::string_view text);

    /// "1:5" for 65.
    static std::string GetStringTime(int seconds);

    /// "1.5K" for 1500; then M, B, T, and "aa" to "zz".
    static std::string ToShortFormat(double value);

    /// ASCII letters, digits and spaces.
    static bool ContainsOnlyAlphaNumericCharacters(std::string_view text);

    /// With a random digit for each ASCII letter, space and hyphen.
    static std::string ConfigString(std::string text);

    /// `ConfigString` of the last 10 to 13 characters. Throws for an id that is shorter than the drawn length.
    static std::string RandomNamePlayer(std::string_view id);
    static std::string RandomFakeName();
};

}  // namespace game
