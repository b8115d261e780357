// How an emitter is authored. Lengths are world units, which a canvas shows at 100 pixels each.
#pragma once

#include <vector>

#include "engine/assets/Assets.h"
#include "engine/tween/Keys.h"

namespace engine {

class Sprite;

/// Each particle draws its own value between the two. Written as `[min, max]`, or as one number.
struct FloatRange {
    float min = 0;
    float max = 0;
};

void ReadPlain(const JsonNode& node, FloatRange& range);

/// So many particles at once, at that second of each round.
struct ParticleBurst {
    float time = 0;
    int count = 0;

    void Describe(Fields& fields);
};

/// Where in its area a particle is born: on its own ray from the middle, or anywhere.
enum class EmitterShape { Disc, Box };

constexpr auto EnumNames(EmitterShape /*unused*/) {
    return Names<EmitterShape>({{"Disc", EmitterShape::Disc}, {"Box", EmitterShape::Box}});
}

/// Whether particles move along with their emitter, or stay behind.
enum class ParticleSpace { Local, World };

constexpr auto EnumNames(ParticleSpace /*unused*/) {
    return Names<ParticleSpace>({{"Local", ParticleSpace::Local}, {"World", ParticleSpace::World}});
}

struct ParticleSettings {
    float duration = 1;  ///< Of one round of emitting.
    bool loop = false;
    bool playOnCreation = true;  ///< Also each time it is switched on again.
    float rate = 0;              ///< Particles a second.
    std::vector<ParticleBurst> bursts;
    int maxParticles = 200;

    EmitterShape shape = EmitterShape::Disc;
    Vec2 area{0};  ///< The shape's width and height.
    ParticleSpace space = ParticleSpace::Local;

    FloatRange lifetime{1, 1};
    FloatRange direction{0, 360};
    FloatRange speed{1, 1};
    FloatRange size{0.5F, 0.5F};  ///< The picture's width.
    FloatRange rotation;
    FloatRange spin;  ///< Degrees a second.
    Vec2 gravity{0};  ///< Along the emitter's own axes.
    float drag = 0;   ///< Speed falls by the factor e in 1 / drag seconds.

    AssetRef<Sprite> sprite;
    bool additive = false;
    std::vector<Color> colors{Color{}};  ///< Each particle takes one.

    // Factors, keyed from birth at 0 to death at 1.
    Keys<Color> colorOverLife;
    Keys<float> sizeOverLife;

    void Describe(Fields& fields);
};

}  // namespace engine
