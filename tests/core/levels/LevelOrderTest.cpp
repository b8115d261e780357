/*
 * Checks the pure rules that turn a player's position into a level: looping over the tail, swaps,
 * asset keys by edition and time limits from JSON. The tests call these directly, with no managers
 * running. LevelSwapConfig keeps its swaps between calls, so each Build has to replace what the
 * one before it left.
 */
#include "core/levels/LevelKeys.h"
#include "core/levels/LevelOrder.h"
#include "core/levels/LevelSwapConfig.h"
#include "core/levels/LevelTimeApplier.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using LevelOrderTest = test::WorldTest;

TEST_F(LevelOrderTest, LoopsOverItsTail) {
    struct Case {
        int total, loopStart, logical, physical, offset;
    };
    // With 120 levels looping from 9, the tail holds 111. Index 230 is 110 past the end, so it
    // lands on 9 + 110 = 119 with offset 230 - 119 = 111; index 231 starts the next round at 9. A
    // loop start at the end leaves no tail, so the last level repeats, and an empty order gives
    // -1.
    for (const Case& c : std::vector<Case>{{120, 9, 119, 119, 0},
                                           {120, 9, 120, 9, 111},
                                           {120, 9, 230, 119, 111},
                                           {120, 9, 231, 9, 222},
                                           {120, 9, -4, 0, 0},
                                           {5, 5, 17, 4, 0},
                                           {0, 9, 0, -1, 0}}) {
        const auto database = std::make_shared<LevelDatabaseSO>(LevelDatabaseSO{std::vector<LevelInfo>(c.total)});
        const auto [physical, offset] = LevelOrder(database, c.loopStart).ResolveIndices(c.logical);
        EXPECT_EQ(std::pair(physical, offset), std::pair(c.physical, c.offset)) << c.logical;
    }
}

TEST_F(LevelOrderTest, SwapsAreClosedIntoCycles) {
    struct Case {
        std::string from, to;
        std::map<int, int> plays;
    };
    // A level moves to the place it is paired with, and the place left open takes the level pushed
    // out. For 5 to 8 and 8 to 12, place 8 plays 5, place 12 plays 8, and 5 closes the cycle with
    // 12. If a target repeats, the first pair stands; if a source repeats, the last does. Lists of
    // unequal length give no swaps.
    for (const Case& c : std::vector<Case>{{"5", "8", {{5, 8}, {8, 5}}},
                                           {"5,8", "8,12", {{5, 12}, {8, 5}, {12, 8}}},
                                           {"5,6", "8,8", {{5, 8}, {8, 5}}},
                                           {"5,5", "8,9", {{5, 9}, {9, 5}}},
                                           {"0,-1,3", "4,5,3", {}},
                                           {"5,6", "8", {}},
                                           {"1;3", "2 4", {{1, 2}, {2, 1}, {3, 4}, {4, 3}}},
                                           {" ", "8", {}}}) {
        LevelSwapConfig::Build(c.from, c.to);
        std::map<int, int> plays;
        // Starts below zero to show that indices outside the order are never reported as swapped.
        for (int index = -2; index < 20; ++index) {
            if (LevelSwapConfig::IsSwapped(index)) {
                plays[index + 1] = LevelSwapConfig::Resolve(index) + 1;
            }
        }
        EXPECT_EQ(plays, c.plays) << c.from << " to " << c.to;
    }
}

TEST_F(LevelOrderTest, SwapListsSurvivePasting) {
    // Quotes, spaces, line breaks and the zero-width space U+200B are stripped, and a plus sign is
    // accepted. "x7" is skipped with a message, and the last number, too large for a 32-bit int,
    // is left out.
    EXPECT_THAT(LevelSwapConfig::ParseIntArray(" \"5, \u200B8,x7,+9\n,99999999999\" "), ElementsAre(5, 8, 9));
    EXPECT_TRUE(log.Has("token: 'x7' (raw byte: 120)"));
    EXPECT_THAT(LevelSwapConfig::ParseIntArray("''"), testing::IsEmpty());
}

TEST_F(LevelOrderTest, TheKeyFollowsTheEdition) {
    using testing::EndsWith;
    // With both flags set, index 0 takes the story variant and index 1 the marketing folder, but
    // level 1234 falls back to the ordinary one. Numbers are padded to three digits, and longer
    // ones stay whole.
    const LevelEdition both{.isStoryNew = true, .isMarketing = true};
    EXPECT_THAT(LevelKey(0, 4, both), EndsWith("/Levels/Level_004_New.asset"));
    EXPECT_THAT(LevelKey(1, 4, both), EndsWith("/LevelZvs/Level_004.asset"));
    EXPECT_THAT(LevelKey(1, 1234, both), EndsWith("/Levels/Level_1234.asset"));
    EXPECT_THAT(LevelKey(0, 4, {}), EndsWith("/Levels/Level_004.asset"));
}

TEST_F(LevelOrderTest, FaultyTimeLimitsGiveNone) {
    // One bad entry rejects the whole text: the valid 5 beside "x" is not kept. All six give
    // nothing, yet just three are logged as failures.
    for (const char* json : {"", "{}", "null", "[1]", R"({"1": 5, "x": 4})", R"({"1": "soon"})"}) {
        EXPECT_EQ(LevelTimeApplier::Parse(json), std::nullopt) << json;
    }
    EXPECT_EQ(log.Count("Parse JSON thất bại"), 3);
}

}  // namespace
}  // namespace game
