/*
 * Grows a plant's buds on a UiSkeleton built from small JSON files, and checks the order of the
 * animations, the effects spawned and when the completion callback comes. The fixture writes the
 * skeletons, the burst and the database; WriteTheme must then supply the rose.json that the
 * database names before MakePlant builds the screen. PrepareUI poses the plant, ShowProgress plays
 * the level's bud and ResetUI clears it all. A test that needs a second plant calls Restart before
 * making it.
 */
#include "engine/base/Text.h"
#include "engine/ui/UiSkeleton.h"
#include "shell/between/FlowerProgressManager.h"
#include "shell/between/PanelLoadingLevel.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using testing::ElementsAre;

/// Every animation but the loops takes half a second.
std::string PlantSkeleton(std::string_view names) {
    std::string animations;
    for (const std::string& name : engine::text::Split(std::string(names), ' ')) {
        const bool loops = name.starts_with("Idle") || name.starts_with("Rest");
        // Doubled braces are fmt's way to write a literal one. Each animation holds the stem at
        // one fixed angle, so the tests depend on its name and length alone.
        animations += fmt::format(
            R"({}"{}": {{"duration": {}, "bones": {{"stem": {{"rotation": [{{"time": 0, "value": 5}}]}}}}}})",
            animations.empty() ? "" : ", ", name, loops ? 1 : 0.5);
    }
    return fmt::format(R"({{"bones": [{{"name": "root"}}, {{"name": "stem", "parent": "root"}}],
                           "slots": [{{"name": "stem", "bone": "stem", "sprite": "red.svg"}}],
                           "animations": {{{}}}}})",
                       animations);
}

class FlowerProgressManagerTest : public test::WorldTest {
protected:
    FlowerProgressManagerTest() {
        content.Write("rose.skeleton.json", PlantSkeleton("Seed Grow1 Idle1 Grow2 Idle2 Grow3 Bloom Full"));
        content.Write("next.skeleton.json", PlantSkeleton("Sprout Rest"));
        content.Write("burst.template.json", R"({"components": [{"type": "RectTransform"},
            {"type": "ParticleEmitter", "duration": 0.1, "bursts": [{"count": 3}], "lifetime": 0.4},
            {"type": "UiParticles"}]})");
        content.Write("db.json", R"({"_themes": ["rose.json"]})");
    }

    /// A theme of levels 1 to `buds`, with these bud records.
    void WriteTheme(int buds, std::string_view configs, std::string_view extra = "") {
        content.Write("rose.json", fmt::format(R"({{"themeName": "Rose", "startLevelIndex": 1, "endLevelIndex": {},
                                                    "vfxPrefab": "burst.template.json", "budAnimConfigs": [{}]{}}})",
                                               buds, configs, extra));
    }

    // `fields` is pasted straight after the manager's last field, so it must begin with a comma.
    // It may also close the manager and open another component, provided it leaves that one's
    // closing brace to the text here.
    FlowerProgressManager& MakePlant(std::string_view fields = "") {
        engine::Object& screen = Make(fmt::format(
            R"({{"name": "Screen", "components": [{{"type": "Canvas"}},
                {{"type": "PanelLoadingLevel", "flowerSkeleton": "@Skeleton"}}],
              "children": [{{"name": "Plant",
                "components": [{{"type": "FlowerProgressManager", "_database": "db.json", "flowerProgressUI": "@Screen"{}}}],
                "children": [{{"name": "Skeleton", "components": [{{"type": "RectTransform"}},
                  {{"type": "UiSkeleton", "skeleton": "rose.skeleton.json", "animation": ""}}]}}]}}]}})",
            fields));
        plant = screen.FindDescendant("Plant")->GetComponent<FlowerProgressManager>();
        return *plant;
    }

    engine::UiSkeleton& Skeleton() const { return *plant->FlowerSkeleton(); }

    // Gives an empty string when nothing plays, which is how tests recognise a plant that has been
    // reset.
    [[nodiscard]] std::string Playing() const {
        const Ref<engine::Playback> playing = Skeleton().current();
        return playing ? playing->name() : "";
    }

    /// Plays the level's bud for at most `seconds`, and lists each animation as it starts.
    std::vector<std::string> Grow(int level, double seconds = 20) {
        plant->ShowProgress(level, plant->object(), [this] { ++completions; });
        std::vector<std::string> started;
        // Time is counted in frames, so a bud that fails to complete ends the loop after `seconds`
        // and leaves a list to compare. The loop does not run at all if completions is already
        // above 0.
        for (double t = 0; t < seconds && completions == 0; t += Frame) {
            Step();
            // A name is added when it differs from the last one, so the rounds of a loop appear
            // once. A pose that is still playing at the first step is listed too.
            if (const std::string now = Playing(); !now.empty() && (started.empty() || started.back() != now)) {
                started.push_back(now);
            }
        }
        return started;
    }

    // Set by MakePlant. The helpers above use it unchecked, so call that first.
    Ref<FlowerProgressManager> plant;
    // Restart does not clear it: a test that plays several buds must reset it or count on.
    int completions = 0;
};

// Records for levels 1 to 3, in order. The first two end in an idle loop; the last one grows,
// blooms and then moves to the next plant's skeleton. A sequence that names no skeleton plays on
// the one already in place.
constexpr std::string_view ThreeBuds =
    R"({"sequences": [{"skeletonDataAsset": "rose.skeleton.json", "animationNames": ["Seed", "Grow1", "Idle1"]}]},
       {"sequences": [{"animationNames": ["Grow2", "Idle2"]}]},
       {"sequences": [{"animationNames": ["Grow3"]}, {"animationNames": ["Bloom", "Full"]},
                      {"skeletonDataAsset": "next.skeleton.json", "animationNames": ["Sprout", "Rest"]}]})";

TEST_F(FlowerProgressManagerTest, ThePlantIsPosedAsTheLevelBeforeLeftIt) {
    WriteTheme(3, ThreeBuds);
    MakePlant();
    struct Case {
        int level;
        const char* pose;
    };
    // Level 1 has no bud before it, so it waits on the first animation of its own. Levels 2 and 3
    // take the last animation of the bud before: Idle1, then Idle2. The pose loops in each case,
    // even Seed.
    for (const Case& each : {Case{1, "Seed"}, Case{2, "Idle1"}, Case{3, "Idle2"}}) {
        plant->PrepareUI(each.level);
        EXPECT_EQ(Playing(), each.pose) << each.level;
        EXPECT_TRUE(Skeleton().current()->loop());
    }
    plant->ResetUI();
    EXPECT_EQ(Playing(), "");
}

TEST_F(FlowerProgressManagerTest, AnOrdinaryBudGrowsAndRestsOnItsLoop) {
    WriteTheme(3, ThreeBuds);
    MakePlant();
    plant->PrepareUI(2);
    // Idle1 is the pose left by PrepareUI, which plays on until the growth begins.
    EXPECT_THAT(Grow(2), ElementsAre("Idle1", "Grow2", "Idle2"));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Skeleton().current()->loop());
    EXPECT_EQ(plant->SpawnedEffectCount(), 1);

    plant->ResetUI();
    Step();
    EXPECT_EQ(plant->SpawnedEffectCount(), 0);
}

TEST_F(FlowerProgressManagerTest, TheIdleLoopPlaysOnForItsHoldOrToTheEndOfItsRound) {
    WriteTheme(3, ThreeBuds);
    struct Case {
        const char* hold;
        double growsAt;
    };
    // With a hold of 1 the growth is due at 1.5 s; with -1 it is due after 1 s, the length of one
    // round of Idle1. The looks fall 0.1 s before and after: 1.4 and 1.6 s, or 0.9 and 1.1 s.
    for (const Case& each : {Case{"1", 0.5 + 1}, Case{"-1", 1}}) {
        SCOPED_TRACE(each.hold);
        Restart();
        MakePlant(fmt::format(R"(, "_maxIdleDuration": {})", each.hold));
        plant->PrepareUI(2);
        plant->ShowProgress(2, plant->object(), {});
        Wait(each.growsAt - 0.1);
        EXPECT_EQ(Playing(), "Idle1");
        Wait(0.2);
        EXPECT_EQ(Playing(), "Grow2");
    }
}

TEST_F(FlowerProgressManagerTest, TheBurstIsDueAfterTheAnimationsThatItSkips) {
    for (const int skip : {0, 1, 2}) {
        SCOPED_TRACE(skip);
        WriteTheme(3, fmt::format(R"({{"sequences": [{{"skeletonDataAsset": "rose.skeleton.json",
                                        "animationNames": ["Seed", "Grow1", "Idle1"]}}], "vfxSkipFirstAnims": {}}})",
                                  skip));
        Restart();
        MakePlant();
        plant->PrepareUI(1);
        plant->ShowProgress(1, plant->object(), [this] { ++completions; });
        // Seed and Grow1 take 0.5 s each, so this look comes at 0.75 s, midway through Grow1, and
        // the next at 1.25 s, in the loop. Skipping none has burst by the first look and skipping
        // one by the second. Skipping two uses up both animations, so no burst has come by then.
        Wait(0.5 + 0.25);
        EXPECT_EQ(plant->SpawnedEffectCount(), skip == 0 ? 1 : 0);
        Wait(0.5);
        EXPECT_EQ(plant->SpawnedEffectCount(), skip <= 1 ? 1 : 0) << "the loop is never counted";
    }
}

TEST_F(FlowerProgressManagerTest, TheLastBudFadesUnderItsBurstAndBringsInTheNextPlant) {
    WriteTheme(3, ThreeBuds, R"(, "finalVFXPrefab": "burst.template.json", "bloomHoldDuration": 1)");
    MakePlant(R"(, "_maxNoHoaIdleDuration": -1)");
    // The theme runs from level 1 to 3, so level 3 holds its last bud.
    EXPECT_TRUE(plant->IsLastBudOfTheme(3));
    plant->PrepareUI(3);

    plant->ShowProgress(3, plant->object(), [this] { ++completions; });
    // Growth begins after 1.5 s, and Grow3 and Bloom take 0.5 s each, so this look falls halfway
    // through the hold of Full. The 0.6 s that follow end 0.1 s beyond the hold, in the fade.
    Wait(0.5 + 1 + 0.5 + 0.5 + 0.5);
    EXPECT_EQ(Playing(), "Full") << "the full bloom holds for the theme's second";
    EXPECT_EQ(Skeleton().color.a, 1);
    Wait(0.6);
    EXPECT_LT(Skeleton().color.a, 1);
    EXPECT_EQ(plant->SpawnedEffectCount(), 2) << "the bud's burst and the final one";

    ASSERT_TRUE(StepUntil([&] { return Playing() == "Sprout"; }));
    EXPECT_EQ(Skeleton().data()->name, "next");
    // The callback waits until the next plant has come up: Sprout lasts 0.5 s, so 0.6 s are enough
    // for it to arrive.
    EXPECT_EQ(completions, 0);
    ASSERT_TRUE(StepUntil([&] { return completions == 1; }, 0.6));
    EXPECT_EQ(Playing(), "Rest");
    EXPECT_EQ(Skeleton().color.a, 1) << "never left invisible";
}

TEST_F(FlowerProgressManagerTest, ALastBudOfOneStepHasNoBloomAndShowsTheNextPlant) {
    WriteTheme(1,
               R"({"sequences": [{"skeletonDataAsset": "next.skeleton.json", "animationNames": ["Sprout", "Rest"]}]})",
               R"(, "finalVFXPrefab": "burst.template.json")");
    MakePlant();
    // PrepareUI was not called, so no pose comes before Sprout. Although the theme names both a
    // burst and a final effect, neither is spawned for this single step.
    EXPECT_THAT(Grow(1), ElementsAre("Sprout", "Rest"));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(plant->SpawnedEffectCount(), 0);
    EXPECT_EQ(Skeleton().color.a, 1);
}

TEST_F(FlowerProgressManagerTest, AResetCancelsTheProgressWithoutItsCallback) {
    WriteTheme(3, ThreeBuds);
    MakePlant();
    plant->ShowProgress(2, plant->object(), [this] { ++completions; });
    // The reset comes while the bud is still under way. The 5 s after it are longer than the whole
    // bud takes, so a late callback would be counted.
    Wait(0.3);
    plant->ResetUI();
    Wait(5);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Playing(), "");
}

TEST_F(FlowerProgressManagerTest, AReplacedAnimationReleasesNoWaitUntilItsTimeOut) {
    WriteTheme(3, ThreeBuds);
    MakePlant();
    Skeleton().Play("Grow2");
    plant->BumpGeneration();
    const engine::RoutineHandle wait = plant->StartRoutine(plant->WaitForAnimationCompleteOrTimeout("Grow2", 2));
    Wait(0.2);
    Skeleton().Play("Grow2");  // Another playing of the same name, in the same generation, would count.
    plant->BumpGeneration();
    // At 1.2 s both playings of Grow2 are over, the second having run from 0.2 to 0.7 s, so a wait
    // that went by name alone would be done. At 2.2 s the timeout of 2 s has ended it.
    Wait(1);
    EXPECT_FALSE(wait.IsDone());
    Wait(1);
    EXPECT_TRUE(wait.IsDone());
}

TEST_F(FlowerProgressManagerTest, WithoutItsDataThereIsAnErrorAndTheScreenGoesOn) {
    content.Write("db.json", R"({"_themes": []})");
    MakePlant();
    log.Allow("Chưa có theme nào");
    log.Allow("Khong tim thay theme");
    plant->ShowProgress(2, plant->object(), [this] { ++completions; });
    // No step was taken, so the callback came from within ShowProgress itself: whoever waits for
    // it is not held up by a plant that cannot be shown.
    EXPECT_EQ(completions, 1);

    // The theme has three levels but one record. Level 3 is bud 2, while the only valid index is
    // 0.
    WriteTheme(3, R"({"sequences": [{"animationNames": ["Grow2", "Idle2"]}]})");
    content.Write("db.json", R"({"_themes": ["rose.json"]})");
    Restart();
    MakePlant();
    log.Allow("budIndex 2 ngoai range");
    plant->ShowProgress(3, plant->object(), [this] { ++completions; });
    EXPECT_EQ(completions, 2);
}

TEST_F(FlowerProgressManagerTest, NoSwitchOfSkeletonLeavesThePlantHidden) {
    struct Case {
        const char* why;
        int buds;
        const char* configs;
        const char* rest;
    };
    for (
        const Case& each : {
            // The theme has three buds, so level 2 is not its last. The empty first record only
            // puts the second one at level 2's index.
            Case{
                "an ordinary bud on another skeleton", 3,
                R"({}, {"sequences": [{"skeletonDataAsset": "next.skeleton.json", "animationNames": ["Sprout", "Rest"]}]})",
                "Rest"},
            Case{"a last step of only its loop", 1,
                 R"({"sequences": [{"animationNames": ["Grow1"]}, {"skeletonDataAsset": "next.skeleton.json",
                      "animationNames": ["Rest"]}]})",
                 "Rest"},
        }) {
        SCOPED_TRACE(each.why);
        WriteTheme(each.buds, each.configs);
        Restart();
        // The count carries over from the case before, and the wait below looks for exactly 1.
        completions = 0;
        // The plant fades through a group of its own, which the switch of skeleton does not touch.
        MakePlant(R"(, "_skeletonCanvasGroup": "@Plant"}, {"type": "CanvasGroup")");
        // The theme of one bud is played at level 1, its last; the other at level 2, in its
        // middle.
        plant->ShowProgress(each.buds == 1 ? 1 : 2, plant->object(), [this] { ++completions; });
        ASSERT_TRUE(StepUntil([this] { return completions == 1; }, 15));
        EXPECT_EQ(Playing(), each.rest);
        EXPECT_EQ(Skeleton().color.a, 1);
    }
}

}  // namespace
}  // namespace game
