/*
 * Plays animations on tracks and turns them into placed pictures. Play and Queue hand a new
 * Playback to a track, Advance steps the tracks and raises their completions, and CurrentPose lays
 * them over the setup pose in order of index, so later tracks override earlier ones where they key
 * the same. Drawing and bounds both go through ForEachPicture. The pose and the bone placements
 * are reused from call to call, so a pose returned earlier changes with the next.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

void WarnOfMissing(const SkeletonRef& data, std::string_view kind, std::string_view name) {
    Log::Warning("The skeleton \"{}\" has no {} \"{}\"", data ? data->name : "", kind, name);
}

}  // namespace

void Skeleton::SetData(SkeletonRef data) {
    // Skin, animation and mix time are names and settings for the old data, so they go with it.
    // The skin must fall back to the default, as the new data may lack the old one.
    ClearTracks();
    _data = std::move(data);
    _skin = SkeletonData::DefaultSkin;
    _animation.clear();
    mixSeconds.reset();
}

// An unknown name keeps the former skin, since ForEachPicture looks the skin up with `at`, which
// throws when it is missing.
void Skeleton::SetSkin(std::string_view name) {
    if (_data && _data->skins.contains(name)) {
        _skin = name;
    } else {
        WarnOfMissing(_data, "skin", name);
    }
}

const SkeletonClip* Skeleton::FindAnimation(std::string_view name) const {
    return _data ? _data->FindAnimation(name) : nullptr;
}

// An unknown name is logged and touches no track, so what plays there goes on.
Ref<Playback> Skeleton::Play(std::string_view name, bool loop, std::size_t track) {
    const std::shared_ptr<Playback> playback = NewPlayback(name, loop);
    if (playback) {
        TrackAt(track).Play(playback);
    }
    return playback.get();
}

Ref<Playback> Skeleton::Queue(std::string_view name, bool loop, std::size_t track) {
    const std::shared_ptr<Playback> playback = NewPlayback(name, loop);
    if (playback) {
        TrackAt(track).Queue(playback);
    }
    return playback.get();
}

Ref<Playback> Skeleton::current(std::size_t track) const {
    return track < _tracks.size() ? _tracks[track].current() : nullptr;
}

void Skeleton::ClearTrack(std::size_t track) { TrackAt(track) = Track(); }

void Skeleton::ClearTracks() {
    _directed = true;
    _tracks.clear();
}

void Skeleton::Advance(float seconds) {
    // A negative time scale counts as 0: nothing plays backwards.
    const float step = std::max(0.0F, seconds * timeScale);
    // By index, since a handler may add or remove tracks.
    for (std::size_t i = 0; i < _tracks.size(); ++i) {  // NOLINT(modernize-loop-convert)
        // Held by a shared pointer, so that the playback outlives a handler that clears its track
        // or plays something else.
        if (const std::shared_ptr<Playback> completed = _tracks[i].Advance(step)) {
            completed->OnCompleted.Raise();
            OnCompleted.Raise(*completed);
        }
    }
}

const Pose& Skeleton::CurrentPose() const {
    if (!_data) {
        return _pose = Pose();
    }
    _pose.SetUp(*_data);
    for (const Track& track : _tracks) {
        track.Apply(*_data, _pose);
    }
    return _pose;
}

template <class Visit>
void Skeleton::ForEachPicture(const Affine& toTarget, Visit visit) const {
    if (!_data) {
        return;
    }
    const Pose& pose = CurrentPose();
    _bonesToTarget.resize(pose.bones.size());
    for (std::size_t i = 0; i < pose.bones.size(); ++i) {
        const std::optional<std::size_t> parent = _data->bones[i].parent;
        // Relies on parents standing before their children in the data, as the parent's placement
        // must already be from this pass.
        _bonesToTarget[i] = (parent ? _bonesToTarget[*parent] : toTarget) * pose.bones[i].ToParent();
    }
    const SkeletonData::Skin& pictures = _data->skins.at(_skin);
    for (std::size_t i = 0; i < pose.slots.size(); ++i) {
        const SkeletonData::Slot& slot = _data->slots[i];
        const SkeletonData::Picture& picture = pictures[pose.slots[i].attachment];
        const Affine placement = _bonesToTarget[slot.bone] * picture.toBone;
        // A bone scaled to 0 along an axis flattens its picture to nothing, which is then neither
        // drawn nor counted in the bounds.
        if (picture.sprite && placement.Determinant() != 0) {
            visit(*picture.sprite, placement, pose.slots[i].color, slot.additive);
        }
    }
}

Rect Skeleton::PoseBounds() const {
    // Starts from the first picture rather than an empty rectangle, which would draw the origin
    // in: one picture from (5, 5) to (7, 8) gives just that. With no picture the result is an
    // empty Rect.
    std::optional<Rect> bounds;
    ForEachPicture({}, [&](const Sprite& sprite, const Affine& placement, Color /*color*/, bool /*additive*/) {
        const Rect around = placement.Bounds(sprite.bounds());
        bounds = bounds.value_or(around).Including(around.min).Including(around.max);
    });
    return bounds.value_or(Rect{});
}

void Skeleton::DescribeSkeleton(Fields& fields) {
    fields("skeleton", _data);
    fields("skin", _skin);
    fields("animation", _animation);
    fields("loop", _loop);
    fields("timeScale", timeScale);
    fields.Check(!_data || _data->skins.contains(_skin), "the skeleton has no such skin");
    fields.Check(_animation.empty() || FindAnimation(_animation) != nullptr, "the skeleton has no such animation");
}

void Skeleton::PlayAuthored() {
    // Once a track has been used or cleared, or the data set from code, the authored animation no
    // longer starts by itself.
    if (!_directed && !_animation.empty()) {
        Play(_animation, _loop);
    }
}

void Skeleton::DrawPose(DrawList& list, const Affine& toTarget, Color tint) const {
    // Skips working out the pose for what would not be seen.
    if (tint.a <= 0) {
        return;
    }
    ForEachPicture(toTarget, [&](const Sprite& sprite, const Affine& placement, Color color, bool additive) {
        list.AddSprite(sprite, placement, tint * color, additive);
    });
}

std::shared_ptr<Playback> Skeleton::NewPlayback(std::string_view name, bool loop) const {
    const SkeletonClip* clip = FindAnimation(name);
    if (clip == nullptr) {
        WarnOfMissing(_data, "animation", name);
        return nullptr;
    }
    // The clip pointer shares ownership of the whole skeleton data. The mix time is fixed here, so
    // a later change of mixSeconds only affects playbacks made after it.
    return std::make_shared<Playback>(AssetRef<SkeletonClip>(_data, clip), loop,
                                      mixSeconds.value_or(_data->defaultMix));
}

// Makes the tracks up to the index: asking for 3 when there is one adds 1 to 3. Growing may move
// them, so a returned reference holds only until the next call.
Track& Skeleton::TrackAt(std::size_t index) {
    _directed = true;
    _tracks.resize(std::max(_tracks.size(), index + 1));
    return _tracks[index];
}

}  // namespace engine
