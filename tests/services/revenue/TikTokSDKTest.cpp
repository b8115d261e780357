/*
 * Drives the ad-revenue code with recording services in place of app events, analytics and
 * attribution, and checks what each one receives. The fixture provides the three recorders to the
 * world before a test makes the component, so its very first start already reaches them. Tests
 * then call OnAdPaidEvent directly or go through the AdRevenue functions, and read the recorders
 * afterwards. Retries of a failed start are followed by stepping the world through the waits.
 */
#include "services/revenue/AdRevenue.h"
#include "services/revenue/QP_CustomBidding.h"
#include "services/revenue/RecordingAnalytics.h"
#include "services/revenue/TikTokSDK.h"
#include "support/WorldTest.h"

namespace game {
namespace {

// The world and the fixture share the same recorders, so a test can change how one answers while
// the component is running.
class TikTokSDKTest : public test::WorldTest {
protected:
    TikTokSDKTest() {
        world->Provide<platform::AppEventsSdk>(appEvents);
        world->Provide<platform::AnalyticsSdk>(analytics);
        world->Provide<platform::Attribution>(attribution);
    }

    // Set up the recorders' answers before calling this: the first start has been made, and
    // answered, by the time it returns.
    TikTokSDK& Launch() {
        Make(R"({"components": [{"type": "TikTokSDK"}]})");
        Step();
        return *TikTokSDK::Instance();
    }

    std::shared_ptr<test::RecordingAppEvents> appEvents = std::make_shared<test::RecordingAppEvents>();
    std::shared_ptr<test::RecordingAnalytics> analytics = std::make_shared<test::RecordingAnalytics>();
    std::shared_ptr<test::RecordingAttribution> attribution = std::make_shared<test::RecordingAttribution>();
};

TEST_F(TikTokSDKTest, AFailedStartIsRetriedAfterFiveTenAndFifteenSecondsThenGivenUp) {
    appEvents->succeed = false;
    log.Allow("initialisation failed");
    TikTokSDK& sdk = Launch();
    EXPECT_EQ(appEvents->starts, 1);
    // Each wait is checked from both sides: for the first, no start by 4.9 s and one by 5.1 s.
    // StepUntil stops at the start itself, so the next wait is measured from there.
    for (const double wait : {5.0, 10.0, 15.0}) {
        const int before = appEvents->starts;
        Wait(wait - 0.1);
        EXPECT_EQ(appEvents->starts, before) << wait;
        EXPECT_TRUE(StepUntil([&] { return appEvents->starts == before + 1; }, 0.2)) << wait;
    }
    EXPECT_TRUE(log.Has("Retry init 3/3 sau 15s"));
    // The first start and three retries make 4. A minute is four times the longest wait, so a
    // fifth start would show.
    Wait(60);
    EXPECT_EQ(appEvents->starts, 4);
    EXPECT_FALSE(sdk.isInit());

    // An event while it is not started asks for another start and is lost.
    appEvents->succeed = true;
    // The recorder answers inside Start, so the component is already initialised when this call
    // returns, and the event is still not sent.
    sdk.OnAdPaidEvent(TypeAds::NativeBanner, 0.01, "AdMob", "", "", "USD", std::nullopt, std::nullopt, "", "");
    EXPECT_TRUE(sdk.isInit());
    EXPECT_TRUE(appEvents->tracked.empty());
}

TEST_F(TikTokSDKTest, ANativePaidMessageGivesTheRevenueAndMayCarryARecord) {
    TikTokSDK& sdk = Launch();
    const platform::AdValue value{.micros = 5000, .currencyCode = "EUR", .precision = platform::AdPrecision::Precise};

    // The message's first part is in micros: 25000 gives 0.025 and replaces the 0 passed as
    // revenue. A name that the record lacks comes out as an empty string.
    sdk.OnAdPaidEvent(TypeAds::NativeInter, 0, "AdMob", "", "", "", std::nullopt, std::nullopt, "unit-1",
                      R"(25000|USD|{"precision":2,"ad_source_name":"House","mediation_group_name":"g","extra":1})");
    // 12000 micros give 0.012, and the message's VND wins over the EUR of the value passed beside
    // it.
    sdk.OnAdPaidEvent(TypeAds::NativeCollap, 0, "AdMob", "", "", "", value, std::nullopt, "unit-2", "12000|VND");
    sdk.OnAdPaidEvent(TypeAds::BannerMrec, 0.005, "AdMob", "u", "", "EUR", value, std::nullopt, "unit-3", "");
    log.Allow("Failed to track ad revenue");
    // The amount is no number and the record is cut short, so this call tracks nothing: three
    // records from four calls.
    sdk.OnAdPaidEvent(TypeAds::NativeBanner, 0, "AdMob", "", "", "", std::nullopt, std::nullopt, "", "many|USD|{");

    ASSERT_EQ(appEvents->tracked.size(), 3U);
    const auto& fromRecord = appEvents->tracked[0];
    EXPECT_EQ(fromRecord["value"], 0.025);
    EXPECT_EQ(fromRecord["ad_format"], "native interstitial");
    EXPECT_EQ(fromRecord["precision"], 2);
    EXPECT_EQ(fromRecord["ad_source_name"], "House");
    EXPECT_EQ(fromRecord["mediation_group_name"], "g");
    EXPECT_EQ(fromRecord["mediation_ab_test_name"], "");

    // Two parts drop the ad value: the default path, without a response.
    const auto& twoParts = appEvents->tracked[1];
    EXPECT_EQ(twoParts["value"], 0.012);
    EXPECT_EQ(twoParts["currency_code"], "VND");
    EXPECT_EQ(twoParts["precision"], 0);
    EXPECT_EQ(twoParts["ad_source_name"], "IronSource");

    const auto& withValue = appEvents->tracked[2];
    EXPECT_EQ(withValue["precision"], static_cast<int>(platform::AdPrecision::Precise));
    EXPECT_EQ(withValue["ad_unit_id"], "unit-3");
    EXPECT_EQ(withValue["ad_source_name"], "AdMob");
    // The order of the keys is checked too. The recorder keeps ordered_json, which holds insertion
    // order, where plain json would sort by name.
    std::vector<std::string> keys;
    for (const auto& item : withValue.items()) {
        keys.push_back(item.key());
    }
    EXPECT_THAT(keys, testing::ElementsAre("device_ad_mediation_platform", "value", "currency_code", "ad_format",
                                           "precision", "ad_unit_id", "ad_source_name", "ad_source_id",
                                           "ad_source_instance_name", "ad_source_instance_id", "mediation_group_name",
                                           "mediation_ab_test_name", "mediation_ab_test_variant"));
}

TEST_F(TikTokSDKTest, EachFormatReachesItsOwnSinks) {
    Launch();
    // 20000 micros are 0.02, so all six payments below are worth the same amount, however it is
    // written.
    const platform::AdValue value{.micros = 20000, .currencyCode = "USD"};
    AdRevenue::OnMediationPaid(TypeAds::Inter,
                               {.adUnitId = "inter", .adFormat = "inter", .networkName = "House", .revenue = 0.02});
    AdRevenue::OnAppOpenPaid("aoa", value, std::nullopt);
    AdRevenue::OnMrecPaid("mrec", {.micros = 20000, .currencyCode = "EUR"}, std::nullopt);
    AdRevenue::OnNativeBannerPaid(0.02, "USD", "20000|USD");
    AdRevenue::OnNativeFullPaid(0.02, "USD", "20000|USD");
    AdRevenue::OnNativeCollapPaid(0.02, "USD", "20000|USD");

    std::vector<std::pair<std::string, std::string>> attributed;
    for (const auto& record : attribution->revenue) {
        attributed.emplace_back(record.source, record.currency);
    }
    // Five records for six payments: one of the native formats sends none to attribution.
    EXPECT_THAT(attributed, testing::ElementsAre(std::pair{"applovin_max_sdk", "USD"}, std::pair{"admob_sdk", "USD"},
                                                 std::pair{"admob_sdk", "EUR"}, std::pair{"admob_sdk", "USD"},
                                                 std::pair{"admob_sdk", "USD"}));
    EXPECT_EQ(attribution->revenue[0].unit, "inter");

    std::vector<std::string> names;
    for (const auto& [name, parameters] : analytics->events) {
        names.push_back(name);
    }
    // Other events may be logged among these, in any order; the exact count below catches a
    // doubled ad_impression.
    EXPECT_THAT(names, testing::IsSupersetOf({"ad_impression", "ad_impression_mediation", "paid_ad_impression"}));
    EXPECT_EQ(std::count(names.begin(), names.end(), "ad_impression"), 5);
    std::vector<std::string> formats;
    for (const auto& tracked : appEvents->tracked) {
        formats.push_back(tracked.value("ad_format", ""));
    }
    // Unlike attribution, app events receive all six payments, in the order they were made.
    EXPECT_THAT(formats, testing::ElementsAre("inter", "app open ad", "banner mrec", "banner native",
                                              "native interstitial", "native collapse"));
    EXPECT_EQ(appEvents->tracked[0]["device_ad_mediation_platform"], "applovin_max_sdk");

    // Only the mediation, app-open and rectangle revenue counts towards the thresholds: 0.06 in all.
    ASSERT_TRUE(StepUntil([] { return !QP_CustomBidding::Instance().region().empty(); }));
    // Three payments of 0.02 make 0.06, with the EUR one added at face value; counting the native
    // ones as well would give 0.12.
    EXPECT_DOUBLE_EQ(QP_CustomBidding::Instance().Tiers()[0].Total, 0.06);
}

}  // namespace
}  // namespace game
