/*
 * Checks which written dates are read, to what instant and whether they name a zone, and which are
 * refused. Both tests run a table of texts through WrittenDate::Read, which returns an empty
 * optional on refusal.
 */
#include <gtest/gtest.h>

#include "core/util/time/WrittenDate.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using date::sys_days;
using Ticks = WrittenDate::Ticks;

TEST(WrittenDateTest, ReadsEachFormWithItsZone) {
    const sys_days day = date::year(2024) / 3 / 9;
    // A zoned reading is converted to UTC, so 18:04 at +07:00 becomes 11:04 and 01:00 at -02:30
    // becomes 03:30. Without a zone the time stays as written.
    const struct {
        const char* text;
        date::sys_time<Ticks> reading;
        bool zoned;
    } cases[]{
        {"2024-03-09", day, false},
        {" 03/09/2024 ", day, false},
        {"2024-3-9 18:04", day + 18h + 4min, false},
        {"2024-03-09T18:04:05", day + 18h + 4min + 5s, false},
        {"03/09/2024 18:04:05.5", day + 18h + 4min + 5s + 500ms, false},
        {"2024-03-09T18:04:05.1234567+07:00", day + 11h + 4min + 5s + Ticks(1'234'567), true},
        {"2024-03-09T18:04:05Z", day + 18h + 4min + 5s, true},
        {"2024-03-09T01:00-02:30", day + 3h + 30min, true},
    };
    for (const auto& [text, reading, zoned] : cases) {
        const std::optional<WrittenDate> read = WrittenDate::Read(text);
        // This must stop the test, since the lines below dereference the result.
        ASSERT_TRUE(read) << text;
        EXPECT_EQ(read->reading, reading) << text;
        EXPECT_EQ(read->zoned, zoned) << text;
    }
}

// Each of these once had the date library compute with seconds that it never read.
TEST(WrittenDateTest, RefusesWhatNoCalendarOrClockHas) {
    // Seven decimals are the most accepted, minutes are required, and 13/09/2024 fails because the
    // month comes first.
    for (const char* text : {"", "soon", "2026-02-30", "2024-13-09T18:04:05", "2024-03-09T24:00", "2024-03-09T18:60:00",
                             "2024-03-09T18:04:61", "2024-03-09T18:04:05.12345678", "2024-03-09T18",
                             "2024-03-09 and more", "2024-03-09T18:04:05+25:00", "13/09/2024"}) {
        EXPECT_FALSE(WrittenDate::Read(text)) << text;
    }
}

}  // namespace
}  // namespace game
