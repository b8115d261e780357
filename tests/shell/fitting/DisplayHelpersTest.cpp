/*
 * Covers small display helpers in a bare world without the game: timed sprite fades, the shared
 * host that runs their routines, sprite ordering and the frame rate counter. Objects are made from
 * JSON, and the tests step the world by hand, so that each value can be compared with the time
 * that has passed. Several helpers share state between instances, which is why the order of
 * making, stepping and calling matters here.
 */
#include "core/util/scene/AnimationExtensions.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Hierarchy.h"
#include "shell/fitting/CoroutineEverywhere.h"
#include "shell/fitting/FPSDebug.h"
#include "shell/fitting/SpriteRenderFadeShow.h"
#include "shell/fitting/SpriteRendererUtil.h"
#include "support/WorldTest.h"

namespace game {
namespace {

class DisplayHelpersTest : public test::WorldTest {
protected:
    // The text in "more" is pasted after the renderer inside the component list, so it must begin
    // with a comma or be empty.
    engine::SpriteRenderer& MakeSprite(std::string_view name, std::string_view more = "") {
        return *Make(fmt::format(
                         R"({{"name": "{}", "components": [{{"type": "SpriteRenderer", "sprite": "red.svg"}}{}]}})",
                         name, more))
                    .GetComponent<engine::SpriteRenderer>();
    }

    void ChangeScene() {
        engine::Object next("Next");
        world->hierarchy().ReplaceScene(next);
        // The step lets the change of scene take effect before a test looks for what is left.
        Step();
    }
};

TEST_F(DisplayHelpersTest, TheRoutineHostIsMadeOnceAndAgainAfterItsScene) {
    CoroutineEverywhere& host = CoroutineEverywhere::Instance();
    EXPECT_EQ(&CoroutineEverywhere::Instance(), &host);
    // A host added by hand while one exists is gone after a step.
    engine::CreateObject("Copy").AddComponent<CoroutineEverywhere>();
    Step();
    EXPECT_EQ(engine::FindComponents<CoroutineEverywhere>().size(), 1);

    engine::SpriteRenderer& kept = MakeSprite("Cover");
    // The sprite outlives its scene but the host does not, so the fade stops where it was, near
    // 0.5 after half a second, and no longer moves.
    kept.object().KeepAcrossScenes();
    SpriteRendererExtension::FadeWithTime(kept, 0, 1);
    Wait(0.5);
    ChangeScene();
    const float stopped = kept.color.a;
    Wait(1);
    EXPECT_NEAR(stopped, 0.5, 0.04);
    EXPECT_EQ(kept.color.a, stopped);

    // Asking again after the old host has gone makes a new one, and it is the only one in the
    // world.
    CoroutineEverywhere& next = CoroutineEverywhere::Instance();
    EXPECT_EQ(engine::FindComponents<CoroutineEverywhere>(), std::vector{&next});
    SpriteRendererExtension::FadeWithTime(kept, 1, 0);
    // No step comes between, so a fade without duration has to set the alpha within the call.
    EXPECT_EQ(kept.color.a, 1);
}

TEST_F(DisplayHelpersTest, AFadeShowWaitsAtItsStartAndRunsInGameTime) {
    engine::SpriteRenderer& sprite =
        MakeSprite("Moth", R"(, {"type": "SpriteRenderFadeShow", "fadeInSeconds": 1, "alphaStart": 0.2})");
    auto& fade = *sprite.object().GetComponent<SpriteRenderFadeShow>();
    // The start alpha is applied when the object is made, before any fade has been asked for.
    EXPECT_FLOAT_EQ(sprite.color.a, 0.2F);

    int completions = 0;
    fade.FadeCallback([&] { ++completions; });
    Wait(0.5);
    // Halfway from 0.2 to 1 is 0.2 + 0.8 * 0.5 = 0.6. With the time scale at 0 it stays there.
    EXPECT_NEAR(sprite.color.a, 0.6, 0.03);
    Time().timeScale = 0;
    Wait(1);
    EXPECT_NEAR(sprite.color.a, 0.6, 0.03);
    Time().timeScale = 1;
    // 0.5 + 0.6 = 1.1 seconds of game time pass the duration of 1, so the alpha ends at exactly 1
    // and the callback has come once.
    Wait(0.6);
    EXPECT_EQ(sprite.color.a, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(DisplayHelpersTest, AnInstantFadeShowEndsInTheFrameItStarts) {
    engine::SpriteRenderer& sprite = MakeSprite("Moth", R"(, {"type": "SpriteRenderFadeShow", "fadeInSeconds": 0,
                                                          "alphaStart": 1, "alphaEnd": 0.3})");
    // Differs from both the start and the end alpha, so the value read afterwards can come only
    // from the fade.
    sprite.color.a = 0.7F;
    int completions = 0;
    sprite.object().GetComponent<SpriteRenderFadeShow>()->FadeCallback([&] { ++completions; });
    EXPECT_FLOAT_EQ(sprite.color.a, 0.3F);
    EXPECT_EQ(completions, 1);
}

TEST_F(DisplayHelpersTest, SpritesAreBroughtForwardFromASharedOrder) {
    engine::SpriteRenderer& first = MakeSprite("First", R"(, {"type": "SpriteRendererUtil"})");
    engine::SpriteRenderer& second = MakeSprite("Second", R"(, {"type": "SpriteRendererUtil"})");
    second.sortingOrder = 5;
    // Lets both components start before they are used, since a start sets the shared order back.
    Step();
    first.object().GetComponent<SpriteRendererUtil>()->OnTopOrder();
    second.object().GetComponent<SpriteRendererUtil>()->IncreaseOrder();
    EXPECT_EQ(first.sortingOrder, 11);
    // Increasing adds one to the sprite's own order, 5 to 6, whereas going on top takes a value
    // from the shared order, above what the other sprite got.
    EXPECT_EQ(second.sortingOrder, 6);
    second.object().GetComponent<SpriteRendererUtil>()->OnTopOrder();
    EXPECT_EQ(second.sortingOrder, 13);

    MakeSprite("Late", R"(, {"type": "SpriteRendererUtil"})");
    Step();  // Its start sets the shared order back.
    first.object().GetComponent<SpriteRendererUtil>()->OnTopOrder();
    EXPECT_EQ(first.sortingOrder, 11);
}

TEST_F(DisplayHelpersTest, TheFrameRateIsTheMeanOfEachWindowInItsBand) {
    // The values sit on the edges of the bands: zero and below have their own color, 30 and 60
    // both belong to the middle band, and 60.1 is already high.
    const std::pair<float, Color> bands[]{{0, FPSDebug::COLOR_ZERO},    {-1, FPSDebug::COLOR_ZERO},
                                          {29.9F, FPSDebug::COLOR_LOW}, {30, FPSDebug::COLOR_MEDIUM},
                                          {60, FPSDebug::COLOR_MEDIUM}, {60.1F, FPSDebug::COLOR_HIGH}};
    for (const auto& [fps, color] : bands) {
        EXPECT_EQ(FPSDebug::GetColor(fps), color) << fps;
    }

    auto& counter = *Make(R"({"name": "Fps", "components": [{"type": "FPSDebug"}]})").GetComponent<FPSDebug>();
    Wait(0.4);
    // No window has been completed after 0.4 seconds, so the rate is still 0. One ends before 0.6.
    EXPECT_EQ(counter.fps(), 0);
    Wait(0.2);
    EXPECT_NEAR(counter.fps(), 60, 0.5);
    Time().timeScale = 0;  // It counts real time.
    // Thirty frames of 1/20 second make 1.5 seconds, enough for the window that began with fast
    // frames to end and for one made of slow frames alone to follow.
    for (int i = 0; i < 30; ++i) {
        world->Step(1.0 / 20);
    }
    EXPECT_NEAR(counter.fps(), 20, 2);
}

TEST_F(DisplayHelpersTest, OneFrameRateCounterStaysAcrossScenes) {
    Make(R"({"name": "Fps", "components": [{"type": "FPSDebug"}]})");
    Make(R"({"name": "Another", "components": [{"type": "FPSDebug"}]})");
    ChangeScene();
    const std::vector<FPSDebug*> counters = engine::FindComponents<FPSDebug>();
    ASSERT_EQ(counters.size(), 1);
    // The first counter made is the one that stays; the second goes even though both were made in
    // the same scene.
    EXPECT_EQ(counters.front()->object().name, "Fps");
}

}  // namespace
}  // namespace game
