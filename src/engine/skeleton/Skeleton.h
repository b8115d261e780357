#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/Track.h"

namespace engine {

class DrawList;

/// A cut-out figure and the animations that it plays: the part that `WorldSkeleton` and `UiSkeleton` share.
///
/// What it shows follows from its tracks alone, a higher track over a lower one, so every change shows at once and a
/// skeleton that plays nothing stands in its set-up pose. All of it works on an object that is switched off.
class Skeleton {
public:
    float timeScale = 1;

    /// How long an animation played or queued from now on takes to fade in. None stands for the data's `defaultMix`.
    std::optional<float> mixSeconds;

    /// Comes after the playback's own event. A handler may change the tracks or the data.
    Event<const Playback&> OnCompleted;

    [[nodiscard]] const SkeletonRef& data() const { return _data; }

    /// Starts afresh, even with the same data: empty tracks, the default skin and the data's own mix.
    void SetData(SkeletonRef data);

    /// An unknown name gives a warning and leaves the skin as it is.
    void SetSkin(std::string_view name);
    [[nodiscard]] const std::string& skin() const { return _skin; }

    [[nodiscard]] const SkeletonClip* FindAnimation(std::string_view name) const;

    /// Replaces what plays and waits on the track. An unknown name gives a warning, changes nothing and answers none.
    Ref<Playback> Play(std::string_view name, bool loop = false, std::size_t track = 0);

    /// Plays it when what is ahead of it on the track next completes.
    Ref<Playback> Queue(std::string_view name, bool loop = false, std::size_t track = 0);

    [[nodiscard]] Ref<Playback> current(std::size_t track = 0) const;
    void ClearTrack(std::size_t track = 0);
    void ClearTracks();

    /// Lets time pass and reports completions. The components call it each frame while they are enabled.
    void Advance(float seconds);

    /// Good until the next call on this skeleton.
    [[nodiscard]] const Pose& CurrentPose() const;

    /// Around the pictures that show now, in the skeleton's own units; of no size when there is none.
    [[nodiscard]] Rect PoseBounds() const;

protected:
    void DescribeSkeleton(Fields& fields);

    /// Starts the authored animation, unless code has already said what plays.
    void PlayAuthored();

    void DrawPose(DrawList& list, const Affine& toTarget, Color tint) const;

private:
    [[nodiscard]] std::shared_ptr<Playback> NewPlayback(std::string_view name, bool loop) const;
    Track& TrackAt(std::size_t index);

    template <class Visit>
    void ForEachPicture(const Affine& toTarget, Visit visit) const;

    SkeletonRef _data;
    std::string _skin{SkeletonData::DefaultSkin};  ///< Always one that the data has.
    std::string _animation;
    bool _loop = true;
    bool _directed = false;  ///< Code has set or cleared a track.
    std::vector<Track> _tracks;

    // Scratch space, kept so that a frame allocates nothing.
    mutable Pose _pose;
    mutable std::vector<Affine> _bonesToTarget;
};

}  // namespace engine
