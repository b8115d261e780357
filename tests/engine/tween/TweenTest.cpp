/*
 * Runs tweens on a single body and checks their values at chosen moments, together with how they
 * loop, end and call back. Every callback test shares one counter, which shows both that a call
 * came and that it came no more often than it should. Time passes only through Wait and Step, so a
 * tween does nothing between its creation and the next of these.
 */
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class TweenTest : public test::WorldTest {
protected:
    [[nodiscard]] float x() const { return body->localPosition().x; }

    Ref<Transform> body = CreateObject("Body").transform();
    int calls = 0;
    Callback count = [this] { ++calls; };
};

// OutBack and OutElastic pass 1 before they settle, so values are not confined to 0 to 1.
// OutBounce is sampled in two of its arcs: at 0.2 the first gives 7.5625 * 0.04 = 0.3025.
TEST(EaseTest, CurvesPassThroughKnownPoints) {
    const std::vector<std::tuple<Ease, float, float>> points{
        {Ease::OutQuad, 0.5F, 0.75F},       {Ease::InCubic, 0.5F, 0.125F},      {Ease::InOutSine, 0.25F, 0.1464F},
        {Ease::OutBack, 0.5F, 1.0877F},     {Ease::OutBounce, 0.5F, 0.7656F},   {Ease::OutBounce, 0.2F, 0.3025F},
        {Ease::OutElastic, 0.15F, 1.3536F}, {Ease::InOutQuint, 0.75F, 0.9844F},
    };
    for (const auto& [ease, t, expected] : points) {
        EXPECT_NEAR(Evaluate(ease, t), expected, 1e-3) << NameOf(ease);
    }
}

TEST_F(TweenTest, TakesItsStartValueAfterTheDelayAndEndsOnTheTarget) {
    const tween::Tween move = tween::MoveX(*body, 6, 1).Delay(0.5F).OnComplete(*body, count);
    Wait(0.25);
    // Moved during the delay, so the tween must start from 2 and not from the 0 it was created at.
    // The y of 7 must survive, since only x is tweened.
    body->SetLocalPosition(Vec2(2, 7));
    Wait(0.75);
    // Half a second into the move the default ease has covered three quarters of it: 2 + 4 * 0.75
    // = 5.
    EXPECT_NEAR(x(), 5, 1e-3);
    Wait(0.5);
    EXPECT_EQ(body->localPosition(), Vec3(6, 7, 0));
    EXPECT_TRUE(move.IsDone());
    Wait(1);
    EXPECT_EQ(calls, 1);
}

// Both would be over within the second if they ran on unscaled time.
TEST_F(TweenTest, StoppedTimeHoldsAllButUnscaledOnes) {
    Time().timeScale = 0;
    tween::MoveX(*body, 1, 0.1F);
    tween::After(*body, 0.5F, count).Unscaled();
    Wait(1);
    EXPECT_EQ(x(), 0);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, EndsWithItsTargetAndSparesAGoneCallbackOwner) {
    Object& listener = CreateObject("Listener");
    tween::MoveY(*body, 1, 0.1F).OnComplete(listener, count);
    listener.Destroy();
    Wait(0.5);

    // The target is destroyed from inside its own tween's update. That ends the tween without
    // completing it, and the handle turns false.
    const tween::Tween move =
        tween::MoveX(*body, 1, 1).OnUpdate(*body, [this] { body->object().Destroy(); }).OnComplete(*body, count);
    Wait(2);
    EXPECT_FALSE(move);
    // A handle on a tween that has ended does nothing.
    move.Kill();
    move.OnComplete(CreateObject("Owner"), count);
    Wait(1);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, ALoopingSequenceReplaysItsStepsAndCalls) {
    // One round lasts 2 seconds: the move to 4 with the scaling beside it, a pause from 1 to 1.5,
    // then the move back to 2.
    const tween::Tween loop = tween::Sequence(*body)
                                  .AppendCallback(count)
                                  .Append(tween::MoveX(*body, 4, 1).Ease(Ease::Linear))
                                  .Join(tween::Scale(*body, 2, 0.5F))
                                  .AppendInterval(0.5F)
                                  .Append(tween::MoveX(*body, 2, 0.5F).Ease(Ease::Linear))
                                  .Loops(tween::Forever);
    for (int round = 1; round <= 3; ++round) {
        Wait(0.5);
        // Each round starts again from x 0, so halfway it is at 2. Starting from the 2 where the
        // last round ended would give 3.
        EXPECT_NEAR(x(), 2, 1e-3);
        EXPECT_EQ(body->localScale().x, 2);
        EXPECT_EQ(calls, round);
        Wait(1.25);
        // At 1.75 seconds the second move is halfway from 4 to 2.
        EXPECT_NEAR(x(), 3, 1e-3);
        Wait(0.25);
    }
    tween::Kill(*body);
    EXPECT_FALSE(loop);
}

TEST_F(TweenTest, ASequenceKilledByItsOwnCallGoesNoFurther) {
    // Both calls fall due at the same moment, so the kill must take effect between them.
    tween::Sequence(*body).AppendCallback([this] { tween::Kill(*body); }).AppendCallback(count);
    Wait(1);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, YoyoAndSwingsComeHome) {
    tween::MoveX(*body, 3, 0.5F).Loops(2, tween::LoopType::Yoyo);
    tween::PunchScale(*body, Vec3(-0.15F), 1, 1, 0.5F);
    Wait(0.5);
    EXPECT_NEAR(x(), 3, 1e-3);
    // The punch is at its furthest halfway through: 1 - 0.15 = 0.85. Exact equality afterwards
    // shows that no rounding is left behind.
    EXPECT_NEAR(body->localScale().x, 0.85, 1e-3);
    Wait(0.5);
    EXPECT_EQ(x(), 0);
    EXPECT_EQ(body->localScale(), Vec3(1));

    tween::ShakePosition(*body, 1, 4);
    Step(3);
    EXPECT_NE(body->localPosition(), Vec3(0));
    // Killing a shake midway puts the body back where it stood and does not leave it at the last
    // offset.
    tween::Kill(*body);
    EXPECT_EQ(body->localPosition(), Vec3(0));
}

}  // namespace
}  // namespace engine
