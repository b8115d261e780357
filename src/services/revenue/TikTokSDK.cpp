/*
 * Reports ad revenue to the TikTok app events SDK under one event name. The first component
 * created becomes the world's instance and starts the SDK on its first frame; a failed start is
 * retried from OnUpdate after a growing delay. The three paid-event methods share one path:
 * StartedElseStart checks that the SDK is up, the method builds a JSON record for its source, and
 * Track sends it. The start callback and the component meet only in _state.
 * AdNativeRevenueData::Parse, also defined here, reads the record that a native ad's message may
 * carry.
 */
#include "services/revenue/TikTokSDK.h"

#include <exception>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Fields.h"
#include "engine/base/Text.h"
#include "platform/ads/MediationSdk.h"
#include "platform/analytics/AppEventsSdk.h"
#include "platform/device/Device.h"
#include "services/project/DataInfoSDK.h"
#include "services/project/KeepObject.h"
#include "services/revenue/AdNativeRevenueData.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<TikTokSDK>("TikTokSDK");

using Json = nlohmann::ordered_json;

// isReady is set together with the instance and tells that a component was kept, not that the SDK
// has started; isInit in _state tells that. Either field is enough for OnCreated to turn a later
// component away.
struct Shared {
    Ref<TikTokSDK> instance;
    bool isReady = false;
};

// For the log only; the tracked record carries the precision as a number. The return after the
// switch serves values outside the enumeration.
std::string_view PrecisionName(platform::AdPrecision precision) {
    switch (precision) {
        case platform::AdPrecision::Unknown: return "Unknown";
        case platform::AdPrecision::Estimated: return "Estimated";
        case platform::AdPrecision::PublisherProvided: return "PublisherProvided";
        case platform::AdPrecision::Precise: return "Precise";
    }
    return "Unknown";
}

std::string ExtraOrEmpty(const platform::ResponseInfo& response, const std::string& key) {
    const auto found = response.extras.find(key);
    return found != response.extras.end() ? found->second : std::string();
}

/// The loaded adapter's names, then the mediation group and test from the extras.
void AddSourceFields(Json& properties, const platform::ResponseInfo& response, const std::string& fallbackName) {
    const std::optional<platform::AdSource>& adapter = response.loadedAdapter;
    // The fallback name serves both a missing adapter and one without a name; the other adapter
    // fields are empty when there is no adapter.
    properties["ad_source_name"] = adapter && !adapter->name.empty() ? adapter->name : fallbackName;
    properties["ad_source_id"] = adapter ? adapter->id : "";
    properties["ad_source_instance_name"] = adapter ? adapter->instanceName : "";
    properties["ad_source_instance_id"] = adapter ? adapter->instanceId : "";
    for (const char* key : {"mediation_group_name", "mediation_ab_test_name", "mediation_ab_test_variant"}) {
        properties[key] = ExtraOrEmpty(response, key);
    }
}

// Writes the same seven fields as AddSourceFields, so a record without response data keeps the
// same shape.
void AddEmptySourceFields(Json& properties, const std::string& name) {
    properties["ad_source_name"] = name;
    for (const char* key : {"ad_source_id", "ad_source_instance_name", "ad_source_instance_id", "mediation_group_name",
                            "mediation_ab_test_name", "mediation_ab_test_variant"}) {
        properties[key] = "";
    }
}

/// The amount of a "micros|currency" message.
double ReadMicros(const std::string& text) { return static_cast<double>(std::stoll(text)) / platform::MicrosPerUnit; }

}  // namespace

AdNativeRevenueData AdNativeRevenueData::Parse(std::string_view text) {
    // With exceptions off, broken text gives a discarded value, which is not an object, so bad
    // JSON and a wrong top-level type such as an array end in the same throw. OnAdPaidEvent
    // catches it.
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) {
        throw std::invalid_argument("the paid message's record is not a JSON object");
    }
    const auto textOf = [&](const char* key) {
        const auto found = json.find(key);
        return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    const auto numberOf = [&](const char* key) {
        const auto found = json.find(key);
        // Only JSON integers count: 2 gives 2, while 2.0 and the string "2" give 0.
        return found != json.end() && found->is_number_integer() ? found->get<std::int64_t>() : std::int64_t{0};
    };
    return {.value = numberOf("value"),
            .currency_code = textOf("currency_code"),
            .precision = static_cast<int>(numberOf("precision")),
            .ad_unit_id = textOf("ad_unit_id"),
            .ad_source_name = textOf("ad_source_name"),
            .ad_source_id = textOf("ad_source_id"),
            .ad_source_instance_name = textOf("ad_source_instance_name"),
            .ad_source_instance_id = textOf("ad_source_instance_id"),
            .mediation_group_name = textOf("mediation_group_name"),
            .mediation_ab_test_name = textOf("mediation_ab_test_name"),
            .mediation_ab_test_variant = textOf("mediation_ab_test_variant"),
            .device_ad_mediation_platform = textOf("device_ad_mediation_platform"),
            .ad_format = textOf("ad_format")};
}

TikTokSDK* TikTokSDK::Instance() { return PerWorld<Shared>().instance.get(); }

bool TikTokSDK::IsReady() { return PerWorld<Shared>().isReady; }

// Gives the ad_format text of OnAdPaidEvent; mediation records carry the format text of their
// AdInfo instead. Impression shares the banner's name, which is also the answer for a value
// outside the enumeration.
std::string TikTokSDK::FormatName(TypeAds type) {
    switch (type) {
        case TypeAds::Inter: return "interstitial";
        case TypeAds::Reward: return "rewarded";
        case TypeAds::Banner: return "banner";
        case TypeAds::Aoa: return "app open ad";
        case TypeAds::Impression: return "banner";
        case TypeAds::NativeInter: return "native interstitial";
        case TypeAds::NativeBanner: return "banner native";
        case TypeAds::BannerMrec: return "banner mrec";
        case TypeAds::Collap: return "collap";
        case TypeAds::Native: return "native";
        case TypeAds::NativeCollap: return "native collapse";
    }
    return "banner";
}

void TikTokSDK::OnCreated() {
    Shared& shared = PerWorld<Shared>();
    // The first component wins. A later one destroys its object and returns before it changes the
    // shared state.
    if (shared.instance || shared.isReady) {
        object().Destroy();
        return;
    }
    shared.instance = this;
    shared.isReady = true;
    object().KeepAcrossScenes();
}

void TikTokSDK::OnFirstFrame() {
    if (Instance() == this) {
        InitSDK();
    }
}

void TikTokSDK::InitSDK() {
    // InitSDK is reached from the first frame, from the retry timer and from paid events, so it
    // must do nothing once a start has succeeded.
    if (_state->isInit) {
        return;
    }
    const SdkKeys& keys = PerWorld<SdkKeys>();
    const std::string& appId = platform::Device::Current().app().identifier;
    const bool debug = KeepObject::Project().showDebugLog;
    const platform::AppEventsConfig config{.accessTokenAndroid = keys.appEventsTokenAndroid,
                                           .appIdAndroid = appId,
                                           .platformAppIdAndroid = keys.appEventsAppIdAndroid,
                                           .accessTokenIOS = keys.appEventsTokenIOS,
                                           .appIdIOS = appId,
                                           .platformAppIdIOS = keys.appEventsAppIdIOS,
                                           .debugMode = debug,
                                           .verboseLog = debug};
    // The answer may come on another thread, after this component has gone: it only writes the shared state.
    platform::AppEventsSdk::Current().Start(
        config, [state = _state](bool success, int code, const std::string& message) {
            if (success) {
                state->retryCount = 0;
                state->isInit = true;
                Log::Info("[TiktokSDK] TikTok App Events SDK initialized successfully");
                return;
            }
            state->isInit = false;
            Log::Error("[TiktokSDK] TikTok App Events SDK initialisation failed: code={}, message={}", code, message);
            // Tested before the count goes up, so MaxRetry bounds the retries scheduled here.
            // After that a paid event can still ask for another start through StartedElseStart.
            if (state->retryCount >= MaxRetry) {
                return;
            }
            const int count = ++state->retryCount;
            Log::Info("[TiktokSDK] Retry init {}/{} sau {}s", count, MaxRetry, count * static_cast<int>(RetryDelay));
            // The wait grows by one RetryDelay per failure: once, twice, then three times that
            // length. It is only left here for OnUpdate to pick up, since this code may run on
            // another thread, while the clock and _retryAt belong to the component.
            state->retryDelayPending = static_cast<float>(count) * RetryDelay;
        });
}

void TikTokSDK::OnUpdate() {
    const double now = Time().realTime();
    // The exchange reads the wait and puts back -1, the mark for none, in one step, so a wait is
    // taken once and one written meanwhile is not lost. A wait of 10 found at time 50 sets
    // _retryAt to 60.
    if (const float pending = _state->retryDelayPending.exchange(-1); pending >= 0) {
        _retryAt = now + pending;
    }
    if (_retryAt >= 0 && now >= _retryAt) {
        // Cleared first so that the retry runs once and not in every later frame; a further
        // failure sets a new wait.
        _retryAt = -1;
        InitSDK();
    }
}

bool TikTokSDK::StartedElseStart() {
    // The callers return on false without queueing the payment, so tracking begins with the first
    // payment after a successful start.
    if (_state->isInit) {
        return true;
    }
    Log::Info("[TiktokSDK] check: InitSDK called because SDK is not initialized.");
    InitSDK();
    return false;
}

void TikTokSDK::Track(const Json& properties) {
    platform::AppEventsSdk::Current().TrackAdRevenue(EventName, properties);
}

void TikTokSDK::OnMaxAdRevenuePaid(TypeAds type, const platform::AdInfo& ad) {
    // A standard exception thrown while the record is built or sent ends in the log and does not
    // reach the code that reported the payment.
    try {
        if (!StartedElseStart()) {
            return;
        }
        const Json properties{{"device_ad_mediation_platform", "applovin_max_sdk"},
                              {"revenue", ad.revenue},
                              {"country_code", platform::MediationSdk::Current().countryCode()},
                              {"network_name", ad.networkName},
                              {"ad_format", ad.adFormat},
                              {"ad_unit_id", ad.adUnitId},
                              {"placement", ad.placement},
                              {"network_placement", ad.networkPlacement}};
        Log::Info("[TiktokSDK] check: {} MAX Track AdRevenue. Network: {}, Revenue: {}", engine::NameOf(type),
                  ad.networkName, ad.revenue);
        Track(properties);
    } catch (const std::exception& error) {
        Log::Error("[TiktokSDK] check: Failed to track MAX ad revenue: {}", error.what());
    }
}

void TikTokSDK::OnAdPaidEvent(TypeAds type, double revenue, const std::string& network, const std::string& unit,
                              const std::string& placement, const std::string& currencyCode,
                              std::optional<platform::AdValue> adValue, std::optional<platform::ResponseInfo> response,
                              const std::string& adUnitId, const std::string& message) {
    (void)unit;
    (void)placement;
    try {
        if (!StartedElseStart()) {
            return;
        }
        const std::string typeName(engine::NameOf(type));
        std::string currency = currencyCode;
        std::optional<std::string> payload;
        // An empty message means that the arguments hold the payment. Otherwise the message
        // overrides them if it splits as expected, and payload is set only when there is a third
        // part.
        if (message.empty()) {
            Log::Info("[TiktokSDK] OnAdPaidEvent {} | network={} | revenue={} {} | adUnit={} | precision={}", typeName,
                      network, revenue, currency, adUnitId,
                      adValue ? PrecisionName(adValue->precision) : std::string_view("n/a"));
        } else {
            Log::Info("[TiktokSDK] OnAdPaidEvent {} | network={} | message={} (micros|currency[|precision])", typeName,
                      network, message);
            const std::vector<std::string> parts = engine::text::Split(message, '|');
            // Any other number of parts leaves the arguments as they came. The message 2500|USD
            // becomes 0.0025 USD without a payload and goes on to the default branch with
            // precision 0, while a third part is kept as the JSON record for Parse.
            if (parts.size() == 2 || parts.size() == 3) {
                // Text that does not start with a number makes std::stoll throw, and the method
                // then ends in the catch below without tracking.
                revenue = ReadMicros(parts[0]);
                currency = parts[1];
                // Both belong to the arguments, not the message; a leftover adValue would win the
                // choice below and hide the payload.
                adValue.reset();
                response.reset();
                if (parts.size() == 3) {
                    payload = parts[2];
                }
            }
        }

        Json properties{{"device_ad_mediation_platform", "admob_sdk"},
                        {"value", revenue},
                        {"currency_code", currency},
                        {"ad_format", FormatName(type)}};
        // The order matters: an adValue first, then a payload, then neither. With an adValue the
        // precision and unit are known directly, and the source comes from the response if there
        // is one.
        if (adValue) {
            Log::Info("[TiktokSDK] check: Case 1 - AdMob Track AdRevenue (adValue != null). AdUnitID: {}, Revenue: {}",
                      adUnitId, revenue);
            properties["precision"] = static_cast<int>(adValue->precision);
            properties["ad_unit_id"] = adUnitId;
            if (response) {
                Log::Info("[TiktokSDK] check: {} Case 1.1 - AdMob with ResponseInfo available.", typeName);
                AddSourceFields(properties, *response, "AdMob");
            } else {
                Log::Info("[TiktokSDK] check: {} Case 1.2 - AdMob WITHOUT ResponseInfo (using fallback values).",
                          typeName);
                AddEmptySourceFields(properties, "AdMob");
            }
        } else if (payload) {
            Log::Info(
                "[TiktokSDK] check: {} Case 2 - Track AdRevenue from JSON Payload (IronSource/Native). Payload: {}",
                typeName, *payload);
            // Throws when the third part is not a JSON object, and then nothing is tracked. Amount
            // and currency stay those of the message; the record's own value and currency_code are
            // not used.
            const AdNativeRevenueData data = AdNativeRevenueData::Parse(*payload);
            properties["precision"] = data.precision;
            properties["ad_unit_id"] = adUnitId;
            properties["ad_source_name"] = data.ad_source_name;
            properties["ad_source_id"] = data.ad_source_id;
            properties["ad_source_instance_name"] = data.ad_source_instance_name;
            properties["ad_source_instance_id"] = data.ad_source_instance_id;
            properties["mediation_group_name"] = data.mediation_group_name;
            properties["mediation_ab_test_name"] = data.mediation_ab_test_name;
            properties["mediation_ab_test_variant"] = data.mediation_ab_test_variant;
        } else {
            Log::Info("[TiktokSDK] check: Case 3 - Default/IronSource tracking path.");
            if (response) {
                Log::Info("[TiktokSDK] check: {} Case 3.1 - IronSource with ResponseInfo available.", typeName);
                AddSourceFields(properties, *response, "IronSource");
            } else {
                Log::Info(
                    "[TiktokSDK] check: {} Case 3.2 - IronSource WITHOUT ResponseInfo (using fallback precision 0).",
                    typeName);
                properties["precision"] = 0;
                properties["ad_unit_id"] = adUnitId;
                AddEmptySourceFields(properties, "IronSource");
            }
        }
        Log::Info("[TiktokSDK] check: Tracking Impression_level_ad_revenue event to TikTok SDK successfully.");
        Track(properties);
    } catch (const std::exception& error) {
        Log::Error("[TiktokSDK] check: Failed to track ad revenue: {}", error.what());
    }
}

void TikTokSDK::OnOtherAdRevenuePaid(const std::string& mediationPlatform, const std::string& network,
                                     const std::string& format, double revenue, const std::string& currency,
                                     const std::string& precision) {
    try {
        if (!StartedElseStart()) {
            return;
        }
        // The texts pass through as the caller gave them, and precision is text here where
        // OnAdPaidEvent sends a number. The country comes from the mediation SDK, not from the
        // caller.
        const Json properties{{"device_ad_mediation_platform", mediationPlatform},
                              {"value", revenue},
                              {"currency", currency},
                              {"location_country", platform::MediationSdk::Current().countryCode()},
                              {"ad_revenue_network", network},
                              {"ad_format", format},
                              {"precision", precision}};
        Log::Info("[TiktokSDK] check: Other Track AdRevenue. Platform: {}, Network: {}, Revenue: {}", mediationPlatform,
                  network, revenue);
        Track(properties);
    } catch (const std::exception& error) {
        Log::Error("[TiktokSDK] check: Failed to track other ad revenue: {}", error.what());
    }
}

}  // namespace game
