// The script player's `continue`, by which a level's solution is played where the player has come to that level, and
// what it says when a level never comes.
#include "support/GameTest.h"

namespace playtest {
namespace {

using testing::HasSubstr;
using PlayerTest = test::GameTest;

TEST_F(PlayerTest, ContinueWinsTheLevelReachedWithoutLaunchingAgain) {
    const test::TempFolder scripts;
    // What a continued script includes is continued too.
    const auto level4 =
        scripts.Write("level4.play", "include " + (test::SourceFolder() / "content/levels/004/solve.play").string());
    Play(R"(
        include content/levels/003/solve.play
        include tests/scripts/_next-level.play
    )");
    Play("continue " + level4.string());
    Play(R"play(
        expect log "Firing Level 3 (logicIndex=2)"
        expect log "Firing Level 4 (logicIndex=3)"
        expect state Win
        expect pref CurrentLevel 4
    )play");
}

TEST_F(PlayerTest, ContinueNamesTheFolderOfTheLevelReachedWhenItIsAnother) {
    Play(R"(
        remote LevelSwapFrom "4"
        remote LevelSwapTo "5"
        include content/levels/003/solve.play
        include tests/scripts/_next-level.play
    )");
    EXPECT_THAT([&] { Play("continue content/levels/004/solve.play"); },
                testing::ThrowsMessage<Failure>(HasSubstr("expected the level of folder 4, found that of folder 5")));
    Play("expect level 4");
}

TEST_F(PlayerTest, ALevelThatCannotBeLoadedIsReportedWithTheGamesReason) {
    Content().Write("levels/004/level.json", R"({"levelID": 4, "colour": 1})");
    Play(R"(
        allow "[LevelManager]"
        allow "levels/004/level.json"
    )");
    EXPECT_THAT(
        [&] { Play("start 4"); },
        testing::ThrowsMessage<Failure>(testing::AllOf(
            HasSubstr("expected the keys to take taps, found state Loading, after these errors in the game's log"),
            HasSubstr("\n  levels/004/level.json: colour: unknown field\n"))));
}

}  // namespace
}  // namespace playtest
