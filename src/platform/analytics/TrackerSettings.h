#pragma once

#include <string>
#include <vector>

#include "engine/assets/Fields.h"

namespace platform {

/// Where the event tracker pushes to. Without an address and a key it is not started. None of these is ever logged.
struct TrackerSettings {
    std::string endpoint;
    std::string apiKey;
    std::string apiKeyTest;  ///< When set, it is used instead of `apiKey`.

    /// Hosts of up to two IP-country services, asked over HTTPS at "/json" and "/" in turn. None: no lookup.
    std::vector<std::string> countryLookupHosts;

    void Describe(engine::Fields& fields) {
        fields("endpoint", endpoint);
        fields("apiKey", apiKey);
        fields("apiKeyTest", apiKeyTest);
        fields("countryLookupHosts", countryLookupHosts);
    }
};

}  // namespace platform
