#pragma once

#include <functional>
#include <string>

#include "engine/routine/Routine.h"
#include "platform/device/JavaObject.h"

namespace tracker {

/// Where the player is: the country that the phone's SIM, network or locale names, and the one that an IP lookup
/// service answers. Codes are two upper-case letters, or the empty text when nothing was found.
class CountryLookup {
public:
    static constexpr double IP_COUNTRY_REQUEST_TIMEOUT_SECONDS = 5;
    static constexpr int IP_COUNTRY_MAX_RETRIES_PER_PROVIDER = 2;
    static constexpr double IP_COUNTRY_RETRY_DELAY_SECONDS = 0.4;
    static constexpr std::size_t MaxAnswerBytes = 16384;

    /// Trimmed and upper-cased; blank gives the empty text.
    static std::string NormalizeCountryCode(const std::string& text);

    /// The device's code, or the culture's when the device names none.
    static std::string GetLocaleCountryCode();
    static std::string GetAndroidLocaleCountryCode(const platform::JavaRef& activity);

    /// The SIM's country, else for a CDMA phone the locale's, else the network's.
    static std::string ResolveAndroidCountryCode(const std::function<bool()>& hasTelephonyManager,
                                                 const std::function<std::string()>& getSimCountryIso,
                                                 const std::function<int()>& getPhoneType,
                                                 const std::function<std::string()>& getNetworkCountryIso,
                                                 const std::function<std::string()>& getLocaleCountry);

    /// The region of the device's culture ("pt-BR" gives "BR"), or the empty text.
    static std::string GetCultureCountryCode();

    /// "country", else "country_short", when it is a two-letter code.
    static std::string ParseIpCountryCodeFromResponseJson(const std::string& responseText);

    /// Up to three tries at `url`; a code found goes to `onFound`.
    static engine::Routine TryFetchIpCountryCodeFromEndpoint(std::string url, std::function<void(std::string)> onFound);

    /// Asks each configured service in turn until one answers, then sets "ip_country_code".
    static engine::Routine FetchIpCountry();
};

}  // namespace tracker
