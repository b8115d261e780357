/*
 * Tests the LV107 level at three depths: the maze or the door alone, built by hand on a bare
 * object; the whole level with its fades, played from JSON; and the check that tells an author
 * what is wrong with a maze. Gestures only start a slide or a fade, so a test has to let time pass
 * before it looks at the result. Completions of the maze and the door are counted in one field of
 * the fixture, while the full level is judged by which backgrounds show.
 */
#include "minigames/MiniGameTest.h"
#include "minigames/common/AuthoringProblems.h"
#include "minigames/sliding_blocks/LV107Block.h"
#include "minigames/sliding_blocks/LV107Phase1Controller.h"
#include "minigames/sliding_blocks/LV107Phase2Controller.h"

namespace game {
namespace {

using engine::FindObject;
using test::StandsAt;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A floor of ten by ten inside four walls.
constexpr std::string_view Walls = R"(
    {"center": [-5.5, 0], "size": [1, 12]}, {"center": [5.5, 0], "size": [1, 12]},
    {"center": [0, -5.5], "size": [12, 1]}, {"center": [0, 5.5], "size": [12, 1]})";

class SlidingBlocksTest : public test::MiniGameTest {
protected:
    /// `blocks` and the rest are the insides of the phase's lists.
    LV107Phase2Controller& Maze(std::string_view blocks, std::string_view stopZones = "",
                                std::string_view targets = "") {
        // Doubled braces are literal ones to fmt. The four walls go into each maze built here, so
        // a pushed block has something to stop it on all sides.
        const std::string json = fmt::format(R"({{"blocks": [{}], "walls": [{}], "stopZones": [{}], "targets": [{}]}})",
                                             blocks, Walls, stopZones, targets);
        engine::Object& root = engine::CreateObject("Root");
        auto& maze = root.AddComponent<LV107Phase2Controller>();
        maze.Init(Parse<LV107Phase2Config>(json), root);
        maze.OnComplete = [this] { ++completions; };
        return maze;
    }

    /// Swipes and lets the block glide to a stop.
    void Push(Vec2 from, Vec2 to) {
        // The longest glide in these tests runs from 4.48 to -4.48, which at 0.16 a step takes 56
        // steps; the wait has to outlast it, since a swipe made while a block still moves is
        // ignored.
        Drag(from, to);
        Wait(2);
    }

    static std::vector<std::string> Problems(std::string_view phase2) {
        LV107Config config;
        // Only the second phase is read from the text and the others keep their defaults, so the
        // lines returned tell of the maze under test.
        config.phase2 = engine::Read<LV107Phase2Config>(engine::JsonNode::Parse(phase2, "level.json"));
        AuthoringProblems problems;
        config.Check(problems);
        return problems.lines();
    }

    // Rises with each completion of a maze or a door and is not reset within a test, so a second
    // report of the same solution would show.
    int completions = 0;
};

TEST_F(SlidingBlocksTest, ASwipeSendsTheBlockAlongItsMainAxisUntilAWall) {
    struct Case {
        Vec2 swipe;
        Vec2 rest;
    };
    // The walls' inner faces are at ±5, and a block of 1 by 1 keeps 0.02 from them.
    for (const auto [swipe, rest] : {Case{{0.29F, 0}, {0, 0}}, Case{{0.31F, 0}, {4.48F, 0}},
                                     Case{{-0.5F, 0.5F}, {-4.48F, 0}}, Case{{0.2F, -0.4F}, {0, -4.48F}}}) {
        Maze(R"({"blockName": "A", "colliderSize": [1, 1]})");
        Push({0, 0}, swipe);
        EXPECT_THAT(FindObject("A"), StandsAt(rest.x, rest.y)) << swipe.x << "," << swipe.y;
        // The next case makes another block named A, and FindObject goes by name, so the old maze
        // has to be gone first; the step lets the destruction take effect.
        FindObject("Root")->Destroy();
        Step();
    }
}

TEST_F(SlidingBlocksTest, ABlockStopsShortOfAnotherAndNoSwipeCountsWhileOneMoves) {
    Maze(R"({"blockName": "A", "colliderSize": [1, 1]},
            {"blockName": "B", "spawnPosition": [3, 0], "colliderSize": [1, 1]},
            {"blockName": "C", "spawnPosition": [0, 3], "colliderSize": [1, 1]})");
    Drag({0, 0}, {1, 0});
    // A is still on its way when C is swiped. The swipe is dropped rather than kept for later: C
    // has not moved two seconds on, when A has long been at rest.
    Drag({0, 3}, {0, 4});
    Wait(2);
    // B's left face is at 2.5, and A keeps 0.02 from it: 2.5 - 0.5 - 0.02 = 1.98.
    EXPECT_THAT(FindObject("A"), StandsAt(1.98F, 0));
    EXPECT_THAT(FindObject("C"), StandsAt(0, 3));
}

TEST_F(SlidingBlocksTest, ABlockLeavesTheStopZoneItStartsInAndRestsInTheNext) {
    Maze(
        R"({"blockName": "A", "colliderSize": [1, 1]}, {"blockName": "B", "spawnPosition": [0, 3], "colliderSize": [1, 1]})",
        R"({"center": [0, 0]}, {"center": [2, 0]}, {"center": [2.05, 3]})");
    Push({0, 0}, {1, 0});
    // Steps of 0.16 bring A to 1.92 and then 2.08, yet it has to stand on the zone's centre at 2.
    // Were the zone that it starts in to hold it, it would still be at 0.
    EXPECT_THAT(FindObject("A"), StandsAt(2, 0));
    // At 0.16 a step, B passes that centre by 0.03 and rests where it is.
    Push({0, 3}, {1, 3});
    EXPECT_THAT(FindObject("B"), StandsAt(2.08F, 3));
}

TEST_F(SlidingBlocksTest, TheMazeIsSolvedOnlyWhenEveryBlockRestsOnItsOwnTarget) {
    Maze(R"({"blockName": "A", "spawnPosition": [0, 2], "colliderSize": [1, 1]},
            {"blockName": "B", "spawnPosition": [0, -2], "colliderSize": [1, 1]})",
         "", R"({"targetName": "B", "center": [4.48, 2]}, {"targetName": "A", "center": [-4.48, 2]},
                {"targetName": "B", "center": [4.48, -2]})");
    Push({0, 2}, {1, 2});
    // Whichever block the search finds, the answer is no: A rests on a target that belongs to B,
    // and B has not reached one.
    EXPECT_FALSE(engine::FindComponent<LV107Block>()->IsOnTarget());
    // B has two targets, and resting on either is enough; the maze stays unsolved because A is on
    // the wrong one.
    Push({0, -2}, {1, -2});
    EXPECT_EQ(completions, 0);
    Push({4.48F, 2}, {3, 2});
    EXPECT_EQ(completions, 1);
    // A solved maze takes no more swipes, or A would glide off its target to the right.
    Push({-4.48F, 2}, {-3, 2});
    EXPECT_THAT(FindObject("A"), StandsAt(-4.48F, 2));
}

TEST_F(SlidingBlocksTest, TheDoorTakesItsLeftAndBottomEdgesButNotItsRightAndTop) {
    auto& door = engine::CreateObject("Door").AddComponent<LV107Phase1Controller>();
    door.Init(Parse<LV107Phase1Config>(R"({"tapZoneCenter": [1, 1], "tapZoneSize": [2, 2]})"), door.object());
    door.OnComplete = [this] { ++completions; };
    // The zone spans 0 to 2 on both axes. Points at exactly 2 are outside and the corner at
    // exactly 0 is inside, so zones that share an edge would not both answer.
    for (const Vec2 outside : {Vec2(2, 1), Vec2(1, 2), Vec2(-0.1F, 1)}) {
        door.HandleTap(outside);
    }
    EXPECT_EQ(completions, 0);
    door.HandleTap({0, 0});
    EXPECT_EQ(completions, 1);
}

TEST_F(SlidingBlocksTest, ATapDuringTheFadeInOpensTheDoorAndTheRoomShowsOnceTheMazeIsSolved) {
    Start(fmt::format(R"({{"gameType": "LV107", "lv107": {{"fadeDuration": 0.5,
        "phase1": {{"background": "red.svg", "tapZoneSize": [2, 2]}},
        "phase2": {{"background": "red.svg", "blocks": [{{"blockName": "A", "colliderSize": [1, 1]}}], "walls": [{}],
                    "targets": [{{"targetName": "A", "center": [4.48, 0]}}]}},
        "phase3": {{"background": "red.svg"}}}}}})",
                      Walls));
    Step();
    EXPECT_GT(cover->alpha, 0.9F);
    // A drag that ends where it began is a tap. It lands while the cover is still nearly opaque
    // and has to count all the same.
    Drag({0.5F, 0.5F}, {0.5F, 0.5F});
    Wait(0.4);
    EXPECT_TRUE(Shows("Phase1_BG"));
    Wait(1);
    EXPECT_FALSE(Shows("Phase1_BG"));
    EXPECT_TRUE(Shows("Phase2_BG"));

    // The two seconds inside Push cover the slide of 28 steps, the fade to the last room and the
    // fade back, after which the cover is switched off.
    Push({0, 0}, {1, 0});
    EXPECT_FALSE(Shows("Phase2_BG"));
    EXPECT_TRUE(Shows("Phase3_BG"));
    EXPECT_FALSE(cover->object().activeSelf());
}

TEST_F(SlidingBlocksTest, ALevelLeftDuringASlideAndAFadeLeavesNothingBehind) {
    Start(fmt::format(R"({{"gameType": "LV107", "lv107": {{"fadeDuration": 0.1,
        "phase2": {{"blocks": [{{"blockName": "A", "colliderSize": [1, 1]}}], "walls": [{}]}}}}}})",
                      Walls));
    Drag({0, 0}, {0, 0});
    Wait(0.5);
    Drag({0, 0}, {1, 0});
    Step(3);
    // Makes sure that the slide is under way; with a block at rest, the checks below would pass
    // without testing anything.
    ASSERT_TRUE(engine::FindComponent<LV107Block>()->IsMoving());
    container->Destroy();
    Wait(1);
    EXPECT_FALSE(Shows("A"));
    // The cover outlives the container, so a fade cut short by the destruction must not leave it
    // lying over whatever comes next.
    EXPECT_FALSE(cover->object().activeSelf());

    Start(R"({"gameType": "LV107"})");
    Drag({0, 0}, {0, 0});  // Into the new door's fade.
    Step();
    container->Destroy();
    Step();
    EXPECT_FALSE(cover->object().activeSelf());
}

TEST_F(SlidingBlocksTest, CleaningUpMidSlideStopsTheBlockAndTakesThePhasesAway) {
    auto& controller = Start(fmt::format(R"({{"gameType": "LV107", "lv107": {{"fadeDuration": 0.1,
        "phase2": {{"background": "red.svg", "blocks": [{{"blockName": "A", "colliderSize": [1, 1]}}], "walls": [{}]}}}}}})",
                                         Walls));
    Drag({0, 0}, {0, 0});
    Wait(0.5);
    Drag({0, 0}, {1, 0});
    Step();
    // Unlike the test above, the container stays, and the controller itself has to take its phases
    // and its step away.
    controller.CleanupAll();
    Wait(1);
    EXPECT_FALSE(Shows("A"));
    EXPECT_FALSE(Shows("Phase2_BG"));
    EXPECT_FALSE(Shows("LV107Step"));
}

TEST_F(SlidingBlocksTest, TheAuthorLearnsOfAGapInTheWallsAndOfABlockWithoutATarget) {
    // The top wall is missing.
    const std::string gap = R"({"blocks": [{"blockName": "A", "spawnPosition": [-2, -4.48], "colliderSize": [1, 1]}],
        "walls": [{"center": [-5.5, 0], "size": [1, 12]}, {"center": [5.5, 0], "size": [1, 12]},
                  {"center": [0, -5.5], "size": [12, 1]}],
        "targets": [{"targetName": "A"}]})";
    // ElementsAre with one matcher asks for exactly one line, although A can leave upwards both
    // from its start and from either bottom corner.
    EXPECT_THAT(Problems(gap), ElementsAre(HasSubstr("block A can slide out")));
    EXPECT_THAT(Problems(fmt::format(R"({{"blocks": [{{"blockName": "A", "colliderSize": [1, 1]}}], "walls": [{}],
        "targets": [{{"targetName": "B"}}]}})",
                                     Walls)),
                ElementsAre(HasSubstr("block A has no target")));
    EXPECT_THAT(Problems(R"({"blocks": []})"), ElementsAre(HasSubstr("no blocks")));
    EXPECT_THAT(Problems(fmt::format(R"({{"blocks": [{{"blockName": "A", "colliderSize": [1, 1]}}], "walls": [{}],
        "targets": [{{"targetName": "A"}}]}})",
                                     Walls)),
                IsEmpty());
}

}  // namespace
}  // namespace game
