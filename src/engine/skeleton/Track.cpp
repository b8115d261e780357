/*
 * Runs one track's playbacks: `Play` and `Queue` fill two lists, `Advance` moves time on and
 * starts the next, and `Apply` mixes what plays into a pose. The last of `_playing` is the current
 * one and stays there after it completes. Nothing waits while `_playing` is empty.
 */
#include "engine/skeleton/Track.h"

namespace engine {

void Track::Play(std::shared_ptr<Playback> playback) {
    _waiting.clear();
    if (current() != nullptr && current()->_age == 0) {
        _playing.pop_back();  // It never got to play, so there is nothing to fade from.
    }
    _playing.push_back(std::move(playback));
    DropCovered();
}

void Track::Queue(std::shared_ptr<Playback> playback) {
    (_playing.empty() ? _playing : _waiting).push_back(std::move(playback));
}

std::shared_ptr<Playback> Track::Advance(double seconds) {
    if (_playing.empty()) {
        return nullptr;
    }
    // It finished in an earlier step, so one queued since then starts now, without a head start.
    if (current()->_finished) {
        StartNext(0);
    }
    std::optional<double> pastEnd;
    for (const auto& playback : _playing) {
        pastEnd = playback->Advance(seconds);  // Only the last, the current one, counts.
    }
    std::shared_ptr<Playback> completed;
    if (pastEnd) {
        // Taken before `StartNext`, which may put another playback last.
        completed = _playing.back();
        StartNext(*pastEnd);
    }
    DropCovered();
    return completed;
}

void Track::Apply(const SkeletonData& data, Pose& pose) const {
    if (_playing.empty()) {
        return;
    }
    if (_playing.size() > 1) {
        _below = pose;
    }
    pose.Apply(data, *_playing[0]->_clip, _playing[0]->ClipTime());
    for (std::size_t i = 1; i < _playing.size(); ++i) {
        // Each clip starts from the pose below this track, not from the mix so far.
        _incoming = _below;
        _incoming.Apply(data, *_playing[i]->_clip, _playing[i]->ClipTime());
        pose.BlendTowards(_incoming, _playing[i]->Weight());
    }
}

void Track::StartNext(double headStart) {
    if (_waiting.empty()) {
        return;
    }
    _playing.push_back(std::move(_waiting.front()));
    _waiting.erase(_waiting.begin());
    current()->time += headStart;
    current()->_age += headStart;
}

void Track::DropCovered() {
    const auto covers = [](const auto& playback) { return playback->Weight() == 1; };
    const auto cover = std::find_if(_playing.rbegin(), _playing.rend(), covers);
    if (cover != _playing.rend()) {
        // `base()` lies one past the cover, so `prev` keeps the cover itself: weights 1, 1, 0.4
        // lose only the first.
        _playing.erase(_playing.begin(), std::prev(cover.base()));
    }
}

}  // namespace engine
