/*
 * Checks the facts that the tracker adds around an event: install day and retention, local time,
 * device category, install time, country and session numbers. Most tests call the helper functions
 * directly with fixed times and sizes, while those on the IP lookup and on session starts also run
 * the tracker itself. The preferences are the shared state, so a test writes its keys before the
 * call that reads them.
 */
#include "engine/assets/Preferences.h"
#include "platform/analytics/TrackerSettings.h"
#include "tracker/AppInfoUtil.h"
#include "tracker/CountryLookup.h"
#include "tracker/DeviceUtil.h"
#include "tracker/EventDateUtil.h"
#include "tracker/SessionUtil.h"
#include "tracker/TrackerTest.h"

namespace tracker {
namespace {

using engine::Prefs;

// Times in this file are in milliseconds since 1970 UTC unless a comment says otherwise.
constexpr std::int64_t Minute = 60000;
constexpr std::int64_t Hour = 60 * Minute;
// 2026-03-10 00:01 UTC.
constexpr std::int64_t FirstOpen = 1773100800000 + Minute;

class ContextTest : public TrackerTest {
protected:
    static Value Retention(std::int64_t eventTs) {
        // Has to precede the call below, which otherwise finds no first open and records only an
        // error, as WithoutAFirstOpenTheRecordSaysWhy shows. The time is stored as decimal text.
        Prefs().SetString(AppInfoUtil::FirstOpenTimestampKey, std::to_string(FirstOpen));
        Value record{{"event_name", "tap"}};
        AppInfoUtil::AddInstallAndRetentionInfo(record, eventTs);
        return record;
    }
};

TEST_F(ContextTest, RetentionCountsCalendarDaysAndForgivesASmallSkew) {
    // The event falls 47 hours and 57 minutes after 00:01 on 10 March, at 23:58 on 11 March. That
    // is one calendar day later, though nearly two days have passed, and the hours are rounded
    // down to 47.
    const Value nextDay = Retention(FirstOpen + 24 * Hour + 23 * Hour + 57 * Minute);
    EXPECT_EQ(nextDay.at("install_day"), 20260310);
    EXPECT_EQ(nextDay.at("retention_day"), 1);
    EXPECT_EQ(nextDay.at("retention_hour"), 47);

    // Five minutes early crosses back over midnight, yet counts as the first open itself.
    const Value early = Retention(FirstOpen - 5 * Minute);
    EXPECT_EQ(early.at("retention_day"), 0);
    EXPECT_EQ(early.at("retention_hour"), 0);
    // The flag keeps a clamped 0 distinguishable from a true one.
    EXPECT_EQ(early.at("retention_clock_skew_clamped"), true);

    // Eleven minutes early is beyond the tolerance. The -1 then marks an error and is no count of
    // days, while install_day stays right because it depends on the first open alone.
    const Value tooEarly = Retention(FirstOpen - 11 * Minute);
    EXPECT_EQ(tooEarly.at("retention_day"), -1);
    EXPECT_EQ(tooEarly.at("install_day"), 20260310);
    EXPECT_TRUE(tooEarly.at("retention_error").get<std::string>().starts_with("Negative diff. First open ts: "));
}

TEST_F(ContextTest, WithoutAFirstOpenTheRecordSaysWhy) {
    Value record{{"event_name", "tap"}};
    AppInfoUtil::AddInstallAndRetentionInfo(record, FirstOpen);
    EXPECT_EQ(record.at("retention_error"), "First open ts invalid: -1");
    // Unlike in the case of the skewed clock, there is no first open to take a day from, so this
    // is -1 too.
    EXPECT_EQ(record.at("install_day"), -1);
}

TEST_F(ContextTest, LocalTimeFollowsTheOffset) {
    const std::int64_t evening = 1773100800000 + 20 * Hour + 30 * Minute;  // 20:30 UTC on a Tuesday.
    // The offset is in seconds: 25200 is 7 hours, which moves 20:30 on Tuesday to 03:30 on
    // Wednesday.
    EXPECT_EQ(EventDateUtil::GetLocalHour(evening, 25200), 3);
    // Hour and minute are packed as hour * 100 + minute, so 03:30 gives 330 and 00:07 below gives
    // just 7.
    EXPECT_EQ(EventDateUtil::GetLocalHourMinute(evening, 25200), 330);
    EXPECT_EQ(EventDateUtil::GetLocalDayOfWeek(evening, 25200), "3 - Wednesday");
    EXPECT_EQ(EventDateUtil::GetLocalDayOfWeek(evening, 0), "2 - Tuesday");
    EXPECT_EQ(EventDateUtil::GetLocalHourMinute(1773100800000 + 7 * Minute, 0), 7);
    EXPECT_EQ(EventDateUtil::GetUtcDate(evening), 20260310);
    // The first argument packs year, month, day and hour: 23:00 on 9 March. Up to 20:30 the next
    // day that is 21 whole hours.
    EXPECT_EQ(EventDateUtil::CalculateRetentionHour(2026030923, evening), 21);
}

TEST_F(ContextTest, TheScreenDecidesTheCategory) {
    log.Allow("Screen.dpi");
    // The same pixels can be either category, so density matters: this screen is about 2.5 by 4.4
    // inches, the next 5 by 8. With a density of 0 no size can be worked out, and the answer falls
    // back to mobile with a warning.
    EXPECT_EQ(DeviceUtil::GetDeviceCategory(1080, 1920, 440), "mobile");
    EXPECT_EQ(DeviceUtil::GetDeviceCategory(1600, 2560, 320), "tablet");
    EXPECT_EQ(DeviceUtil::GetDeviceCategory(1600, 2560, 0), "mobile");
    EXPECT_TRUE(log.Has("Screen.dpi is zero or negative, defaulting to mobile category"));
}

TEST_F(ContextTest, TheInstallTimeComesFromThePackageManagerWhenTheStoreHasNone) {
    // A stored value that is not a number counts as none. The time found instead is written back
    // over it, as the second expectation checks.
    Prefs().SetString(AppInfoUtil::InstallTimestampKey, "abc");
    EXPECT_EQ(AppInfoUtil::GetInstallTimestamp(), 1773144000000);
    EXPECT_EQ(Prefs().GetString(AppInfoUtil::InstallTimestampKey), "1773144000000");
    EXPECT_EQ(AppInfoUtil::GetAndroidInstallerPackageName(), "manual_install");
}

TEST_F(ContextTest, TheCountryComesFromTheSimTheNetworkOrTheLocale) {
    struct Case {
        bool telephony;
        std::string sim;
        int phoneType;
        std::string network;
        std::string expected;
    };
    // The SIM goes before the network. Two blank answers stay blank and do not fall through to the
    // locale; the locale's "VN" is used only for phone type 2 and without telephony, even if a SIM
    // code is there.
    for (const Case& c : {Case{true, "de", 1, "fr", "de"}, Case{true, "", 1, "fr", "fr"}, Case{true, "", 1, "", ""},
                          Case{true, "", 2, "fr", "VN"}, Case{false, "de", 1, "fr", "VN"}}) {
        EXPECT_EQ(CountryLookup::ResolveAndroidCountryCode([&] { return c.telephony; }, [&] { return c.sim; },
                                                           [&] { return c.phoneType; }, [&] { return c.network; },
                                                           [] { return std::string("VN"); }),
                  c.expected)
            << c.sim << c.phoneType << c.network;
    }
    // Trimming and upper case are applied here, not by the resolver above, which hands on "de" as
    // it got it.
    EXPECT_EQ(CountryLookup::NormalizeCountryCode("  de "), "DE");
    // The two-letter country_short is what counts, not the longer country. JSON that is no object
    // gives an empty code instead of an exception.
    EXPECT_EQ(CountryLookup::ParseIpCountryCodeFromResponseJson(R"({"country":"usa","country_short":"us"})"), "US");
    EXPECT_EQ(CountryLookup::ParseIpCountryCodeFromResponseJson("[1]"), "");
}

TEST_F(ContextTest, TheIpLookupAsksTheSecondServiceOnlyWhenTheFirstFails) {
    // The answer to "/json" is well formed but lacks country_short, so it counts as a failure each
    // time.
    server.SetHandler([](const test::ServedRequest& request) {
        if (request.target == "/json") {
            return test::ServerAnswer{.body = R"({"country":"usa"})"};
        }
        return test::ServerAnswer{.body = request.target == "/" ? R"({"country_short":"jp"})" : ""};
    });
    const std::string host = server.Url("").substr(std::string("https://").size());
    // Both services are this one server, told apart by their paths. The hosts go in without the
    // scheme, and before Start(), so that the lookup finds them.
    engine::PerWorld<platform::TrackerSettings>().countryLookupHosts = {host, host};
    Start();
    Wait(2);
    TallyvaneTracker::Record("tap");
    Flush();
    EXPECT_EQ(DeliveredRecord("tap").at("ip_country_code"), "JP");
    std::vector<std::string> targets;
    // Keeps the lookups and leaves out the tracker's other requests.
    for (const test::ServedRequest& request : server.requests()) {
        if (request.method == "GET") {
            targets.push_back(request.target);
        }
    }
    // The first service gets three tries before the second is asked once.
    EXPECT_THAT(targets, testing::ElementsAre("/json", "/json", "/json", "/"));
}

TEST_F(ContextTest, SessionStartsNeverRepeatAndThePendingQueueReadsLeniently) {
    // Entries are parted by semicolons, fields by commas: start, number, durable flag. The empty
    // entry and the one whose start is "x" are dropped; a number "y" reads as 0, and a missing
    // flag as false.
    Prefs().SetString(SessionUtil::PendingSessionStartQueueKey, "100,1,1;;x,2;200,y;300,4");
    const std::vector<PendingSessionStartEntry> entries = SessionUtil::LoadPendingSessionStarts();
    ASSERT_EQ(entries.size(), 3);
    // Start and number are checked in one figure: 100 * 10 + 1.
    EXPECT_EQ(entries[0].sessionStartTs * 10 + entries[0].sessionNumber, 1001);
    EXPECT_TRUE(entries[0].durableLocal);
    EXPECT_EQ(entries[1].sessionStartTs * 10 + entries[1].sessionNumber, 2000);
    EXPECT_FALSE(entries[2].durableLocal);

    // With the queue gone, the two single keys are read as a queue of one entry.
    Prefs().DeleteKey(SessionUtil::PendingSessionStartQueueKey);
    Prefs().SetString(SessionUtil::PendingSessionStartTsKey, "5000");
    Prefs().SetString(SessionUtil::PendingSessionStartNumberKey, "3");
    ASSERT_EQ(SessionUtil::LoadPendingSessionStarts().size(), 1);
    EXPECT_EQ(SessionUtil::LoadPendingSessionStarts()[0].sessionNumber, 3);

    Start();
    const std::int64_t first = SessionUtil::GetCurrentSessionStart();
    // The last event now lies 5 ms after the start of the session. Starting again at `first` must
    // therefore move on to one past that event, first + 6.
    SessionUtil::SetLastEventTimestamp(first + 5);
    SessionUtil::StartSession(first);
    EXPECT_EQ(SessionUtil::GetCurrentSessionStart(), first + 6);
    EXPECT_FALSE(Prefs().HasKey(SessionUtil::PendingSessionStartTsKey));
    // Start() opened session 1 and the call above session 2; the pending number 3 is not taken
    // over.
    EXPECT_EQ(SessionUtil::GetSessionNumber(), 2);
}

}  // namespace
}  // namespace tracker
