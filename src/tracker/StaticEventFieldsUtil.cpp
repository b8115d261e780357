/*
 * Keeps one user pseudo id per world in memory, in front of the preferences. Reads fill the cache
 * from the store, and a set writes the cache first and the store second; all of it happens under
 * the same idLock, so no reader meets a half-made change.
 */
#include "tracker/StaticEventFieldsUtil.h"

#include <optional>

#include "engine/assets/Preferences.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "tracker/TrackerCommon.h"

namespace tracker {
namespace {

struct IdCache {
    Lock idLock;
    // Unset means the store has not been read yet; an empty text means it was read and gave no id.
    std::optional<std::string> cachedUserPseudoId;
};

IdCache& Cache() { return engine::PerWorld<IdCache>(); }

}  // namespace

std::string StaticEventFieldsUtil::GetUserPseudoId() {
    try {
        IdCache& cache = Cache();
        const Guard guard(cache.idLock);
        if (!cache.cachedUserPseudoId) {
            cache.cachedUserPseudoId = Store().GetString(UserPseudoIdKey);
        }
        return *cache.cachedUserPseudoId;
    } catch (const std::exception& failure) {
        engine::Log::Error("Error in GetUserPseudoId: {}", failure.what());
        return {};
    }
}

bool StaticEventFieldsUtil::SetUserPseudoId(const std::string& id) {
    if (id.empty()) {
        return false;
    }
    try {
        IdCache& cache = Cache();
        const Guard guard(cache.idLock);
        cache.cachedUserPseudoId = id;
        Store().SetString(UserPseudoIdKey, id);
        return Store().Save();
    } catch (const std::exception& failure) {
        engine::Log::Error("Error in SetUserPseudoId: {}", failure.what());
        return false;
    }
}

void StaticEventFieldsUtil::PrimeCacheFromPrefs() {
    IdCache& cache = Cache();
    const Guard guard(cache.idLock);
    // An empty cached id counts as not loaded here, whereas GetUserPseudoId returns it without
    // reading the store again.
    if (!cache.cachedUserPseudoId || cache.cachedUserPseudoId->empty()) {
        cache.cachedUserPseudoId = Store().GetString(UserPseudoIdKey);
    }
}

}  // namespace tracker
