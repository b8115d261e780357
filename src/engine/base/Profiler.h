#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Adds up the time spent between its `Begin` and `End` calls, on the machine's clock.
class ProfilerMarker {
public:
    void Begin() {
        if (_depth++ == 0) {
            _began = std::chrono::steady_clock::now();
        }
    }

    void End() {
        if (_depth > 0 && --_depth == 0) {
            _total += std::chrono::steady_clock::now() - _began;
            ++_samples;
        }
    }

    [[nodiscard]] std::chrono::nanoseconds total() const { return _total; }
    [[nodiscard]] std::int64_t samples() const { return _samples; }

private:
    std::chrono::steady_clock::time_point _began;
    std::chrono::nanoseconds _total{0};
    std::int64_t _samples = 0;
    int _depth = 0;
};

/// A world's markers, one to a name.
class Profiler {
public:
    ProfilerMarker& Marker(const std::string& name) { return _markers[name]; }
    [[nodiscard]] const std::map<std::string, ProfilerMarker>& markers() const { return _markers; }

private:
    std::map<std::string, ProfilerMarker> _markers;
};

}  // namespace engine
