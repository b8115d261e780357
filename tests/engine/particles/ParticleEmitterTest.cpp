/*
 * Checks how many particles an emitter releases, how they move, and when an effect counts as
 * playing or alive. Emitter() builds an object from JSON fields, the world is stepped, and the
 * tests then read the particles or the state. Fields left out take their defaults, and several
 * expected numbers rest on those, such as an emission that lasts one second.
 */
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/WorldParticles.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class ParticleEmitterTest : public test::WorldTest {
protected:
    // Doubled braces come out of the format as single ones. The fields go in as they are, so they
    // have to be valid JSON members separated by commas.
    ParticleEmitter& Emitter(std::string_view fields, Object* parent = nullptr) {
        const std::string json =
            fmt::format(R"({{"name": "Effect", "components": [{{"type": "ParticleEmitter", {}}}]}})", fields);
        return *Make(json, parent).GetComponent<ParticleEmitter>();
    }
};

TEST_F(ParticleEmitterTest, EmitsTheSameNumberAtAnyFrameRate) {
    // Counts after two seconds. Rate 10 gives 10 because emission stops after one second by
    // default. The loop of 0.11 starts at 0, 0.11 and so on up to 1.98, which is 19 rounds of 2.
    // At 4 frames a second one step spans more than two such rounds and must release the bursts of
    // them all.
    const std::vector<std::pair<std::string, std::size_t>> cases = {
        {R"("rate": 10)", 10},
        {R"("bursts": [{"count": 3}, {"time": 0.99, "count": 4}])", 7},
        {R"("loop": true, "duration": 0.11, "bursts": [{"count": 2}])", 38},
        {R"("rate": 1e30, "maxParticles": 25)", 25},
        {R"("rate": 10, "playOnCreation": false)", 0},
    };
    for (const int framesASecond : {4, 60}) {
        for (const auto& [fields, count] : cases) {
            // A lifetime of 9 outlasts the two seconds, so no particle dies before it is counted.
            const ParticleEmitter& emitter = Emitter(fields + R"(, "lifetime": 9)");
            for (int frame = 0; frame < 2 * framesASecond; ++frame) {
                world->Step(1.0 / framesASecond);
            }
            EXPECT_EQ(emitter.particles().size(), count) << fields << " at " << framesASecond;
        }
    }
}

TEST_F(ParticleEmitterTest, ParticlesFallAndSlowDown) {
    const std::string shot = R"("bursts": [{"count": 1}], "lifetime": 9, "direction": 0, "speed": 4, )";
    const ParticleEmitter& falling = Emitter(shot + R"("gravity": [0, -10])");
    const ParticleEmitter& slowing = Emitter(shot + R"("drag": 2)");
    Step(61);
    // After one second at speed 4 to the right, gravity has pulled it down by 10 / 2 = 5.
    EXPECT_LT(Distance2D(falling.particles()[0].position, {4, -5}), 0.01);
    // Drag lets the speed decay exponentially, so the distance is 4 / 2 * (1 - e^-2), about 1.73
    // instead of 4.
    EXPECT_NEAR(slowing.particles()[0].position.x, 2 * (1 - std::exp(-2)), 0.01);
}

TEST_F(ParticleEmitterTest, OnlyLocalParticlesFollowTheirEmitter) {
    for (const auto& [space, x] : {std::pair{"Local", 7.0F}, std::pair{"World", 2.0F}}) {
        ParticleEmitter& emitter = Emitter(
            fmt::format(R"("bursts": [{{"count": 1}}], "speed": 0, "sprite": "red.svg", "space": "{}")", space));
        emitter.transform().SetPosition(Vec2{2, 0});
        // The particle is released here, at x = 2. After the emitter moves on, a local one is
        // found at 7 and one in world space still at 2.
        Step();
        emitter.transform().SetPosition(Vec2{7, 0});
        const Rect bounds = emitter.object().AddComponent<WorldParticles>().bounds();
        // The bounds reach 0.25, half the particle's width, to the left of its centre.
        EXPECT_FLOAT_EQ(bounds.min.x, x - 0.25F) << space;
    }
}

TEST_F(ParticleEmitterTest, AStoppedEffectLivesOnAndCanBePlayedAgain) {
    ParticleEmitter& scrub = Emitter(R"("loop": true, "rate": 30)");
    Wait(0.5);
    scrub.Stop();
    EXPECT_FALSE(scrub.IsPlaying());
    EXPECT_TRUE(scrub.IsAlive());
    scrub.Play();
    Wait(0.2);
    // Playing again keeps the old particles: 30 a second give 15 in the first 0.5 seconds and 6 in
    // the next 0.2.
    EXPECT_EQ(scrub.particles().size(), 21U);
    scrub.Stop();
    Wait(1.1);
    EXPECT_FALSE(scrub.IsAlive());
}

TEST_F(ParticleEmitterTest, ALayeredEffectActsAsOne) {
    const std::string burst = R"("playOnCreation": false, "duration": 0.1, "bursts": [{"count": 2}], "lifetime": )";
    ParticleEmitter& root = Emitter(burst + "0.2");
    // The layer hangs below a plain object without an emitter, so the root has to look deeper than
    // its direct children.
    const ParticleEmitter& layer = Emitter(burst + "1", &CreateObject("Between", &root.object()));
    root.Play();
    Wait(0.5);
    EXPECT_TRUE(root.particles().empty());
    // The root's own particles lived 0.2 seconds, but those of the layer live for 1, and they keep
    // the whole effect playing.
    EXPECT_TRUE(root.IsPlaying());
    Wait(0.6);
    EXPECT_FALSE(root.IsPlaying());
    EXPECT_FALSE(root.IsAlive());

    root.Play();
    Step();
    EXPECT_EQ(layer.particles().size(), 2U);
    root.Stop();
    root.Clear();
    EXPECT_FALSE(root.IsAlive());

    root.Play();
    Step();
    // Switching the object off drops its particles, and switching it on does not start the effect
    // again by itself.
    root.object().SetActive(false);
    root.object().SetActive(true);
    EXPECT_FALSE(root.IsAlive());
}

TEST_F(ParticleEmitterTest, SenselessSettingsAreRefused) {
    // The speed range runs backwards, and the burst at time 1 falls on the end of the default
    // duration, where the one at 0.99 above is still accepted.
    for (const char* fields : {R"("duration": 0)", R"("lifetime": 0)", R"("speed": [2, 1])", R"("size": [1])",
                               R"("colors": [])", R"("maxParticles": -1)", R"("bursts": [{"time": 1, "count": 1}])"}) {
        EXPECT_THROW(Emitter(fields), ContentError) << fields;
    }
}

}  // namespace
}  // namespace engine
