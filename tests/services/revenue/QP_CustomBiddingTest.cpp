/*
 * Checks how ad revenue is summed and turned into analytics events for a region. Each amount sends
 * an event of its own, and gates open once the running total reaches their threshold. Nothing is
 * counted until the region is known, either from a saved country code or from a chain of lookups,
 * and amounts that come earlier are queued. The total, the country and the open gates are kept in
 * the preferences, where the tests also prepare their starting state before the first
 * TrackRevenue.
 */
#include "engine/assets/Preferences.h"
#include "engine/net/HttpClient.h"
#include "services/revenue/QP_CustomBidding.h"
#include "services/revenue/RecordingAnalytics.h"
#include "support/TlsServer.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using engine::Prefs;
using testing::ElementsAre;
using testing::IsEmpty;

class QP_CustomBiddingTest : public test::WorldTest {
protected:
    QP_CustomBiddingTest() { world->Provide<platform::AnalyticsSdk>(analytics); }

    std::shared_ptr<test::RecordingAnalytics> analytics = std::make_shared<test::RecordingAnalytics>();
};

TEST_F(QP_CustomBiddingTest, AGateFiresOnceWithTheTotalThatCrossedItThenWithEachRevenue) {
    Prefs().SetString("CB_CountryCode", "US");
    auto& bidding = QP_CustomBidding::Instance();
    // The total goes 0.1, 0.25, 0.26. The second amount opens the Top50 gate, which reports the
    // whole 0.25. After that the gate reports single amounts, here 0.01.
    for (const double revenue : {0.1, 0.15, 0.01}) {
        bidding.TrackRevenue(revenue);
    }
    EXPECT_THAT(analytics->Values("Doravo_Top50_US"), ElementsAre(0.25, 0.01));
    EXPECT_THAT(analytics->Values("Quarrymead_Android_Doravo_US_001"), ElementsAre(0.1, 0.15, 0.01));
    EXPECT_THAT(analytics->Values("Doravo_Top40_US"), IsEmpty());  // 0.26 is below 0.345.
    EXPECT_EQ(Prefs().GetInt("CB_Gate_US"), 1);
    EXPECT_EQ(Prefs().GetString("CB_TotalRevenue"), "0.26");

    // Totals and open gates outlive the run.
    Restart();
    // A restart drops what was provided, so the SDK has to be provided again. It is the same
    // recorder, hence the clearing of its old events.
    world->Provide<platform::AnalyticsSdk>(analytics);
    analytics->events.clear();
    // The stored 0.26 and the new 0.1 make 0.36, above 0.345, so Top40 opens with that total.
    // Top50 was opened in the run before and reports just the 0.1.
    QP_CustomBidding::Instance().TrackRevenue(0.1);
    EXPECT_THAT(analytics->Values("Doravo_Top50_US"), ElementsAre(0.1));
    EXPECT_THAT(analytics->Values("Doravo_Top40_US"), ElementsAre(0.36));
}

TEST_F(QP_CustomBiddingTest, ARegionWithoutAGateOfItsOwnUsesTheFallbackOnlyWhereThereIsOne) {
    Prefs().SetString("CB_CountryCode", "TW");
    Prefs().SetString("CB_TotalRevenue", "not a number");  // Counts as nothing.
    QP_CustomBidding::Instance().TrackRevenue(0.05);
    std::vector<std::string> fired;
    for (const auto& [name, parameters] : analytics->events) {
        fired.push_back(name);
    }
    // Compares the complete list in order: the fallback gate comes first, then the event for the
    // amount, and nothing else is sent.
    EXPECT_THAT(fired, ElementsAre("Doravo_Top50_Global", "Quarrymead_Android_Doravo_TW_001"));
    EXPECT_THAT(analytics->Values("Doravo_Top50_Global"), ElementsAre(0.05));
}

TEST_F(QP_CustomBiddingTest, NothingIsCountedForNoRevenue) {
    // Zero and negative amounts are turned away before a region or a total is stored.
    QP_CustomBidding::Instance().TrackRevenue(0);
    QP_CustomBidding::Instance().TrackRevenue(-1);
    Step();
    EXPECT_FALSE(Prefs().HasKey("CB_CountryCode"));
    EXPECT_FALSE(Prefs().HasKey("CB_TotalRevenue"));
}

TEST(CountryCode, IsTheTextAfterTheMarkerUpToTheNextQuote) {
    // The marker includes the opening quote of the value. The code runs from there to the next
    // quote, is trimmed and put in capitals, so " jp " gives JP. Without a closing quote, as after
    // us, the result is empty.
    const std::string_view marker = R"("country_code":")";
    for (const auto& [body, code] : {std::pair{R"({"country_code":" jp "})", "JP"},
                                     {R"({"country_code":"kr","x":"y"})", "KR"},
                                     {R"({"country_code":""})", ""},
                                     {R"({"country_code":"us)", ""},
                                     {R"({"countryCode":"US"})", ""}}) {
        EXPECT_EQ(QP_CustomBidding::ReadCountryCode(body, marker), code) << body;
    }
    EXPECT_EQ(QP_CustomBidding::RegionOf("JP"), "JP");
    // A country without a region of its own is counted under GLOBAL.
    EXPECT_EQ(QP_CustomBidding::RegionOf("DE"), "GLOBAL");
    EXPECT_EQ(QP_CustomBidding::RegionOf(""), "GLOBAL");
}

TEST_F(QP_CustomBiddingTest, RevenueWaitsForTheLookupAndIsThenCountedAsOneAmountPerTier) {
    // All three lookups go to one server and are told apart by path. The first gets an answer that
    // says fail, the second one without a code, and the third a usable one.
    test::TlsServer server([](const test::ServedRequest& request) -> test::ServerAnswer {
        if (request.target == "/json/?fields=status,countryCode") {
            return {.body = R"({"status":"fail"})"};
        }
        if (request.target == "/") {
            return {.body = R"({"country_code":""})"};  // Nothing before the quote: a parse failure.
        }
        return {.body = R"({"ip": "x", "country_code": "us"})"};
    });
    server.Trust();
    PerWorld<RegionLookupSettings>().hosts = {server.Url(""), server.Url(""), server.Url("")};

    auto& bidding = QP_CustomBidding::Instance();
    // Both amounts arrive before the region is known. They are added up and counted once as 0.25,
    // so the tier event appears once and not as 0.1 and 0.15, as it does with a saved country.
    bidding.TrackRevenue(0.1);
    bidding.TrackRevenue(0.15);
    EXPECT_TRUE(log.Has("+0.150000 queued (detecting region)"));
    // The region may become visible only together with the counted queue, as the values are
    // checked right after this without another step.
    ASSERT_TRUE(StepUntil([&] { return !bidding.region().empty(); }));

    // One request per lookup: a failure moves on to the next host without a second try.
    EXPECT_EQ(server.requests().size(), 3U);
    EXPECT_EQ(server.requests()[0].headers.at("User-Agent"), "Cluebloom/1.0");
    EXPECT_TRUE(log.Has("lookup 1 /json/?fields=status,countryCode api fail"));
    EXPECT_TRUE(log.Has("lookup 2 / parse fail"));
    EXPECT_FALSE(log.Has("127.0.0.1"));  // Hosts are settings, and stay out of the log.
    EXPECT_EQ(Prefs().GetString("CB_CountryCode"), "US");
    EXPECT_THAT(analytics->Values("Doravo_Top50_US"), ElementsAre(0.25));
    EXPECT_THAT(analytics->Values("Quarrymead_Android_Doravo_US_001"), ElementsAre(0.25));
}

TEST_F(QP_CustomBiddingTest, WithoutLookupHostsTheRegionIsGlobal) {
    // With no host to ask, the lookup ends in GLOBAL instead of leaving the amount queued, and the
    // fallback gate opens with 0.05.
    QP_CustomBidding::Instance().TrackRevenue(0.05);
    ASSERT_TRUE(StepUntil([] { return !QP_CustomBidding::Instance().region().empty(); }));
    EXPECT_EQ(Prefs().GetString("CB_CountryCode"), "GLOBAL");
    EXPECT_THAT(analytics->Values("Doravo_Top50_Global"), ElementsAre(0.05));
}

}  // namespace
}  // namespace game
