#pragma once

#include <memory>
#include <vector>

#include "engine/skeleton/Playback.h"
#include "engine/skeleton/Pose.h"

namespace engine {

/// One layer of a skeleton's animation: what plays, what is fading out under it, and what waits for its turn.
class Track {
public:
    [[nodiscard]] Playback* current() const { return _playing.empty() ? nullptr : _playing.back().get(); }

    /// Replaces what plays and drops what waits.
    void Play(std::shared_ptr<Playback> playback);
    void Queue(std::shared_ptr<Playback> playback);

    /// The playback that completed in this step, if one did. Nobody has been told yet.
    [[nodiscard]] std::shared_ptr<Playback> Advance(double seconds);

    /// Lays this track over `pose`.
    void Apply(const SkeletonData& data, Pose& pose) const;

private:
    void StartNext(double headStart);
    void DropCovered();

    std::vector<std::shared_ptr<Playback>> _playing;  ///< Oldest first; each fades in over those before it.
    std::vector<std::shared_ptr<Playback>> _waiting;

    // Scratch space for mixing.
    mutable Pose _below;
    mutable Pose _incoming;
};

}  // namespace engine
