/*
 * Runs the audio manager against an output that records sounds, and checks which clips play, how
 * loud, and when. The constructor builds the audio object alone; tests that need levels or
 * settings then call StartAt, after which level moves and settings reach the audio through the
 * managers. Time has to be stepped for the fades to move, so most checks follow a Wait.
 */
#include "core/ManagersTest.h"
#include "core/audio/AudioManager.h"
#include "platform/device/DesktopDevice.h"
#include "support/RecordingAudio.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Levels 2 and 3 play "blip" on both sources, level 4 "hum" alone; the default is "hum" with "blip".
class AudioManagerTest : public ManagersTest {
protected:
    // The ranges are written out of order, and the one for 4 has no clips, so that sorting and the
    // fallback to the default music can both be tested.
    AudioManagerTest() {
        Make(R"({"components": [{"type": "AudioManager",
                "bgmSource1": "@One", "bgmSource2": "@Two", "sfxSource": "@Effects", "vfxEndSource": "@End",
                "bgmClip1": "hum.abc", "bgmClip2": "blip.abc",
                "bgmRanges": [{"fromLevel": 3, "toLevel": 3, "clips": ["hum.abc"]}, {"fromLevel": 4, "toLevel": 4},
                              {"fromLevel": 1, "toLevel": 2, "clips": ["blip.abc", "blip.abc"]}],
                "tapWord": "blip.abc", "winClip": "hum.abc", "woodTapClip": "hum.abc", "VFXEndFlowerSound": "hum.abc"}],
            "children": [{"name": "One", "components": [{"type": "AudioSource"}]},
                         {"name": "Two", "components": [{"type": "AudioSource"}]},
                         {"name": "Effects", "components": [{"type": "AudioSource"}]},
                         {"name": "End", "components": [{"type": "AudioSource"}]}]})");
    }

    static AudioManager& Audio() { return *AudioManager::Instance(); }

    /// The music that is sounding, as "name volume".
    [[nodiscard]] std::vector<std::string> Music() const {
        std::vector<std::string> music;
        for (const auto& sound : output.played) {
            // Looping sounds count as music, which leaves the effects out. Sounds that ended stay
            // in `played`, so its size tells how many were ever started.
            if (sound.loop && !sound.ended) {
                music.push_back(fmt::format("{} {:.2f}", sound.name, sound.volume));
            }
        }
        return music;
    }

    // As a member initializer this runs before the constructor's body, so the recorder is in place
    // when the AudioManager is made.
    test::RecordingAudio& output = world->Provide<engine::AudioOutput>(std::make_shared<test::RecordingAudio>());
};

TEST_F(AudioManagerTest, RangesAreSortedAndWrap) {
    // Sorted, the ranges are 1-2, 3 and 4, with indices 0, 1 and 2. Past 4 the levels start again
    // at 1: 5 counts as 1 and gives range 0, and 11 counts as 3 and gives range 1. Level 0 lies
    // before them all and gives -1.
    for (const auto& [level, range] : {std::pair{0, -1}, {1, 0}, {3, 1}, {4, 2}, {5, 0}, {11, 1}}) {
        EXPECT_EQ(Audio().GetRangeIndexForLevel(level), range) << level;
    }
    EXPECT_EQ(Audio().GetClipsForRange(2), Audio().GetClipsForRange(AudioManager::NoRange));
}

TEST_F(AudioManagerTest, MusicFadesInAndChangesOnlyWithTheRange) {
    StartAt(1);
    Wait(0.6);
    // Full music volume is 0.5, so 0.25 catches the fade halfway.
    EXPECT_NEAR(output.played.at(0).volume, 0.25, 0.02);
    Levels().GoToLevelNoLoading(2);
    Wait(4);
    EXPECT_THAT(Music(), ElementsAre("blip 0.50", "blip 0.50"));
    // Indices 1 and 2 share a range. Still two sounds in the record means that the move between
    // them did not restart the music.
    EXPECT_EQ(output.played.size(), 2);

    Levels().GoToLevelNoLoading(3);
    Wait(3);
    EXPECT_THAT(Music(), ElementsAre("hum 0.50"));
}

TEST_F(AudioManagerTest, TheDefaultMusicFillsALongSilence) {
    // No level manager exists here, so no level ever asks for music. Nothing sounds at 2.9
    // seconds, and by 4.9 the default pair is at full volume.
    Wait(2.9);
    EXPECT_THAT(Music(), IsEmpty());
    Wait(2);
    EXPECT_THAT(Music(), ElementsAre("hum 0.50", "blip 0.50"));
}

TEST_F(AudioManagerTest, MusicTurnedOffStaysOffAndComesBackInTheLevelsRange) {
    StartAt(3);
    Levels().GoToLevelNoLoading(1);
    Wait(0.2);
    Game().SetMusic(false);  // The new range was about to start.
    Wait(3);
    EXPECT_THAT(Music(), IsEmpty());

    // A level change while music is off must stay silent, yet be remembered: turning it on plays
    // "hum" of index 3, not "blip" of index 1.
    Levels().GoToLevelNoLoading(3);
    Wait(1);
    EXPECT_THAT(Music(), IsEmpty());
    Game().SetMusic(true);
    Wait(2);
    EXPECT_THAT(Music(), ElementsAre("hum 0.50"));
}

TEST_F(AudioManagerTest, EffectsFollowTheSoundSetting) {
    // With music off, the record holds effects alone and can be compared as a whole.
    engine::Prefs().SetInt("Music", 0);
    StartAt(2);
    for (const bool on : {true, false}) {
        Game().SetSound(on);
        Audio().PlayCodeButtonSound(nullptr);
        Audio().PlayPieceTapSound(PieceTapSound::None, Audio().GetClipsForRange(0)[0]);
        Audio().PlayPieceTapSound(PieceTapSound::WoodTap, nullptr);
        Game().ChangeState(GameState::Playing);
        Game().ChangeState(GameState::Win);
        Audio().PlayVFXEnd();
        Step();
    }
    std::vector<std::string> names;
    for (const auto& sound : output.played) {
        names.push_back(sound.name);
        EXPECT_EQ(sound.volume, 0) << "what was playing is muted";
    }
    // These four come from the pass with sound on, where the first two calls leave a single "blip"
    // between them. The second pass adds nothing.
    EXPECT_THAT(names, ElementsAre("blip", "hum", "hum", "hum"));
    Audio().StopVFXEnd();
    EXPECT_TRUE(output.played.back().ended);
}

TEST_F(AudioManagerTest, KeysAndChecksVibrateWhileThatIsOn) {
    std::vector<int> vibrations;
    auto& device = world->Provide<platform::Device>(std::make_shared<platform::DesktopDevice>());
    device.OnVibration.Subscribe(Audio(), [&](int milliseconds) { vibrations.push_back(milliseconds); });
    StartAt(2);
    for (const bool on : {true, false}) {
        Game().SetVibration(on);
        GameEventBus::FireCodeButtonPressed(nullptr);
        GameEventBus::FireCodeValidated(false);
    }
    // A key gives 50 milliseconds and a failed check 150, both from the first pass; with vibration
    // off neither is sent.
    EXPECT_THAT(vibrations, ElementsAre(50, 150));
}

TEST_F(AudioManagerTest, AButtonTappedTwiceShakesBackToItsPlace) {
    engine::Transform& button = engine::CreateObject("Button").transform();
    // The second tap lands while the first shake still has the button displaced. If that shake
    // took the displaced position as its resting place, the button would not end at zero.
    for (int tap = 0; tap < 2; ++tap) {
        Audio().PlayTapButtonUI(&button);
        Step(3);
        EXPECT_NE(button.position(), Vec3(0));
    }
    Wait(0.3);
    EXPECT_EQ(button.position(), Vec3(0));
}

}  // namespace
}  // namespace game
