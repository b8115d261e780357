/*
 * Builds a small bird-sorting level from JSON and plays it with taps to check selection, flight,
 * the closing up of branches and a restart in mid-move. A tap selects a bird and a second tap on a
 * branch sends it there, after which the birds left on its old branch move up. Points, birds and
 * branches each hold part of that state, so the tests compare positions as well as the references
 * between them. Exact tap positions matter, because birds and branches are hit through their box
 * colliders.
 */
#include "engine/skeleton/WorldSkeleton.h"
#include "minigames/MiniGameTest.h"
#include "minigames/bird_sorting/Level111_Bird.h"
#include "minigames/bird_sorting/Level111_Branch.h"
#include "minigames/bird_sorting/Level111_MiniGame.h"
#include "minigames/bird_sorting/Level111_Point.h"

namespace game {
namespace {

using engine::FindObject;
using test::StandsAt;

/// Two branches of three points, one above the other; the upper one holds a red bird, a blue one and a gap.
class BirdSortingTest : public test::MiniGameTest {
protected:
    BirdSortingTest() {
        content.Write("bird.skeleton.json", R"({"bones": [{"name": "root"}], "slots": [],
            "skins": {"default": {}, "a": {}, "b": {}, "c": {}, "ring": {}},
            "animations": {"Idle": {"duration": 1}, "Fly_Start": {"duration": 0.2}, "Fly": {"duration": 0.5},
                           "Fly_End": {"duration": 0.2}}})");
        // Every bird includes this fragment. It offers four skins but only two kinds, and the
        // second kind is mirrored.
        content.Write("bird.fragment.json", R"({"layer": "Bird",
            "components": [{"type": "BoxCollider", "size": [1, 1]},
                           {"type": "Level111_Bird", "skins": ["a", "b", "c", "ring"], "birdConfigs": [
                               {"skeletonDataAsset": "bird.skeleton.json"},
                               {"skeletonDataAsset": "bird.skeleton.json", "isNeedFlipFace": true}]}],
            "children": [{"name": "Look", "components": [{"type": "WorldSkeleton", "skeleton": "bird.skeleton.json"}]}]})");
        // Names with "@" refer to objects of this same template. The bird "Blue" overrides the
        // fragment with the kind Purple and a skin index that is too high on purpose. The gap at
        // U1 gives the closing up something to do.
        content.Write("birds.template.json", R"({"name": "Birds",
            "components": [{"type": "Level111_MiniGame", "branches": ["@Upper", "@Lower"],
                            "branchLayer": ["Branch"], "birdLayer": ["Bird"], "birdOutline": "@Outline"}],
            "children": [
              {"name": "Outline", "active": false,
               "components": [{"type": "WorldSkeleton", "skeleton": "bird.skeleton.json"}]},
              {"name": "Upper", "layer": "Branch", "position": [0, 3],
               "components": [{"type": "BoxCollider", "size": [6, 1.4]}, {"type": "Level111_Branch"}],
               "children": [
                 {"name": "U0", "position": [-2, 0], "components": [{"type": "Level111_Point"}],
                  "children": [{"name": "Red", "include": "bird.fragment.json"}]},
                 {"name": "U1", "position": [0, 0], "components": [{"type": "Level111_Point"}]},
                 {"name": "U2", "position": [2, 0], "components": [{"type": "Level111_Point"}],
                  "children": [{"name": "Blue", "include": "bird.fragment.json",
                                "components": [{"type": "Level111_Bird", "birdColor": "Purple", "skinIndex": 7}]}]}]},
              {"name": "Lower", "layer": "Branch", "position": [0, 0],
               "components": [{"type": "BoxCollider", "size": [6, 1.4]}, {"type": "Level111_Branch"}],
               "children": [
                 {"name": "L0", "position": [-2, 0], "components": [{"type": "Level111_Point"}]},
                 {"name": "L1", "position": [0, 0], "components": [{"type": "Level111_Point"}]},
                 {"name": "L2", "position": [2, 0], "components": [{"type": "Level111_Point"}]}]}]})");
    }

    void StartBirds() {
        Start(R"({"gameType": "LV111", "lvl111_MiniGame": "birds.template.json"})");
        // Outlasts the fade-in, before which the game ignores taps.
        Wait(0.8);
        game = engine::FindComponent<Level111_MiniGame>();
    }

    // Goes through the engine's input, a frame for the press and one for the lift, unlike the
    // inherited Tap, which notifies a receiver directly.
    void TapAt(Vec2 point) {
        Press(point);
        Release(point);
    }

    static Level111_Bird* Bird(std::string_view name) { return FindObject(name)->GetComponent<Level111_Bird>(); }

    [[nodiscard]] bool OutlineShows() const { return game->birdOutline->object().activeSelf(); }

    // Set by StartBirds alone. A test that calls Start itself has to look the game up.
    Ref<Level111_MiniGame> game;
};

TEST_F(BirdSortingTest, EachBirdTakesItsKindAndLookAndTheSkinIsKeptInRange) {
    StartBirds();
    // The birds are renamed when the game starts: "Red" is now Bird_0_0 and "Blue" is Bird_1_2,
    // although both sit on the upper branch.
    EXPECT_TRUE(Shows("Bird_0_0"));
    const Level111_Bird* purple = Bird("Bird_1_2");
    // Index 7 is clamped to 2, not 3: of the four skins the last, "ring", is not open to birds.
    // The scale of -1 below comes from the flip flag of the second kind.
    EXPECT_EQ(purple->skeletonAnimation->skin(), "c");
    EXPECT_EQ(purple->skeletonAnimation->transform().localScale().x, -1);
    EXPECT_TRUE(log.Has("Skin index out of range. Clamped to 2"));
    EXPECT_EQ(purple->point->object().name, "U2");
}

TEST_F(BirdSortingTest, ATapPicksABirdAndASecondTapOnItOrOnNothingLetsItGo) {
    StartBirds();
    const Level111_Bird* red = Bird("Bird_0_0");
    const Level111_Bird* purple = Bird("Bird_1_2");
    TapAt({-2, 3});
    EXPECT_EQ(game->selectedBird.get(), red);
    EXPECT_TRUE(OutlineShows());
    EXPECT_GT(game->birdOutline->sortingOrder, purple->renderer->sortingOrder);

    TapAt({2, 3});  // Another bird on the same branch takes the selection.
    EXPECT_EQ(game->selectedBird.get(), purple);
    TapAt({2, 3});
    EXPECT_EQ(game->selectedBird, nullptr);
    EXPECT_FALSE(OutlineShows());

    TapAt({-2, 3});
    // Outside both branches, which span x from -3 to 3, so this tap hits nothing.
    TapAt({4, -5});
    EXPECT_EQ(game->selectedBird, nullptr);
}

TEST_F(BirdSortingTest, TapsBeforeTheFadeInAreIgnored) {
    Start(R"({"gameType": "LV111", "lvl111_MiniGame": "birds.template.json"})");
    // Two frames are enough for the game to exist but not for the fade to end, so the tap lands on
    // a visible bird that must not react.
    Step(2);
    TapAt({-2, 3});
    EXPECT_EQ(engine::FindComponent<Level111_MiniGame>()->selectedBird, nullptr);
}

TEST_F(BirdSortingTest, ABirdFliesToTheFirstFreePointAndItsBranchClosesUp) {
    StartBirds();
    TapAt({-2, 3});
    // Hits the lower branch between its points. The bird goes to L0 at (-2, 0), the first free
    // point in order, not the one nearest the finger.
    TapAt({1, 0});
    EXPECT_EQ(game->selectedBird, nullptr);
    // The purple bird slides into the gap at once; the branch below waits for the red one.
    Wait(0.25);
    EXPECT_TRUE(FindObject("Upper")->GetComponent<Level111_Branch>()->isSorting);
    TapAt({0.5F, 0});  // Waiting branches take no bird, and the flying one cannot be picked.
    TapAt({-1, 1.5F});
    EXPECT_EQ(game->selectedBird, nullptr);
    Wait(1);
    EXPECT_THAT(Bird("Bird_0_0"), StandsAt(-2, 0));
    // From U2 it passes the empty U1 and settles on U0, the first point, which the red bird left.
    EXPECT_THAT(Bird("Bird_1_2"), StandsAt(-2, 3));
    // The points must agree with what is seen: U0 now refers to the purple bird and U2 is free
    // again. A stale entry would block or misplace the next bird.
    EXPECT_EQ(FindObject("U0")->GetComponent<Level111_Point>()->bird.get(), Bird("Bird_1_2"));
    EXPECT_FALSE(FindObject("U2")->GetComponent<Level111_Point>()->isFull);

    // A branch does not take a bird that already sits on it: the tap lets the bird go.
    TapAt({-2, 0});
    TapAt({1, 0});
    EXPECT_EQ(game->selectedBird, nullptr);
    // Long enough for a flight to finish, had the tap wrongly started one.
    Wait(1.5);
    EXPECT_THAT(Bird("Bird_0_0"), StandsAt(-2, 0));
}

TEST_F(BirdSortingTest, OfTwoBirdsUnderTheFingerTheOneDrawnOnTopIsPicked) {
    StartBirds();
    // The colliders are 1 wide, so purple now covers x from -2.1 to -1.1 and red from -2.5 to
    // -1.5. A tap at -1.8 hits both, one at -2.2 only red.
    Bird("Bird_1_2")->transform().SetPosition(Vec3(-1.6F, 3, 0));
    TapAt({-1.8F, 3});
    EXPECT_EQ(game->selectedBird.get(), Bird("Bird_1_2"));
    TapAt({-1.8F, 3});
    TapAt({-2.2F, 3.2F});
    EXPECT_EQ(game->selectedBird.get(), Bird("Bird_0_0"));
    TapAt({-1.8F, 3});  // Now the red one is drawn highest.
    // Null shows that red was hit: tapping the selected bird lets it go, while a hit on purple
    // would have selected purple.
    EXPECT_EQ(game->selectedBird, nullptr);
}

TEST_F(BirdSortingTest, ALevelLeftWhileABirdFliesAndABranchClosesUpStartsTheNextAfresh) {
    StartBirds();
    TapAt({-2, 3});
    TapAt({1, 0});
    Wait(0.3);
    // Restarts with the red bird in the air and the upper branch still closing up. The new level
    // must begin with its own places and the first sorting order, and must still take taps.
    StartBirds();
    EXPECT_THAT(Bird("Bird_0_0"), StandsAt(-2, 3));
    EXPECT_EQ(Bird("Bird_0_0")->birdSortingOrder, Level111_Bird::FirstSortingOrder);
    TapAt({-2, 3});
    EXPECT_EQ(game->selectedBird.get(), Bird("Bird_0_0"));
}

TEST_F(BirdSortingTest, ABirdOfAnUnknownKindIsReportedAndLeftAsItIs) {
    // The fragment configures two kinds, so "Blue", with index 3, has no entry. The bird keeps its
    // name "Odd" instead of getting a new one, which shows that its setup stopped there.
    content.Write("odd.template.json", R"({"components": [{"type": "Level111_MiniGame", "branches": ["@B"]}],
        "children": [{"name": "B", "components": [{"type": "Level111_Branch"}], "children": [
            {"name": "P", "components": [{"type": "Level111_Point"}],
             "children": [{"name": "Odd", "include": "bird.fragment.json",
                           "components": [{"type": "Level111_Bird", "birdColor": "Blue"}]}]}]}]})");
    Start(R"({"gameType": "LV111", "lvl111_MiniGame": "odd.template.json"})");
    Step(2);
    EXPECT_TRUE(log.Has("Invalid bird config index: 3"));
    EXPECT_TRUE(Shows("Odd"));
}

}  // namespace
}  // namespace game
