#pragma once

#include <string>

namespace tracker {

/// The user pseudo id that every event carries, cached for the run and kept in the preferences.
class StaticEventFieldsUtil {
public:
    static constexpr const char* UserPseudoIdKey = "user_pseudo_id";

    /// The id, or the empty text when none was made yet.
    static std::string GetUserPseudoId();

    /// Caches and saves it; an empty id is ignored. False when it could not be saved, though it is cached.
    static bool SetUserPseudoId(const std::string& id);

    /// Loads the cache from the preferences when it is empty.
    static void PrimeCacheFromPrefs();
};

}  // namespace tracker
