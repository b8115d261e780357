#include "tracker/CountryLookup.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/World.h"
#include "platform/analytics/TrackerSettings.h"
#include "platform/device/Device.h"
#include "platform/device/JavaBridge.h"
#include "tracker/TallyvaneTracker.h"
#include "tracker/TrackerCommon.h"

namespace tracker {
namespace {

using engine::Log;
using platform::JavaBridge;
using platform::JavaRef;

constexpr int CdmaPhoneType = 2;

/// Clears the running mark however the lookup ends, a stopped routine included.
class RunningMark {
public:
    RunningMark() = default;
    ~RunningMark() { TallyvaneTracker::EndIpCountryFetch(); }
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;
};

}  // namespace

std::string CountryLookup::NormalizeCountryCode(const std::string& text) {
    if (engine::text::IsBlank(text)) {
        return {};
    }
    std::string code = engine::text::Trim(text);
    for (char& c : code) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return code;
}

std::string CountryLookup::GetCultureCountryCode() {
    try {
        const std::string& culture = platform::Device::Current().facts().culture;
        const std::size_t dash = culture.find('-');
        return dash == std::string::npos ? std::string() : platform::Device::Current().facts().Region();
    } catch (const std::exception&) {
        return {};
    }
}

std::string CountryLookup::GetAndroidLocaleCountryCode(const JavaRef& activity) {
    try {
        std::string code;
        if (activity) {
            const auto resources = activity->Call<JavaRef>("getResources");
            const auto configuration = resources ? resources->Call<JavaRef>("getConfiguration") : nullptr;
            const auto locale = configuration ? configuration->Get<JavaRef>("locale") : nullptr;
            code = locale ? locale->Call<std::string>("getCountry") : "";
        }
        if (code.empty()) {
            const auto fallback = JavaBridge::Current().Class("java.util.Locale").Call<JavaRef>("getDefault");
            code = fallback ? fallback->Call<std::string>("getCountry") : "";
        }
        return code;
    } catch (const std::exception&) {
        return {};
    }
}

std::string CountryLookup::ResolveAndroidCountryCode(const std::function<bool()>& hasTelephonyManager,
                                                     const std::function<std::string()>& getSimCountryIso,
                                                     const std::function<int()>& getPhoneType,
                                                     const std::function<std::string()>& getNetworkCountryIso,
                                                     const std::function<std::string()>& getLocaleCountry) {
    try {
        std::string locale = getLocaleCountry();
        if (!hasTelephonyManager()) {
            return locale;
        }
        if (std::string sim = getSimCountryIso(); sim.size() == 2) {
            return sim;
        }
        if (getPhoneType() == CdmaPhoneType) {
            return locale;
        }
        const std::string network = getNetworkCountryIso();
        return network.size() == 2 ? network : std::string();
    } catch (const std::exception& failure) {
        Log::Warning("[Tallyvane] Error resolving Android country code: {}", failure.what());
        return {};
    }
}

std::string CountryLookup::GetLocaleCountryCode() {
    try {
        const JavaRef activity = JavaBridge::Current().CurrentActivity();
        const JavaRef telephony =
            activity ? activity->Call<JavaRef>("getSystemService", std::string("phone")) : nullptr;
        return ResolveAndroidCountryCode([&telephony] { return telephony != nullptr; },
                                         [&telephony] { return telephony->Call<std::string>("getSimCountryIso"); },
                                         [&telephony] { return telephony->Call<int>("getPhoneType"); },
                                         [&telephony] { return telephony->Call<std::string>("getNetworkCountryIso"); },
                                         [&activity] { return GetAndroidLocaleCountryCode(activity); });
    } catch (const std::exception& failure) {
        Log::Warning("[Tallyvane] Error getting locale country code: {}", failure.what());
        return {};
    }
}

std::string CountryLookup::ParseIpCountryCodeFromResponseJson(const std::string& responseText) {
    if (engine::text::IsBlank(responseText)) {
        return {};
    }
    try {
        const nlohmann::json answer = nlohmann::json::parse(responseText);
        if (!answer.is_object()) {
            return {};
        }
        for (const char* key : {"country", "country_short"}) {
            const auto found = answer.find(key);
            if (found == answer.end()) {
                continue;
            }
            std::string code = NormalizeCountryCode(found->is_string() ? found->get<std::string>() : found->dump());
            if (code.size() == 2) {
                return code;
            }
        }
        return {};
    } catch (const std::exception& failure) {
        Log::Warning("[Tallyvane] Error parsing IP country response: {}", failure.what());
        return {};
    }
}

engine::Routine CountryLookup::TryFetchIpCountryCodeFromEndpoint(std::string url,
                                                                 std::function<void(std::string)> onFound) {
    for (int attempt = 0; attempt <= IP_COUNTRY_MAX_RETRIES_PER_PROVIDER; ++attempt) {
        if (attempt > 0) {
            co_await engine::RealSeconds(IP_COUNTRY_RETRY_DELAY_SECONDS);
        }
        engine::HttpRequest request{
            .url = url, .timeoutSeconds = IP_COUNTRY_REQUEST_TIMEOUT_SECONDS, .maxAnswerBytes = MaxAnswerBytes};
        const engine::HttpCall call = engine::PerWorld<engine::HttpClient>().Send(std::move(request));
        co_await call;
        if (!call.response().Succeeded()) {
            continue;
        }
        const std::string code = ParseIpCountryCodeFromResponseJson(call.response().body);
        if (!code.empty()) {
            try {
                onFound(code);
            } catch (const std::exception&) {
                // The code was found all the same.
            }
            co_return;
        }
    }
}

engine::Routine CountryLookup::FetchIpCountry() {
    const RunningMark mark;
    const std::vector<std::string> hosts = engine::PerWorld<platform::TrackerSettings>().countryLookupHosts;
    auto found = std::make_shared<std::string>();
    const auto keep = [found](std::string code) { *found = std::move(code); };
    for (std::size_t i = 0; i < hosts.size() && i < 2 && found->empty(); ++i) {
        if (hosts[i].empty()) {
            continue;
        }
        engine::Routine ask = TryFetchIpCountryCodeFromEndpoint("https://" + hosts[i] + (i == 0 ? "/json" : "/"), keep);
        co_await std::move(ask);
    }
    const std::string code = NormalizeCountryCode(*found);
    if (!code.empty() && TallyvaneTracker::IsStarted()) {
        TallyvaneTracker::SetCommonProperty("ip_country_code", code);
    }
}

}  // namespace tracker
