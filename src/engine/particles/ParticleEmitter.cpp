/*
 * Emits, moves and places the particles of an emitter component. In each `OnAnimate` those that
 * are out move and age, then `Emit` cuts the frame into rounds, `EmitBetween` counts the births
 * from bursts and rate, and `Spawn` adds them up to the cap. `_state` decides whether new ones are
 * born; movement goes on regardless. `Bounds` and `Draw` share `ForEachPicture`, so both work from
 * the same placements.
 */
#include "engine/particles/ParticleEmitter.h"

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

const auto registered = ComponentType<ParticleEmitter>("ParticleEmitter")
                            .Method("Play", &ParticleEmitter::Play)
                            .Method("Stop", &ParticleEmitter::Stop)
                            .Method("Clear", &ParticleEmitter::Clear);

/// Visits the emitters on an object and below it. Unlike a search for components, it allocates nothing.
template <class Visit>
void ForEachEmitter(const Object& object, const Visit& visit) {
    if (auto* emitter = object.GetComponent<ParticleEmitter>()) {
        visit(*emitter);
    }
    for (const auto& child : object.children()) {
        ForEachEmitter(*child, visit);
    }
}

template <class Predicate>
bool AnyRunningEmitter(const Object& object, const Predicate& holds) {
    bool found = false;
    ForEachEmitter(object, [&](const ParticleEmitter& each) { found |= each.IsActiveAndEnabled() && holds(each); });
    return found;
}

float Pick(FloatRange range) { return CurrentWorld().random().Range(range.min, range.max); }

/// A point of a shape one unit across.
Vec2 PickPoint(EmitterShape shape, Vec2 heading) {
    // The rim is at 0.5. A draw of 0.25 lands at radius 0.25, which encloses a quarter of the
    // area, as it should for a quarter of the draws.
    if (shape == EmitterShape::Disc) {
        return heading * std::sqrt(Pick({0, 1})) / 2.0F;  // The root spreads them evenly over the area.
    }
    return {Pick({-0.5F, 0.5F}), Pick({-0.5F, 0.5F})};
}

}  // namespace

void ParticleEmitter::Play() {
    ForEachEmitter(object(), [](ParticleEmitter& each) { each.Start(); });
}

void ParticleEmitter::Stop() {
    ForEachEmitter(object(), [](ParticleEmitter& each) { each._state = State::Stopped; });
}

void ParticleEmitter::Clear() {
    ForEachEmitter(object(), [](ParticleEmitter& each) { each._particles.clear(); });
}

bool ParticleEmitter::IsPlaying() const {
    return AnyRunningEmitter(object(), [](const ParticleEmitter& each) {
        // Particles left over after `Stop` do not count here, whereas `IsAlive` counts them.
        return each._state == State::Emitting || (each._state == State::RunningOut && !each._particles.empty());
    });
}

bool ParticleEmitter::IsAlive() const {
    return AnyRunningEmitter(object(), [](const ParticleEmitter& each) {
        return each._state == State::Emitting || !each._particles.empty();
    });
}

template <class Visit>
void ParticleEmitter::ForEachPicture(const Affine& localToTarget, float unit, Visit visit) const {
    // The visitors dereference the sprite, so nothing is visited without one.
    if (!settings.sprite || _particles.empty()) {
        return;
    }
    // Leads from the world back through the emitter's present placement. Combined with a
    // particle's birthplace, it cancels the emitter's movement since the birth.
    const Affine worldToTarget = localToTarget * transform().LocalToWorld().Inverse();
    // A particle's size is the width wanted: size 0.5 at unit 100 with a sprite 2 wide gives 50 /
    // 2, a scale of 25.
    const float scalePerSize = unit / settings.sprite->size().x;
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        const float scale = scalePerSize * particle.size * settings.sizeOverLife.At(life).value_or(1);
        const Affine space =
            settings.space == ParticleSpace::World ? worldToTarget * particle.birthplace : localToTarget;
        visit(space * Affine::From(particle.position * unit, particle.rotation, Vec2{scale}),
              particle.color * settings.colorOverLife.At(life).value_or(Color{}));
    }
}

Rect ParticleEmitter::Bounds(const Affine& localToTarget, float unit) const {
    // Begins as a point at the emitter, so the bounds take in its origin, and are just that point
    // without particles.
    Rect bounds{localToTarget.origin, localToTarget.origin};
    ForEachPicture(localToTarget, unit, [&](const Affine& placement, Color /*color*/) {
        const Rect around = placement.Bounds(settings.sprite->bounds());
        bounds = bounds.Including(around.min).Including(around.max);
    });
    return bounds;
}

void ParticleEmitter::Draw(DrawList& list, const Affine& localToTarget, float unit, Color tint) const {
    ForEachPicture(localToTarget, unit, [&](const Affine& placement, Color color) {
        list.AddSprite(*settings.sprite, placement, tint * color, settings.additive);
    });
}

void ParticleEmitter::OnEnabled() {
    if (settings.playOnCreation) {
        Start();
    }
}

void ParticleEmitter::OnDisabled() {
    // Left at `Emitting`, the state would make `Start` return early when the emitter is switched
    // on again.
    _state = State::Stopped;
    _particles.clear();
}

void ParticleEmitter::OnAnimate() {
    // Movement comes first, so that particles born in this frame keep their birth position and age
    // 0 until the next.
    MoveParticles(Time().deltaTime());
    Emit(Time().deltaTime());
}

void ParticleEmitter::Start() {
    if (_state == State::Emitting) {
        return;
    }
    _state = State::Emitting;
    _roundTime = 0;
    _owed = 0.5F;  // So that being played in short stretches neither starves nor floods.
    _particles.reserve(static_cast<std::size_t>(settings.maxParticles));
}

void ParticleEmitter::MoveParticles(float seconds) {
    // The exponential makes drag independent of the frame's length: two steps of 0.1 s keep as
    // much speed as one of 0.2 s.
    const float keptSpeed = std::exp(-settings.drag * seconds);
    for (Particle& particle : _particles) {
        const Vec2 velocityBefore = particle.velocity;
        particle.velocity = velocityBefore * keptSpeed + settings.gravity * seconds;
        // The mean of old and new velocity is exact under gravity alone: from rest, -10 for 1 s
        // gives velocity -10 and a move of -5.
        particle.position += (velocityBefore + particle.velocity) / 2.0F * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEmitter::Emit(float seconds) {
    float until = _roundTime + seconds;
    // With a duration of 1, a round time of 0.75 and a frame of 0.5 s, `until` is 1.25: a looping
    // emitter covers 0.75 to 1, then 0 to 0.25. One that does not loop drops the rest.
    while (_state == State::Emitting && until >= settings.duration) {
        EmitBetween(_roundTime, settings.duration);
        _roundTime = 0;
        until -= settings.duration;
        _state = settings.loop ? State::Emitting : State::RunningOut;
    }
    if (_state == State::Emitting) {
        EmitBetween(_roundTime, until);
        _roundTime = until;
    }
}

void ParticleEmitter::EmitBetween(float from, float to) {
    for (const ParticleBurst& burst : settings.bursts) {
        // The end is excluded, so a burst on the border of two frames goes off once, in the later
        // one.
        if (burst.time >= from && burst.time < to) {
            Spawn(static_cast<float>(burst.count));
        }
    }
    float whole = 0;
    // Fractions carry on: 0.5 owed and a rate of 25 over 0.25 s make 6.75, so 6 are born and 0.75
    // stays owed.
    _owed = std::modf(_owed + settings.rate * (to - from), &whole);
    Spawn(whole);
}

void ParticleEmitter::Spawn(float count) {
    // With 195 out and a cap of 200, a count of 10 adds 5; the other 5 are dropped, not owed.
    const float wanted =
        std::min(static_cast<float>(_particles.size()) + count, static_cast<float>(settings.maxParticles));
    while (_particles.size() < static_cast<std::size_t>(wanted)) {
        _particles.push_back(NewParticle());
    }
}

Particle ParticleEmitter::NewParticle() const {
    // One heading serves both position and velocity, so particles from a round disc with a
    // positive speed fly straight outwards.
    const float angle = glm::radians(Pick(settings.direction));
    const Vec2 heading{std::cos(angle), std::sin(angle)};
    const int color = CurrentWorld().random().Range(0, static_cast<int>(settings.colors.size()));
    return {.position = PickPoint(settings.shape, heading) * settings.area,
            .velocity = heading * Pick(settings.speed),
            .rotation = Pick(settings.rotation),
            .spin = Pick(settings.spin),
            .size = Pick(settings.size),
            .lifetime = Pick(settings.lifetime),
            .color = settings.colors[static_cast<std::size_t>(color)],
            .birthplace = transform().LocalToWorld()};
}

}  // namespace engine
