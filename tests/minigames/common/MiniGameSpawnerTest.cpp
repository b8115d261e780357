/*
 * Checks the shared helpers that put sprites, effects and cutscenes into a scene. Place is called
 * directly and its result measured; the effect and the cutscene run over time, so those tests wait
 * to just before and just after a moment at which something has to change.
 */
#include "engine/skeleton/WorldSkeleton.h"
#include "minigames/MiniGameTest.h"
#include "minigames/common/MiniGameSpawner.h"
#include "minigames/common/Placing.h"

namespace game {
namespace {

using MiniGameSpawnerTest = test::MiniGameTest;

TEST_F(MiniGameSpawnerTest, ASizeIsAScaleOrADisplaySize) {
    struct Case {
        Vec2 size;
        Sizing sizing;
        Vec3 scale;
    };
    auto entry = Parse<MiniGameSpriteEntry>(R"({"sprite": "red.svg", "position": [1, 2]})");
    engine::Object& parent = engine::CreateObject("Parent");
    // Away from the origin, so that an entry position taken as an offset from the parent would end
    // at (6, 7) instead of (1, 2).
    parent.transform().SetPosition(Vec2(5, 5));
    // A size with a zero in it falls back to scale 1 on both axes, as {0.5, 0} shows. In world
    // units the size is divided by that of the picture, 2 by 1: {1, 3} gives 1/2 and 3/1.
    for (const Case& each :
         {Case{{0.5, 2}, Sizing::Scale, {0.5, 2, 1}}, Case{{0.5, 0}, Sizing::Scale, {1, 1, 1}},
          Case{{1, 3}, Sizing::WorldUnits, {0.5, 3, 1}}, Case{{0, 0}, Sizing::WorldUnits, {1, 1, 1}}}) {
        entry.size = each.size;
        const engine::SpriteRenderer& placed = Place(parent, entry, "Thing", each.sizing);
        EXPECT_EQ(placed.transform().localScale(), each.scale);
        EXPECT_THAT(&placed, test::StandsAt(1, 2));
    }
}

TEST_F(MiniGameSpawnerTest, AnEffectRemovesItselfAfterItHasRunOut) {
    content.Write("puff.template.json",
                  R"({"name": "Puff", "components": [{"type": "ParticleEmitter", "lifetime": 0.5}]})");
    MiniGameSpawner::PlayParticleAt(world->assets().Load<engine::Template>("puff.template.json"), {}, camera->object());
    // The object outlives its particles' lifetime of 0.5: it is still there at 1.9 and gone by
    // 2.1.
    Wait(1.9);
    EXPECT_TRUE(Shows("Puff"));
    Wait(0.2);
    EXPECT_FALSE(Shows("Puff"));
}

TEST_F(MiniGameSpawnerTest, ACutsceneSkipsWhatIsFaultyAndCarriesItsSkeletonFromEntryToEntry) {
    const auto cutscene = Parse<CutsceneData>(R"({"delayBefore": 1, "skeletons": [
        {"triggerNextStepAfterThis": true},
        {"skeletonConfig": {"skeletonDataAsset": "actor.skeleton.json", "initialSkin": "bee"}, "size": [2, 2], "triggerNextStepAfterThis": true},
        {"skeletonConfig": {"skeletonDataAsset": "actor.skeleton.json", "initialSkin": "wasp"}, "animationName": "idle", "loop": true},
        {"skeletonConfig": {"skeletonDataAsset": "actor.skeleton.json"}, "displayDuration": 1, "position": [3, 0]},
        {"skeletonConfig": {"skeletonDataAsset": "actor.skeleton.json"}, "animationName": "fly", "triggerNextStepAfterThis": true}]})");
    int triggers = 0;
    // The cutscene is passed by address and the counter captured by reference; both are locals
    // that last until the routine has ended.
    const engine::RoutineHandle playing =
        camera->StartRoutine(MiniGameSpawner::PlayCutscene(&cutscene, camera->object(), nullptr, [&] { ++triggers; }));
    Wait(0.9);
    EXPECT_FALSE(Shows("Cutscene_Skeleton"));

    // At 1.2 the delay is over and the entry with displayDuration 1 is showing. It sets just the
    // position: scale 2 and skin "bee" remain from entry 1 and "idle" from entry 2, whose skin
    // "wasp" does not exist. Entries 0 and 1 ask for a trigger, yet none has come.
    Wait(0.3);
    const Ref<engine::WorldSkeleton> skeleton = engine::FindComponent<engine::WorldSkeleton>();
    EXPECT_TRUE(skeleton->IsVisible());
    EXPECT_THAT(skeleton, test::StandsAt(3, 0));
    EXPECT_EQ(skeleton->transform().localScale().x, 2);
    EXPECT_EQ(skeleton->skin(), "bee");
    EXPECT_EQ(skeleton->current()->name(), "idle");
    EXPECT_EQ(triggers, 0);

    Wait(1.5);
    EXPECT_FALSE(playing || skeleton);
    EXPECT_EQ(triggers, 1);
    for (const char* line : {"ENTRY 0 FAILED", "has no skin \"wasp\"", "Animation NOT FOUND -> 'fly'"}) {
        EXPECT_TRUE(log.Has(line)) << line;
    }
}

}  // namespace
}  // namespace game
