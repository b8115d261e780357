#pragma once

#include "engine/base/Event.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

/// One playing of an animation. Its track owns it from when it is played or queued until another has fully taken its
/// place; others keep a `Ref`.
class Playback : public Referable {
public:
    Playback(AssetRef<SkeletonClip> clip, bool loop, float mixSeconds)
        : _clip(std::move(clip)), _loop(loop), _mixSeconds(mixSeconds) {}

    [[nodiscard]] const std::string& name() const { return _clip->name; }
    [[nodiscard]] float duration() const { return _clip->duration; }
    [[nodiscard]] bool loop() const { return _loop; }

    /// Seconds played. It runs on past the duration, looping or not.
    double time = 0;

    /// At the end, or at the end of each round of a loop; never once it has been replaced.
    Event<> OnCompleted;

private:
    friend class Track;

    /// The seconds that went past an end, when this step reached one.
    std::optional<double> Advance(double seconds);

    [[nodiscard]] float ClipTime() const;

    /// How far it has taken over from what played before, from 0 to 1.
    [[nodiscard]] float Weight() const;

    AssetRef<SkeletonClip> _clip;  ///< Keeps the whole data alive, for a handler that swaps it.
    bool _loop;
    float _mixSeconds;
    double _age = 0;  ///< Unlike `time`, nobody sets it.
    bool _finished = false;
};

}  // namespace engine
