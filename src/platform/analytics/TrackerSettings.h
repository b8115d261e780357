#pragma once

#include <string>

#include "engine/assets/Fields.h"

namespace platform {

/// Where the event tracker pushes to. Without an address and a key it is not started. None of these is ever logged.
struct TrackerSettings {
    std::string endpoint;
    std::string apiKey;
    std::string apiKeyTest;  ///< When set, it is used instead of `apiKey`.

    void Describe(engine::Fields& fields) {
        fields("endpoint", endpoint);
        fields("apiKey", apiKey);
        fields("apiKeyTest", apiKeyTest);
    }
};

}  // namespace platform
