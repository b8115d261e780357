/*
 * Plays the game's music on two sources and its effects on two more, and passes vibrations to the
 * device. After the first frame it is driven by game events. Music begins with the first level
 * load or after a three-second wait, whichever comes first, and later loads change it only when
 * the level falls in another range. Starts go through `StartRange`, which staggers the two clips,
 * and volume changes through `FadeMusic`, which keeps one fade per source. The `GameManager`
 * settings are asked again at each use.
 */
#include "core/audio/AudioManager.h"

#include <algorithm>

#include "core/events/GameEventBus.h"
#include "core/levels/LevelManager.h"
#include "core/state/GameManager.h"
#include "platform/device/Device.h"

namespace game {
namespace {

using engine::AudioClipRef;
using engine::AudioSource;

const auto registered = engine::ComponentType<AudioManager>("AudioManager");

constexpr float SecondSourceDelay = 0.1F;
constexpr float DefaultMusicDelay = 3;

/// Without a game manager every setting counts as on.
bool IsOn(bool (GameManager::*setting)() const) {
    const GameManager* game = GameManager::Registered();
    return game == nullptr || (game->*setting)();
}

// Moves the volume in a straight line from where it stands when the routine first runs. From 0 to
// 0.5 over 1.5 seconds, it is at 0.25 after 0.75 seconds. With zero seconds the loop is skipped,
// so nothing is divided by zero and the target is set at once.
Routine FadeSource(Ref<AudioSource> source, float target, float seconds, bool thenStop) {
    const float start = source->volume;
    for (float elapsed = Time().deltaTime(); elapsed < seconds; elapsed += Time().deltaTime()) {
        source->volume = std::lerp(start, target, elapsed / seconds);
        co_await engine::NextFrame();
    }
    // The loop ends short of the target, so the exact value is set here.
    source->volume = target;
    if (thenStop) {
        source->Stop();
    }
}

}  // namespace

void BGMRangeConfig::Describe(engine::Fields& fields) {
    fields("fromLevel", fromLevel);
    fields("toLevel", toLevel);
    fields("clips", clips);
}

void AudioManager::Describe(engine::Fields& fields) {
    fields("bgmSource1", _music[0].source);
    fields("bgmSource2", _music[1].source);
    fields("sfxSource", _sfxSource);
    fields("vfxEndSource", _vfxEndSource);
    fields("bgmClip1", _bgmClip1);
    fields("bgmClip2", _bgmClip2);
    fields("bgmRanges", _bgmRanges);
    fields("loopRanges", _loopRanges);
    fields("tapButtonUI", _tapButtonUI);
    fields("tapWord", _tapWord);
    fields("pick", _pick);
    fields("winClip", _winClip);
    fields("loseClip", _loseClip);
    fields("flowerBloomClip", _flowerBloomClip);
    fields("VFXEndFlowerSound", _vfxEndFlowerSound);
    fields("woodTapClip", _woodTapClip);
    fields("paperTapClip", _paperTapClip);
    fields("tapItemClip", _tapItemClip);
    fields("bgmVolume", _bgmVolume);
    fields("sfxVolume", _sfxVolume);
    fields("fadeInDuration", _fadeInDuration);
    fields("fadeOutDuration", _fadeOutDuration);
    fields("shakeStrength", _shakeStrength);
    fields("shakeDuration", _shakeDuration);
    fields("shakeVibrato", _shakeVibrato);
}

void AudioManager::OnCreated() {
    Singleton::OnCreated();
    // `GetRangeIndexForLevel` takes the first and last level from the two ends of this list, so it
    // must be in order. Range indices refer to the sorted list, and ranges with the same
    // `fromLevel` keep their given order.
    std::ranges::stable_sort(_bgmRanges, {}, &BGMRangeConfig::fromLevel);
}

void AudioManager::OnFirstFrame() {
    GameEventBus::OnGameStateChanged().Subscribe(*this, &AudioManager::HandleGameStateChanged);
    GameEventBus::OnCodeButtonPressed().Subscribe(*this, [](CodeButton*) { VibrateLight(); });
    GameEventBus::OnCodeValidated().Subscribe(*this, [](bool) { VibrateHeavy(); });
    GameEventBus::OnPuzzleVisualCompleted().Subscribe(*this, &AudioManager::PlayPick);
    GameEventBus::OnLevelLoaded().Subscribe(*this, [this](const LevelRef&) { HandleLevelLoaded(); });
    ApplySettings();
    StartRoutine(PlayDefaultMusicIfSilent());
}

void AudioManager::ApplySettings() {
    SetSFXEnabled(IsOn(&GameManager::SoundEnabled));
    for (const MusicChannel& channel : _music) {
        // Only silences music that is switched off; starting it is left to the level load and the
        // timer.
        if (channel.source && !IsOn(&GameManager::MusicEnabled)) {
            channel.source->Stop();
        }
    }
}

void AudioManager::HandleGameStateChanged(GameState state) {
    if (state == GameState::Win) {
        PlaySFX(_winClip);
    }
}

void AudioManager::HandleLevelLoaded() {
    const LevelManager* levels = LevelManager::Instance();
    const int rangeIndex = GetRangeIndexForLevel(levels != nullptr ? levels->CurrentLevelIndex() : 0);
    // Both exchanges run before any branch, so the range is remembered even while music is off,
    // and a later `PlayBGM` starts the right one.
    const bool wasStarted = std::exchange(_bgmStarted, true);
    const bool changesRange = std::exchange(_currentRangeIndex, rangeIndex) != rangeIndex;
    if (!wasStarted) {
        PlayBGM();
    } else if (changesRange && IsOn(&GameManager::MusicEnabled)) {
        SwitchBGMToRange(rangeIndex);
    }
}

Routine AudioManager::PlayDefaultMusicIfSilent() {
    co_await engine::Seconds(DefaultMusicDelay);
    // The exchange claims the first start. If a level load has already claimed it, the timer does
    // nothing.
    if (!std::exchange(_bgmStarted, true)) {
        PlayBGM();
    }
}

int AudioManager::GetRangeIndexForLevel(int n) const {
    if (_bgmRanges.empty()) {
        return NoRange;
    }
    const int first = _bgmRanges.front().fromLevel;
    const int last = _bgmRanges.back().toLevel;
    // Levels past the last range wrap round to the first. With ranges 1 to 10 and 11 to 20, level
    // 23 becomes (23 - 1) % 20 + 1 = 3 and gets the first range. Levels before the first range are
    // not wrapped, and a level in a gap gets `NoRange`. The check `last >= first` keeps the
    // divisor positive.
    if (_loopRanges && n > last && last >= first) {
        n = (n - first) % (last - first + 1) + first;
    }
    const auto holds = [n](const BGMRangeConfig& range) { return range.fromLevel <= n && n <= range.toLevel; };
    const auto found = std::ranges::find_if(_bgmRanges, holds);
    return found != _bgmRanges.end() ? static_cast<int>(found - _bgmRanges.begin()) : NoRange;
}

std::vector<AudioClipRef> AudioManager::GetClipsForRange(int rangeIndex) const {
    if (rangeIndex >= 0 && rangeIndex < std::ssize(_bgmRanges) && !_bgmRanges[rangeIndex].clips.empty()) {
        return _bgmRanges[rangeIndex].clips;
    }
    // Reached for `NoRange`, for an index outside the list and for a range without clips.
    return {_bgmClip1, _bgmClip2};
}

void AudioManager::PlayBGM() {
    if (IsOn(&GameManager::MusicEnabled)) {
        // Drops a start that is still waiting, so that two of them cannot both set the sources.
        _rangeStart.Stop();
        _rangeStart =
            StartRoutine(StartRange(_currentRangeIndex, std::nullopt, engine::RealSeconds(SecondSourceDelay)));
    }
}

void AudioManager::SwitchBGMToRange(int rangeIndex) {
    StopAllBGM();
    // With a fade-out of 0.8 seconds, the new first clip takes over its source after 0.4 seconds,
    // and the second follows 0.1 seconds later.
    _rangeStart =
        StartRoutine(StartRange(rangeIndex, engine::Seconds(_fadeOutDuration / 2), engine::Seconds(SecondSourceDelay)));
}

void AudioManager::SetMusicEnabled(bool on) {
    if (on) {
        PlayBGM();
    } else {
        StopAllBGM();
    }
}

void AudioManager::StopAllBGM() {
    // Must be stopped as well, or a waiting start would bring music back after the fade-out.
    _rangeStart.Stop();
    StopBGM1();
    StopBGM2();
}

Routine AudioManager::StartRange(int rangeIndex, std::optional<engine::Wait> lead, engine::Wait gap) {
    std::vector<AudioClipRef> clips = GetClipsForRange(rangeIndex);
    // Makes the list exactly as long as the sources: surplus clips are dropped, and missing ones
    // become empty, which `StartMusic` skips.
    clips.resize(_music.size());
    if (lead) {
        co_await *lead;
    }
    StartMusic(_music[0], clips[0]);
    co_await gap;
    StartMusic(_music[1], clips[1]);
}

void AudioManager::StartMusic(MusicChannel& channel, const AudioClipRef& clip) {
    // Without a source or a clip the channel is left as it is, including any fade under way.
    if (!channel.source || !clip) {
        return;
    }
    channel.source->clip = clip;
    channel.source->loop = true;
    // Silent before `Play`, so that the fade-in, which starts from the current volume, rises from
    // zero.
    channel.source->volume = 0;
    channel.source->Play();
    FadeMusic(channel, _bgmVolume, _fadeInDuration);
}

void AudioManager::StopMusic(MusicChannel& channel) { FadeMusic(channel, 0, _fadeOutDuration, true); }

void AudioManager::FadeMusic(MusicChannel& channel, float volume, float seconds, bool thenStop) {
    if (channel.source) {
        // The old fade has to end first. A fade-out left running would pull down the volume of a
        // newly started clip and then stop it.
        channel.fade.Stop();
        channel.fade = StartRoutine(FadeSource(channel.source, volume, seconds, thenStop));
    }
}

void AudioManager::PlaySFX(const AudioClipRef& clip) {
    if (_sfxSource && IsOn(&GameManager::SoundEnabled)) {
        _sfxSource->PlayOneShot(clip, _sfxVolume);
    }
}

void AudioManager::PlayTapButtonUI(engine::Transform* button) {
    PlaySFX(_tapButtonUI);
    VibrateLight();
    ShakeLight(button);
}

void AudioManager::PlayPieceTapSound(PieceTapSound type, const AudioClipRef& customClip) {
    switch (type) {
        case PieceTapSound::TapItem: return PlaySFX(_tapItemClip);
        case PieceTapSound::WoodTap: return PlaySFX(_woodTapClip);
        case PieceTapSound::PaperTap: return PlaySFX(_paperTapClip);
        case PieceTapSound::Custom: return PlaySFX(customClip);
        case PieceTapSound::None: return;
    }
}

void AudioManager::ShakeLight(engine::Transform* target) const {
    if (target != nullptr) {
        // Ends what already moves the target, so that quick taps do not pile up shakes.
        tween::Kill(*target);
        tween::ShakePosition(*target, _shakeDuration, _shakeStrength, _shakeVibrato).Ease(Ease::OutQuad);
    }
}

void AudioManager::SetSFXEnabled(bool on) {
    for (const Ref<AudioSource>& source : {_sfxSource, _vfxEndSource}) {
        if (source) {
            // Muting also silences sounds that are already playing, which the check in `PlaySFX`
            // cannot do.
            source->mute = !on;
        }
    }
}

void AudioManager::PlayVFXEnd() {
    if (!_vfxEndFlowerSound || !_vfxEndSource || !IsOn(&GameManager::SoundEnabled)) {
        return;
    }
    // Starts the sound over if it is still playing. It is played as the source's own clip, not as
    // a one-shot.
    _vfxEndSource->Stop();
    _vfxEndSource->clip = _vfxEndFlowerSound;
    _vfxEndSource->volume = _sfxVolume;
    _vfxEndSource->loop = false;
    _vfxEndSource->Play();
}

void AudioManager::StopVFXEnd() {
    if (_vfxEndSource) {
        _vfxEndSource->Stop();
    }
}

void AudioManager::Vibrate(int milliseconds) {
    if (IsOn(&GameManager::VibrationEnabled)) {
        platform::Device::Current().Vibrate(milliseconds);
    }
}

}  // namespace game
