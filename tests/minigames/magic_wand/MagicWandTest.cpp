/*
 * Taps a wand in bursts and checks how it swings, which hand picture slides in and when the effect
 * comes and goes. Taps less than 0.5 seconds apart make one burst; when it closes, the wand swings
 * once per tap and then the hand comes up with the picture for that count. Most of this is over in
 * fractions of a second, so the fixture samples the scene frame by frame and boils it down to a
 * string of phases with a few totals. The last tests stop a burst halfway and look for leftovers.
 */
#include "engine/particles/WorldParticles.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/MiniGameTest.h"
#include "minigames/magic_wand/LV79MagicWandStep.h"

namespace game {
namespace {

using engine::FindComponent;
using engine::FindObject;
using test::StandsAt;

class MagicWandTest : public test::MiniGameTest {
protected:
    static constexpr std::string_view Wand = R"({"gameType": "LV79", "lv79": {
        "backgrounds": [{"sprite": "red.svg", "position": [0, 6]}],
        "wandSprite": "red.svg", "wandPosition": [3, 0], "wandRotationA": -10, "wandRotationB": 30,
        "wandRotateDuration": 0.4, "handPositionA": [0, -5], "handPositionB": [0, 2], "handSlideDuration": 0.2,
        "fingerSprites": ["hand-1.svg", "hand-2.svg", "hand-3.svg"], "tapBatchDelay": 0.5,
        "vfxPrefab": "sparkle.template.json", "vfxPosition": [0, 1], "vfxSortOrder": 7}})";

    MagicWandTest() {
        // Written in the constructor so that the template exists before a test starts the level
        // that names it.
        content.Write("sparkle.template.json", R"({"name": "Sparkle", "components": [
            {"type": "ParticleEmitter", "duration": 0.2, "lifetime": 0.3, "bursts": [{"time": 0, "count": 3}]},
            {"type": "WorldParticles"}]})");
    }

    // The taps come 0.1 seconds apart, inside the 0.5 second tapBatchDelay, so they fall into one
    // burst. On return 0.1 seconds have already passed since the last tap, which the waits in the
    // tests count on.
    void TapWand(int times) {
        for (int i = 0; i < times; ++i) {
            Tap({3, 0});
            Wait(0.1);
        }
    }

    /// How far the wand has turned from rest, in degrees.
    static float Turn() { return engine::DeltaAngle(-10, FindObject("LV79_Wand")->transform().rotation()); }

    struct Timeline {
        std::string phases;  ///< S while the wand swings, U and D while the hand slides up and down, . while idle.
        // Counted at the top of each swing, where the wand turns back, so a swing already past its
        // top when watching begins is left out.
        int swings = 0;
        float farthest = 0;
        double swingSeconds = 0;
    };

    // Steps the world and compares each frame with the one before. A phase is written down when it
    // differs from the last, so "S" stands for a swing of whatever length, and a still frame
    // between two swings shows as a dot.
    Timeline Watch(double seconds) {
        Timeline timeline;
        float lastTurn = Turn();
        float lastHand = FindObject("LV79_Hand")->transform().position().y;
        bool opening = false;
        for (double t = 0; t < seconds; t += Frame) {
            Step();
            const float turn = Turn();
            const float hand = FindObject("LV79_Hand")->transform().position().y;
            // The wand is tested first, so a frame in which both move counts as a swing. The small
            // threshold keeps rounding at rest from looking like one.
            const char phase = turn > 0.001F ? 'S' : hand > lastHand ? 'U' : hand < lastHand ? 'D' : '.';
            if (timeline.phases.empty() || timeline.phases.back() != phase) {
                timeline.phases += phase;
            }
            // Opening in the last frame and closing in this one means the top has just been
            // passed.
            timeline.swings += opening && turn < lastTurn ? 1 : 0;
            opening = turn > lastTurn;
            timeline.farthest = std::max(timeline.farthest, turn);
            timeline.swingSeconds += phase == 'S' ? Frame : 0;
            lastTurn = turn;
            lastHand = hand;
        }
        return timeline;
    }

    static const engine::SpriteRenderer& Hand() {
        return *FindObject("LV79_Hand")->GetComponent<engine::SpriteRenderer>();
    }

    static std::string HandPicture() { return Hand().sprite->name(); }
};

TEST_F(MagicWandTest, ABurstOfTapsSwingsTheWandOnceForEachThenBringsTheHandForThatCount) {
    Start(Wand);
    EXPECT_EQ(Hand().color.a, 0);
    TapWand(3);
    Wait(0.3);
    // With the 0.1 seconds from the last tap's own wait this is 0.4, so the wand must still be at
    // rest.
    EXPECT_NEAR(Turn(), 0, 0.01);  // Half a second after the last tap the burst closes.
    const Timeline timeline = Watch(3);
    EXPECT_EQ(timeline.phases, ".S.S.S.U.");  // Each swing ends at rest.
    EXPECT_EQ(timeline.swings, 3);
    // From -10 to 30 degrees is 40. A swing out and back takes 0.4 seconds, so three take 1.2.
    EXPECT_NEAR(timeline.farthest, 40, 1);
    EXPECT_NEAR(timeline.swingSeconds, 1.2, 0.05);
    EXPECT_NEAR(Turn(), 0, 0.001);
    EXPECT_THAT(FindObject("LV79_Hand"), StandsAt(0, 2));
    EXPECT_EQ(Hand().color.a, 1);
    EXPECT_THAT(HandPicture(), testing::HasSubstr("hand-3"));
}

TEST_F(MagicWandTest, ATapDuringABurstWaitsForItAndTheHandGoesOutAndInAgain) {
    Start(Wand);
    TapWand(1);
    Wait(0.5);  // Swinging.
    TapWand(1);
    const Timeline timeline = Watch(3);
    // The rest of the first swing, then the hand coming in. The second burst closes 0.5 seconds
    // after its own tap, and its swing follows that slide; then the hand goes down and comes up
    // again.
    EXPECT_EQ(timeline.phases, "S.US.DU.");
    EXPECT_EQ(timeline.swings, 1);  // The first had begun.
    EXPECT_THAT(FindObject("LV79_Hand"), StandsAt(0, 2));
    EXPECT_THAT(HandPicture(), testing::HasSubstr("hand-1"));
}

TEST_F(MagicWandTest, ABurstBeyondThePicturesShowsTheLast) {
    Start(Wand);
    const auto& step = *FindComponent<LV79MagicWandStep>();
    // The count is held to the pictures there are: 0 gives the first and 7 the third of three.
    for (const auto& [taps, picture] :
         {std::pair{0, "hand-1"}, {1, "hand-1"}, {2, "hand-2"}, {3, "hand-3"}, {7, "hand-3"}}) {
        EXPECT_THAT(step.GetFingerSprite(taps)->name(), testing::HasSubstr(picture)) << taps;
    }
    // Five swings of 0.4 seconds make 2, and with the burst delay and the slide the hand is in
    // before the 3 seconds are over.
    TapWand(5);
    Wait(3);
    EXPECT_THAT(HandPicture(), testing::HasSubstr("hand-3"));
}

TEST_F(MagicWandTest, TheEffectPlaysAtItsOrderAndGoesWhenItIsSpent) {
    Start(Wand);
    TapWand(1);
    Wait(0.8);
    const engine::Object* effect = FindObject("Sparkle");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetComponent<engine::WorldParticles>()->sortingOrder, 7);
    EXPECT_THAT(effect, StandsAt(0, 1));
    // Outlasts both the emitter's 0.2 seconds and the 0.3 seconds its particles live.
    Wait(0.6);
    EXPECT_FALSE(Shows("Sparkle"));
}

TEST_F(MagicWandTest, CleanupTakesTheWandAndTheHandButLeavesTheScenery) {
    Start(Wand);
    TapWand(2);
    // About 0.7 seconds after the last tap: the burst has closed and the first of its two swings
    // is under way, with the second still to come.
    Wait(0.6);
    FindComponent<LV79MagicWandStep>()->Cleanup();
    Step();
    EXPECT_FALSE(Shows("LV79_Wand") || Shows("LV79_Hand"));
    EXPECT_TRUE(Shows("LV79_BG"));
    Wait(2);  // Nothing of the burst is left to run.
}

TEST_F(MagicWandTest, ALevelReplacedMidBurstLeavesTheNextOneAlone) {
    Start(Wand);
    TapWand(2);
    Wait(0.6);
    Start(Wand);
    Wait(3);
    EXPECT_NEAR(Turn(), 0, 0.01);
    // The hand comes up only after a burst, so its alpha of 0 shows that no tap of the old level
    // was played in this one.
    EXPECT_EQ(Hand().color.a, 0);
    EXPECT_EQ(FindComponent<LV79MagicWandStep>()->pendingTaps(), 0);
}

}  // namespace
}  // namespace game
