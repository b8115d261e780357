#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/data/PieceTapSound.h"
#include "core/events/Singleton.h"
#include "core/state/GameState.h"
#include "engine/audio/AudioSource.h"

namespace game {

/// The music of the levels whose 0-based index lies in a range: a clip for each of the two music sources.
struct BGMRangeConfig {
    int fromLevel = 1;
    int toLevel = 10;
    std::vector<engine::AudioClipRef> clips;

    void Describe(engine::Fields& fields);
};

/// Owns the game's music, sound effects and vibration. It answers level loads, wins, key presses and code checks by
/// itself. Whether each of the three is on is the `GameManager`'s to say.
class AudioManager : public Singleton<AudioManager> {
public:
    static constexpr std::string_view FullName = "PuzzleGame.Core.AudioManager";

    /// The range index of the default music.
    static constexpr int NoRange = -1;

    void Describe(engine::Fields& fields) override;

    /// Starts the music of the current range from its beginning.
    void PlayBGM();
    void SwitchBGMToRange(int rangeIndex);
    void SetMusicEnabled(bool on);
    void StopAllBGM();

    // One source at a time; the two `Play`s start its default clip.
    void PlayBGM1() { StartMusic(_music[0], _bgmClip1); }
    void PlayBGM2() { StartMusic(_music[1], _bgmClip2); }
    void StopBGM1() { StopMusic(_music[0]); }
    void StopBGM2() { StopMusic(_music[1]); }
    void SetBGM1Volume(float volume, float fadeDuration) { FadeMusic(_music[0], volume, fadeDuration); }
    void SetBGM2Volume(float volume, float fadeDuration) { FadeMusic(_music[1], volume, fadeDuration); }

    [[nodiscard]] int GetRangeIndexForLevel(int n) const;
    [[nodiscard]] std::vector<engine::AudioClipRef> GetClipsForRange(int rangeIndex) const;

    /// Plays the clip once, if there is one and sound is on.
    void PlaySFX(const engine::AudioClipRef& clip);
    void PlayCodeButtonSound(const engine::AudioClipRef& clip) { PlaySFX(clip ? clip : _tapWord); }

    /// The sound, a light vibration and a shake of `button`, which may be null.
    void PlayTapButtonUI(engine::Transform* button);
    void PlayPieceTapSound(PieceTapSound type, const engine::AudioClipRef& customClip);
    void PlayFlowerBloom() { PlaySFX(_flowerBloomClip); }
    void PlayPick() { PlaySFX(_pick); }
    void ShakeLight(engine::Transform* target) const;
    void SetSFXEnabled(bool on);

    // The end-of-flower sound has a source of its own, so that it can be cut short.
    void PlayVFXEnd();
    void StopVFXEnd();

    static void VibrateSoft() { Vibrate(30); }
    static void VibrateLight() { Vibrate(50); }
    static void VibrateMedium() { Vibrate(100); }
    static void VibrateHeavy() { Vibrate(150); }

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    struct MusicChannel {
        Ref<engine::AudioSource> source;
        engine::RoutineHandle fade;
    };

    static void Vibrate(int milliseconds);

    void ApplySettings();
    void HandleGameStateChanged(GameState state);
    void HandleLevelLoaded();
    Routine PlayDefaultMusicIfSilent();

    /// Starts the range's first clip after `lead`, if there is one, and its second `gap` later.
    Routine StartRange(int rangeIndex, std::optional<engine::Wait> lead, engine::Wait gap);
    void StartMusic(MusicChannel& channel, const engine::AudioClipRef& clip);
    void StopMusic(MusicChannel& channel);
    void FadeMusic(MusicChannel& channel, float volume, float seconds, bool thenStop = false);

    std::array<MusicChannel, 2> _music;
    Ref<engine::AudioSource> _sfxSource;
    Ref<engine::AudioSource> _vfxEndSource;
    engine::AudioClipRef _bgmClip1;
    engine::AudioClipRef _bgmClip2;
    std::vector<BGMRangeConfig> _bgmRanges;
    bool _loopRanges = true;

    engine::AudioClipRef _tapButtonUI;
    engine::AudioClipRef _tapWord;
    engine::AudioClipRef _pick;
    engine::AudioClipRef _winClip;
    engine::AudioClipRef _loseClip;  ///< Nothing plays it: a level cannot be lost.
    engine::AudioClipRef _flowerBloomClip;
    engine::AudioClipRef _vfxEndFlowerSound;
    engine::AudioClipRef _woodTapClip;
    engine::AudioClipRef _paperTapClip;
    engine::AudioClipRef _tapItemClip;

    float _bgmVolume = 0.5F;
    float _sfxVolume = 1;
    float _fadeInDuration = 1.5F;
    float _fadeOutDuration = 0.8F;
    float _shakeStrength = 4;
    float _shakeDuration = 0.25F;
    int _shakeVibrato = 12;

    engine::RoutineHandle _rangeStart;  ///< Music that is yet to start.
    int _currentRangeIndex = NoRange;
    bool _bgmStarted = false;
};

}  // namespace game
