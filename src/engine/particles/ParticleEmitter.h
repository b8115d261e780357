#pragma once

#include <span>
#include <vector>

#include "engine/particles/ParticleSettings.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;

/// Position and velocity are in the emitter's own space.
struct Particle {
    Vec2 position{0};
    Vec2 velocity{0};
    float rotation = 0;
    float spin = 0;
    float size = 0;
    float age = 0;
    float lifetime = 0;
    Color color;
    Affine birthplace;  ///< Where the emitter stood in the world at the time.
};

/// Sends out particles and moves them, in game time. A `WorldParticles` or `UiParticles` on the same object shows them.
/// Its operations take in the emitters below it, so that a layered effect acts as one. Switched off, it stops and
/// clears.
class ParticleEmitter : public Component {
public:
    ParticleSettings settings;

    void Describe(Fields& fields) override { settings.Describe(fields); }

    /// Starts emitting from the beginning, unless it is emitting already.
    void Play();

    /// Stops emitting; the particles that are out live on.
    void Stop();

    /// Removes the particles that are out.
    void Clear();

    /// From `Play` until `Stop`, or until the effect has run out by itself.
    [[nodiscard]] bool IsPlaying() const;

    /// While it emits or a particle is left.
    [[nodiscard]] bool IsAlive() const;

    /// One round and the longest life: by then this emitter, unless it loops, has run out.
    [[nodiscard]] float PlayTime() const { return settings.duration + settings.lifetime.max; }

    [[nodiscard]] std::span<const Particle> particles() const { return _particles; }

    // For the components that show it. `unit` is the length of one of the settings' units in the object's own space.
    [[nodiscard]] Rect Bounds(const Affine& localToTarget, float unit) const;
    void Draw(DrawList& list, const Affine& localToTarget, float unit, Color tint) const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnAnimate() override;

private:
    enum class State { Stopped, Emitting, RunningOut };

    void Start();
    void MoveParticles(float seconds);
    void Emit(float seconds);
    void EmitBetween(float from, float to);
    void Spawn(float count);
    [[nodiscard]] Particle NewParticle() const;

    template <class Visit>
    void ForEachPicture(const Affine& localToTarget, float unit, Visit visit) const;

    State _state = State::Stopped;
    float _roundTime = 0;
    float _owed = 0;  ///< The fraction of a particle that the rate has left over.
    std::vector<Particle> _particles;
};

}  // namespace engine
