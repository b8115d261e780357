// Writes the ad configuration to the log at start-up. Only public ids go there, never a secret key.
#pragma once

#include <string>

namespace game {

struct InfoKey;

void DebugSDKKeys();

/// The unit id for a platform and a kind of build; "NULL" without a record.
std::string GetTierKey(const InfoKey* key, bool isAndroid, bool isRelease);

}  // namespace game
