/*
 * Checks conversions between values and text: dates and their periods, durations, short numbers,
 * colours, lists and textures. Date tests rely on the fixture's clock, which starts at a known
 * moment, so results that depend on the present stay fixed.
 */
#include "core/util/conversions/StringExtension.h"
#include "core/util/time/DateTimeExtension.h"
#include "core/util/time/TimeSpanExtension.h"
#include "engine/assets/Preferences.h"
#include "engine/base/Base64.h"
#include "engine/render/Texture.h"
#include "services/ads/ActionHelper.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using namespace DateTimeExtension;
using ConversionsTest = test::WorldTest;
using testing::ElementsAre;

TEST_F(ConversionsTest, PeriodsHaveTheirBounds) {
    // The input is text that ParseISO8601 must read first, month-first dates included. Weeks run
    // from Monday to Sunday, so Sunday the 20th belongs to the week of the 14th, and the next
    // Monday after a Monday is seven days on. Ends fall on the last whole second, dropping
    // fractions.
    const struct {
        DateTime (*bound)(DateTime);
        const char* of;
        const char* expected;
    } cases[]{
        {GetNextMonday, "2026-12-20 18:30", "2026-12-21T00:00:00"},
        {GetNextMonday, "12/21/2026", "2026-12-28T00:00:00"},
        {GetStartTimeCurrentWeek, "2026-12-20", "2026-12-14T00:00:00"},
        {GetEndTimeCurrentWeek, "2026-12-21", "2026-12-27T23:59:59"},
        {GetEndTimeCurrentDay, "2027-03-05T14:07:09.750", "2027-03-05T23:59:59"},
        {GetStartTimeNextDay, "2026-12-31T01:02:03", "2027-01-01T00:00:00"},
        {StartOfMonth, "2028-02-10", "2028-02-01T00:00:00"},
        {EndOfMonth, "2028-02-10", "2028-02-29T23:59:59"},
        {StartOfMonth, "3000-01-15T06:00", "3000-01-01T00:00:00"},  // Beyond the reach of a nanosecond clock.
    };
    for (const auto& [bound, of, expected] : cases) {
        EXPECT_EQ(DateToStringISO8601(bound(ParseISO8601(of))), expected) << of;
    }
    // 19:00 at +07:00 is 12:00 UTC, which is where the test clock stands.
    EXPECT_EQ(ParseISO8601("2026-03-10T19:00:00.0000000+07:00"), DateTime::Now());
    // The month matches but the year does not.
    EXPECT_FALSE(IsInCurrentMonth(ParseISO8601("2025-03-10")));
    for (const char* text : {"", "soon", "2026-02-30", "2026-03-10 and more"}) {
        EXPECT_THROW(ParseISO8601(text), std::invalid_argument) << text;
    }
}

TEST_F(ConversionsTest, DaysSinceTheFirstOpenAreWhole) {
    EXPECT_EQ(ActionHelper::CalculateDaysSinceFirstOpen(), -1);
    engine::Prefs().SetString("FirstOpenDate", "2026-03-07T13:00:00Z");
    // From 13:00 on the 7th to 12:00 on the 10th is 2 days and 23 hours, which counts as 2. With
    // no stored date the answer is -1.
    EXPECT_EQ(ActionHelper::CalculateDaysSinceFirstOpen(), 2);
    EXPECT_GE(ActionHelper::ConfigDate(60), 69);
    EXPECT_EQ(ActionHelper::ConfigDate(80), -1);
}

TEST_F(ConversionsTest, NumbersAndTextsAreWritten) {
    // Sort keeps 5 characters, then cuts the text with its suffix to the total: 5 + 3 fits 8, but
    // 6 leaves one dot. A text within the first limit stays whole, counted in characters and not
    // bytes. The plant does not fit a limit of 2 after the a, so it is dropped rather than split.
    const std::pair<std::string, const char*> cases[]{
        {StringExtension::Sort("Hello world", 5, 8, "..."), "Hello..."},
        {StringExtension::Sort("Hello world", 5, 6, "..."), "Hello."},
        {StringExtension::Sort("Tiếng", 5, 3, "..."), "Tiếng"},
        {StringExtension::Sort("a🌱b", 2, 9, "…"), "a…"},
        {TimeSpanExtension::FormatTimeSpanToString(29h), "01d05h"},
        {TimeSpanExtension::FormatTimeSpanToString(123 * 24h), "123d00h"},
        {TimeSpanExtension::FormatTimeSpanToString(2h + 3min + 4s), "02:03:04"},
        {ActionHelper::GetStringTime(65), "1:5"},
        {ActionHelper::ToShortFormat(999.6), "1000"},
        {ActionHelper::ToShortFormat(1500), "1.5K"},
        {ActionHelper::ToShortFormat(1234567), "1.23M"},
        {ActionHelper::ToShortFormat(2e18), "2bb"},
        {ActionHelper::ToShortFormat(2e93), "2"},
        {ActionHelper::ToRGBHex(ActionHelper::HexToColor("#f08")), "FF0088FF"},
        {ActionHelper::ToRGBHex(ActionHelper::HexToColor("Yellow")), "FFFF00FF"},
        {ActionHelper::ToRGBHex(ActionHelper::HexToColor("#12345")), "000000FF"},
        {engine::base64::Encode("bloom"), "Ymxvb20="},
    };
    // A suffix is chosen before rounding, so 999.6 becomes 1000 and not 1K. Three-digit colours
    // double each digit, and a malformed one gives opaque black.
    for (const auto& [found, expected] : cases) {
        EXPECT_EQ(found, expected);
    }
    // Blank entries are skipped and spaces trimmed, but other text throws.
    EXPECT_THAT(ActionHelper::ConfigListIntFromString(" 1, ,20,,-3"), ElementsAre(1, 20, -3));
    EXPECT_THROW(ActionHelper::ConfigListIntFromString("1,x"), std::invalid_argument);
    EXPECT_THAT(ActionHelper::SplitNumberIntoDigits(907), ElementsAre(9, 0, 7));
    EXPECT_THAT(ActionHelper::RandomNamePlayer("abcdefgh-ijkl m_7"), testing::MatchesRegex("[0-9]{8,11}_7"));
    EXPECT_THROW(ActionHelper::RandomNamePlayer("short"), std::invalid_argument);
}

TEST_F(ConversionsTest, ATextureTurnsAndSurvivesBeingText) {
    constexpr engine::Pixel Mark{200, 100, 50, 255};
    engine::Image image(3, 2);
    image.at(0, 1) = Mark;  // Top left.
    const auto texture = ActionHelper::StringToTexture(ActionHelper::TextureToString(*engine::Texture::Create(image)));
    // Row 0 is the bottom one. A clockwise turn makes the 3 by 2 image 2 by 3 and takes the top
    // left to the top right, (1, 2); the other way it lands at the bottom left, (0, 0).
    EXPECT_EQ(ActionHelper::Rotate(*texture, true)->ReadPixels().at(1, 2), Mark);
    EXPECT_EQ(ActionHelper::Rotate(*texture, false)->ReadPixels().at(0, 0), Mark);
    // This is valid Base64, the word encoded above, but no image.
    EXPECT_THROW(ActionHelper::StringToTexture("Ymxvb20="), engine::ContentError);
}

}  // namespace
}  // namespace game
