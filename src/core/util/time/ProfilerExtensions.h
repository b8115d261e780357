// Times pieces of work under a name.
#pragma once

#include <functional>
#include <string>

#include "engine/base/Profiler.h"

namespace game::ProfilerExtensions {

/// The world's profiler owns it, so it outlives the cache.
engine::ProfilerMarker& GetMarker(const std::string& markerName);
void ClearMarkerCache();

/// The sample also ends when the work throws. Without work, the result is the type's default.
template <class Result>
Result ProfileScope(const std::string& markerName, const std::function<Result()>& func) {
    struct Sample {
        engine::ProfilerMarker& marker;
        ~Sample() { marker.End(); }
    };
    const Sample sample{GetMarker(markerName)};
    sample.marker.Begin();
    return func ? func() : Result();
}

inline void ProfileScope(const std::string& markerName, const std::function<void()>& action) {
    ProfileScope<void>(markerName, action);
}

}  // namespace game::ProfilerExtensions
