/*
 * Fans one paid impression out to attribution, app events, analytics and the custom bidding
 * totals. Each public method serves one ad source or format and calls the services that count it,
 * through small helpers that build the records. Attribution and app events are looked up at the
 * time of the call and skipped when absent, so a missing one does not hold back the rest. No state
 * is kept here; totals and thresholds live in QP_CustomBidding, which the mediation, app-open and
 * medium-rectangle methods feed.
 */
#include "services/revenue/AdRevenue.h"

#include "core/Engine.h"
#include "platform/analytics/AnalyticsSdk.h"
#include "platform/analytics/Attribution.h"
#include "services/revenue/AdjustTracking.h"
#include "services/revenue/QP_CustomBidding.h"
#include "services/revenue/TikTokSDK.h"

namespace game {
namespace {

using platform::AnalyticsParameter;

void LogAnalytics(const char* eventName, std::vector<AnalyticsParameter> parameters) {
    platform::AnalyticsSdk::Current().LogEvent(eventName, parameters);
}

/// The parameters of an impression that the mediation or the mobile ads SDK paid for.
std::vector<AnalyticsParameter> Impression(std::string platform, std::string source, std::string unit,
                                           std::string format, double value) {
    return {{"ad_platform", std::move(platform)},
            {"ad_source", std::move(source)},
            {"ad_unit_name", std::move(unit)},
            {"ad_format", std::move(format)},
            {"value", value},
            {"currency", std::string("USD")}};
}

/// The parameters of an impression of a native ad.
std::vector<AnalyticsParameter> NativeImpression(const std::string& currency, double value) {
    // Unlike Impression, this carries the currency it was given, and no source, unit or format.
    return {{"ad_platform", std::string("nativeAd")}, {"currency", currency}, {"value", value}};
}

void Attribute(platform::AttributionAdRevenue record) {
    // In a world without an attribution service nothing is recorded, and the caller goes on to its
    // next service.
    if (auto* attribution = engine::CurrentWorld().Find<platform::Attribution>()) {
        attribution->TrackAdRevenue(record);
    }
}

void AttributeAdMob(double revenue, const std::string& currency) {
    Attribute({.source = "admob_sdk", .revenue = revenue, .currency = currency});
}

/// The native formats do not count towards the revenue thresholds.
void ToAppEvents(TypeAds type, double revenue, const std::string& currency, const std::string& message) {
    if (TikTokSDK* appEvents = TikTokSDK::Instance()) {
        // Neither an AdValue nor a ResponseInfo is passed for these formats. OnAdPaidEvent reads
        // amount and currency again from a message of the form micros|currency; the two passed
        // here count only when the message is empty or does not split into two or three parts.
        appEvents->OnAdPaidEvent(type, revenue, "AdMob", "", "", currency, std::nullopt, std::nullopt, "", message);
    }
}

}  // namespace

void AdRevenue::OnMediationPaid(TypeAds type, const platform::AdInfo& ad) {
    // One impression becomes three analytics events that differ only in name, so adding up revenue
    // across the names would count it three times: 0.02 paid shows as 0.06.
    for (const char* name : {"ad_impression", "ad_impression_mediation", "paid_ad_impression"}) {
        LogAnalytics(name, Impression("AppLovin", ad.networkName, ad.adUnitId, ad.adFormat, ad.revenue));
    }
    Log::Info("TrackAdRevenue {} = {}", engine::NameOf(type), ad.revenue);
    Attribute({.source = "applovin_max_sdk",
               .revenue = ad.revenue,
               .currency = "USD",
               .network = ad.networkName,
               .unit = ad.adUnitId,
               .placement = ad.placement});
    if (TikTokSDK* appEvents = TikTokSDK::Instance()) {
        appEvents->OnMaxAdRevenuePaid(type, ad);
    }
    // An amount of 0 or less has been logged above, but TrackRevenue ignores it.
    QP_CustomBidding::Instance().TrackRevenue(ad.revenue);
}

void AdRevenue::OnAppOpenPaid(const std::string& unit, const platform::AdValue& value,
                              const std::optional<platform::ResponseInfo>& response) {
    const double revenue = value.Amount();
    Log::Info("[AOA][TrackAdRevenue] rev = {}", revenue);
    Attribute({.source = "admob_sdk", .revenue = revenue, .currency = "USD"});
    if (TikTokSDK* appEvents = TikTokSDK::Instance()) {
        // The unit is passed twice, and OnAdPaidEvent uses the second one, adUnitId. The empty
        // message makes it take amount, currency and precision from the arguments.
        appEvents->OnAdPaidEvent(TypeAds::Aoa, revenue, "AdMob", unit, "", value.currencyCode, value, response, unit,
                                 "");
    }
    Log::Info("[AOA][OnAdRevenuePaidEvent]");
    LogAnalytics("ad_impression", Impression("GoogleAdMob", "Admob OpenAds", "", "", revenue));
    QP_CustomBidding::Instance().TrackRevenue(revenue);
}

void AdRevenue::OnMrecPaid(const std::string& unit, const platform::AdValue& value,
                           const std::optional<platform::ResponseInfo>& response) {
    const double revenue = value.Amount();
    AttributeAdMob(revenue, value.currencyCode);
    Log::Info("[MREC][OnAdPaid] TrackAdRevenue MREC rev={}", revenue);
    if (TikTokSDK* appEvents = TikTokSDK::Instance()) {
        appEvents->OnAdPaidEvent(TypeAds::BannerMrec, revenue, "AdMob", unit, "", value.currencyCode, value, response,
                                 unit, "");
    }
    AdjustTracking::TrackingEvent(TypeAds::BannerMrec, TypeTracking::Rev, revenue, "USD");
    AdjustTracking::TrackingEvent(TypeAds::Impression, TypeTracking::Rev, revenue, "USD");
    LogAnalytics("ad_impression", NativeImpression(value.currencyCode, revenue));
    QP_CustomBidding::Instance().TrackRevenue(revenue);
}

void AdRevenue::OnNativeBannerPaid(double revenue, const std::string& currency, const std::string& message) {
    AttributeAdMob(revenue, currency);
    ToAppEvents(TypeAds::NativeBanner, revenue, currency, message);
    Log::Info("TrackAdRevenue native ads {}", revenue);
    LogAnalytics("ad_impression", NativeImpression(currency, revenue));
}

void AdRevenue::OnNativeCollapPaid(double revenue, const std::string& currency, const std::string& message) {
    // Only app events hear of this format: no attribution record, analytics event or tier total
    // comes from it.
    ToAppEvents(TypeAds::NativeCollap, revenue, currency, message);
}

void AdRevenue::OnNativeFullPaid(double revenue, const std::string& currency, const std::string& message) {
    AttributeAdMob(revenue, currency);
    ToAppEvents(TypeAds::NativeInter, revenue, currency, message);
    Log::Info("[Native] - Inter - TrackAdRevenue native ads {}", revenue);
    // Two event names here, against one for the native banner and three for mediation.
    for (const char* name : {"ad_impression", "paid_ad_impression"}) {
        LogAnalytics(name, NativeImpression(currency, revenue));
    }
}

}  // namespace game
