#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float InBack(float t) {
    constexpr float Overshoot = 1.70158F;
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

float InElastic(float t) {
    constexpr float Period = 0.3F;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / Period);
}

/// Four arcs of one parabola, each a quarter as high as the next.
float InBounce(float t) {
    const float x = (1 - t) * 2.75F;
    const auto arc = [x](float peakAt, float height) { return height - (x - peakAt) * (x - peakAt); };
    return std::max({arc(0, 1), arc(1.5F, 0.25F), arc(2.25F, 0.0625F), arc(2.625F, 0.015625F)});
}

/// The "in" curve of each family, in the enumeration's order. "Out" mirrors it and "in-out" joins the two.
constexpr std::array<float (*)(float), 10> Families{
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    InElastic,
    InBack,
    InBounce,
};

}  // namespace

float Evaluate(Ease ease, float t) {
    if (ease == Ease::Linear || t <= 0 || t >= 1) {
        return Clamp01(t);
    }
    const auto index = static_cast<std::size_t>(ease) - 1;
    const auto in = Families[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace engine
