/*
 * Reads an emitter's authored settings and checks them, so that the emitter can rely on their
 * ranges. `ParticleSettings::Describe` names each field, bursts and ranges being read by their own
 * functions, and ends in `Validate`.
 */
#include "engine/particles/ParticleSettings.h"

#include "engine/render/Sprite.h"

namespace engine {
namespace {

// Both bound the work of one frame.
constexpr float ShortestDuration = 0.01F;
constexpr int MostParticles = 10'000;

// The emitter takes off one duration per pass, so 0.01 means about ten passes in a frame of 0.1 s.
// Its intervals leave out their end, hence a burst at the duration itself would not go off. The
// lifetime is a divisor there, and each new particle picks from `colors`.
void Validate(const ParticleSettings& settings, const Fields& fields) {
    const auto isInRound = [&](const ParticleBurst& burst) { return burst.time < settings.duration; };
    fields.Check(settings.duration >= ShortestDuration, "the duration must be at least 0.01");
    fields.Check(std::ranges::all_of(settings.bursts, isInRound), "a burst must come before the duration's end");
    fields.Check(settings.maxParticles > 0 && settings.maxParticles <= MostParticles,
                 "maxParticles must be from 1 to 10000");
    fields.Check(settings.rate >= 0 && settings.drag >= 0, "rate and drag must not be negative");
    fields.Check(settings.lifetime.min > 0, "the lifetime must be above 0");
    fields.Check(!settings.colors.empty(), "colors must not be empty");
}

}  // namespace

void ReadPlain(const JsonNode& node, FloatRange& range) {
    // The round brackets matter: a single 3 becomes two entries of 3, whereas braces would list 2
    // and 3.
    const auto ends = node.IsList() ? Read<std::vector<float>>(node) : std::vector<float>(2, Read<float>(node));
    if (ends.size() != 2 || ends[0] > ends[1]) {
        node.Fail("expected a number or [min, max]");
    }
    range = {ends[0], ends[1]};
}

void ParticleBurst::Describe(Fields& fields) {
    fields("time", time);
    fields.Required("count", count);
    // The upper limit on `time` depends on the duration, so `Validate` checks it.
    fields.Check(time >= 0 && count >= 0, "time and count must not be negative");
}

void ParticleSettings::Describe(Fields& fields) {
    fields("duration", duration);
    fields("loop", loop);
    fields("playOnCreation", playOnCreation);
    fields("rate", rate);
    fields("bursts", bursts);
    fields("maxParticles", maxParticles);
    fields("shape", shape);
    fields("area", area);
    fields("space", space);
    fields("lifetime", lifetime);
    fields("direction", direction);
    fields("speed", speed);
    fields("size", size);
    fields("rotation", rotation);
    fields("spin", spin);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("sprite", sprite);
    fields("additive", additive);
    fields("colors", colors);
    fields("colorOverLife", colorOverLife);
    fields("sizeOverLife", sizeOverLife);
    // Last, as the checks compare fields with one another.
    Validate(*this, fields);
}

}  // namespace engine
