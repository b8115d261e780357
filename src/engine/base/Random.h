#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// The world's source of chance; the same seed gives the same run.
class Random {
public:
    explicit Random(std::uint64_t seed) : _generator(seed) {}

    /// From 0 up to 1.
    float Value() { return Range(0.0F, 1.0F); }

    float Range(float from, float to) {
        return from + (to - from) * std::uniform_real_distribution<float>()(_generator);
    }

    /// From `first` up to, and without, `end`; `first` when that leaves nothing.
    int Range(int first, int end) {
        return end <= first ? first : std::uniform_int_distribution<int>(first, end - 1)(_generator);
    }

    /// For the standard algorithms.
    std::mt19937_64& generator() { return _generator; }

private:
    std::mt19937_64 _generator;
};

}  // namespace engine
