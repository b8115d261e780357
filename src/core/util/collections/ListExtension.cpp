/*
 * Backs the list helpers with a random generator kept per world, a clip length with a fallback,
 * and point thinning.
 */
#include "core/util/collections/ListExtension.h"

namespace game::ListExtension {
namespace {

struct SharedGenerator {
    static std::uint64_t Millisecond() {
        using namespace std::chrono_literals;
        // The part of the current second that has passed, in milliseconds: 12.345 s gives 345.
        return Time().Now().time_since_epoch() % 1s / 1ms;
    }

    engine::Random random{Millisecond()};
};

}  // namespace

engine::Random& rng() { return PerWorld<SharedGenerator>().random; }

float GetDuration(const engine::AudioClipRef& clip, float defaultDuration) {
    if (!clip) {
        Log::Info("Fail to get duration of audio clip, exception: {0}", "there is no clip");
        return defaultDuration;
    }
    return clip->length();
}

void RemoveDuplicates(Points& list) {
    constexpr float SamePlace = 0.01F;
    RemoveNearest(list, SamePlace);
}

// A negative threshold works like its positive counterpart.
void RemoveNearest(Points& list, float threshold) { list = curves::Thinned(list, std::abs(threshold)); }

}  // namespace game::ListExtension
