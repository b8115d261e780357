/*
 * Checks sound from the encoded clip to the device: ClipStream's samples, the way an AudioSource
 * starts, pauses and ends its voices, and the mixer behind AudioOutput. Tests of voices call
 * Record() before playing, which puts a recording output into the world, and then watch its
 * entries change as the world steps. The timing test leaves that output out, so the length of the
 * clip alone decides when a sound is over. The mixer test picks SDL drivers through environment
 * variables and searches the raw file that one of them writes.
 */
#include <cstdlib>
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipStream.h"
#include "engine/audio/MixerOutput.h"
#include "support/RecordingAudio.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class AudioTest : public test::WorldTest {
protected:
    // Call this before playing. The list belongs to the output that the world now holds; it gains
    // an entry for each voice, in the order in which they start.
    std::vector<test::RecordingAudio::Played>& Record() {
        return world->Provide<AudioOutput>(std::make_shared<test::RecordingAudio>()).played;
    }

    AudioSource& source = *Make(R"({"name": "Speaker", "components": [{"type": "AudioSource", "clip": "hum.abc"}]})")
                               .GetComponent<AudioSource>();
    // Taken from the source, so it has to be declared after it: members are initialised in the
    // order of their declaration.
    AudioClipRef hum = source.clip;
    AudioClipRef blip = world->assets().Load<AudioClip>("blip.abc");
};

TEST_F(AudioTest, AClipKnowsItsLengthAndABrokenOneIsNamed) {
    EXPECT_EQ(hum->name(), "hum");
    EXPECT_FLOAT_EQ(hum->length(), 1);
    const std::string_view whole = hum->ogg();
    // Nothing at all, a cut inside the first bytes, and a clip that lacks just its last byte. The
    // last one shows that a cut is noticed up to the very end.
    for (const std::string_view broken : {whole.substr(0, 0), whole.substr(0, 9), whole.substr(0, whole.size() - 1)}) {
        EXPECT_THAT([&] { AudioClip("a/b.abc", std::string(broken)); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr("a/b.abc")));
    }
}

TEST_F(AudioTest, ALoopJoinsToTheSample) {
    for (const AudioClipRef& clip : {hum, blip}) {
        std::vector<std::int16_t> once(200'000);
        // The buffer is larger than the clip, and Read() returns how many values it filled, so
        // this trims it to one whole pass.
        once.resize(ClipStream(clip, false).Read(once));
        ASSERT_EQ(once.size(), RoundToInt(clip->length() * AudioClip::SampleRate) * ClipStream::Channels);
        // A silent clip would match itself at any offset, so the comparison below needs something
        // audible.
        ASSERT_GT(std::ranges::max(once), 1000);

        ClipStream stream(clip, true);
        std::vector<std::int16_t> buffer(2048);
        // The position runs on across buffers, so the join falls inside one. With a pass of 5000
        // values, the third buffer holds 4096 to 6143, and its value 904 has to be the clip's
        // first again.
        for (std::size_t at = 0; at < 3 * once.size();) {
            ASSERT_EQ(stream.Read(buffer), buffer.size());
            for (const std::int16_t sample : buffer) {
                ASSERT_EQ(sample, once[at++ % once.size()]) << at;
            }
        }
    }
}

TEST_F(AudioTest, AClipReadAsItPlaysSoundsTheSameAndSilentOnceItsFileHasGone) {
    // A copy, because the test removes the file later and the baked one must stay.
    const std::filesystem::path file = content.path() / "hum-copy.ogg";
    std::filesystem::copy_file(world->assets().BakedFile("hum.abc", ".ogg"), file);
    const AudioClipRef streamed = AudioClip::ReadAsItPlays("hum.abc", file);
    EXPECT_TRUE(streamed->ogg().empty());
    EXPECT_FLOAT_EQ(streamed->length(), hum->length());

    std::vector<std::int16_t> fromMemory(200'000);
    std::vector<std::int16_t> fromFile(200'000);
    fromMemory.resize(ClipStream(hum, false).Read(fromMemory));
    fromFile.resize(ClipStream(streamed, false).Read(fromFile));
    EXPECT_EQ(fromFile, fromMemory);
    // Three full passes and 18 values of a fourth, so reading stops just after a join.
    std::vector<std::int16_t> loopedFromMemory(3 * fromMemory.size() + 18);
    std::vector<std::int16_t> loopedFromFile(loopedFromMemory.size());
    ASSERT_EQ(ClipStream(streamed, true).Read(loopedFromFile), loopedFromFile.size());
    ASSERT_EQ(ClipStream(hum, true).Read(loopedFromMemory), loopedFromMemory.size());
    EXPECT_EQ(loopedFromFile, loopedFromMemory);

    std::filesystem::remove(file);
    std::vector<std::int16_t> silence(2048);
    // Even a looping stream gives 0 values when it is opened after the file has gone; it neither
    // throws nor tries for ever.
    EXPECT_EQ(ClipStream(streamed, true).Read(silence), 0U);
}

TEST_F(AudioTest, WithoutADevicePlayingFollowsRealTimeLessThePauses) {
    // Scaled time stands still, yet the sound advances. The delay of 0.5 and the clip's 1 second
    // end it after 1.5 seconds that count: 1 passes before the pause, neither wait of 5 adds to
    // it, 0.45 gives 1.45 and 0.1 more gives 1.55.
    Time().timeScale = 0;
    source.PlayDelayed(0.5F);
    Wait(1);
    source.Pause();
    Wait(5);
    EXPECT_FALSE(source.isPlaying());
    source.Resume();
    world->SetPaused(true);
    Wait(5);
    world->SetPaused(false);
    Wait(0.45);
    EXPECT_TRUE(source.isPlaying());
    Wait(0.1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, VoicesFollowTheSourceAndTheApp) {
    const auto& played = Record();
    source.loop = true;
    source.volume = 0.5F;
    source.PlayDelayed(0.1F);
    EXPECT_TRUE(played.empty());
    Wait(3);
    source.PlayOneShot(blip, 0.5F);
    // A null clip starts no voice, so the count below stays at two.
    source.PlayOneShot(nullptr);
    ASSERT_EQ(played.size(), 2);
    EXPECT_TRUE(played[0].loop);
    EXPECT_FALSE(played[1].loop);
    // The source's volume times that of the shot: 0.5 * 0.5.
    EXPECT_EQ(played[1].volume, 0.25F);

    source.mute = true;
    Step();
    EXPECT_EQ(played[0].volume + played[1].volume, 0);

    world->SetPaused(true);
    EXPECT_TRUE(played[0].paused && played[1].paused);
    world->SetPaused(false);
    EXPECT_FALSE(played[0].paused || played[1].paused);

    // Playing again replaces the looping voice, which becomes the third entry, and leaves the
    // one-shot sounding.
    source.Play();
    EXPECT_TRUE(played[0].ended);
    EXPECT_FALSE(played[1].ended);

    source.object().SetActive(false);
    // Play() on an inactive object adds no voice. Both that were sounding ended when the object
    // was switched off.
    source.Play();
    ASSERT_EQ(played.size(), 3);
    EXPECT_TRUE(played[1].ended && played[2].ended);
}

TEST_F(AudioTest, ADeviceThatLagsIsNotCutShort) {
    auto& played = Record();
    source.PlayOneShot(hum);
    played.at(0).lagging = true;
    Wait(2);
    // By the clock the clip of one second is over, but its voice is kept until the device has
    // caught up.
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FALSE(played[0].ended);
    played[0].lagging = false;
    Step();
    EXPECT_TRUE(played[0].ended);
}

TEST_F(AudioTest, TheMixerPlaysManyVoicesToTheDeviceOrSaysThatThereIsNone) {
    setenv("SDL_AUDIODRIVER", "absent", 1);
    EXPECT_EQ(OpenMixerOutput(), nullptr);
    EXPECT_EQ(log.Count("No sound device"), 1);

    const std::filesystem::path heard = data.path() / "heard.raw";
    // The disk driver writes the mix to a file instead of a device, and the short delay keeps it
    // from taking as long as the sound would.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    {
        // Declared before the voices, so it is destroyed after them. The end of the block closes
        // the file, which has to happen before it is searched.
        const std::shared_ptr<AudioOutput> output = OpenMixerOutput();
        ASSERT_NE(output, nullptr);
        std::vector<std::unique_ptr<Voice>> muted(20);
        // At volume 0 these add nothing to the mix, so the samples of the one audible voice must
        // come through unaltered among twenty others.
        std::ranges::generate(muted, [&] { return output->Play(hum, 0, true); });
        const std::unique_ptr<Voice> voice = output->Play(blip, 1, false);
        ASSERT_NE(voice, nullptr);
        while (voice->IsSounding()) {
            std::this_thread::yield();
        }
        EXPECT_TRUE(muted.front()->IsSounding());
    }
    std::vector<std::int16_t> start(2048);
    ClipStream(blip, false).Read(start);
    const std::string_view bytes(reinterpret_cast<const char*>(start.data()), std::span(start).size_bytes());
    // Searched for at any offset, since the mix may begin with silence.
    EXPECT_NE(ReadFile(heard, "heard").find(bytes), std::string::npos);
}

}  // namespace
}  // namespace engine
