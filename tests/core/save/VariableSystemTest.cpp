/*
 * Checks which player variables reach the preferences, how stored values are read back, and how
 * the saved board is cleared. Tests write raw preference keys to control what the getters see, and
 * Restart separates what was stored from what was held in memory.
 */
#include "core/save/GameHelper.h"
#include "core/save/VariableSystem.h"
#include "engine/assets/Preferences.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::Prefs;
using VariableSystemTest = test::WorldTest;

TEST_F(VariableSystemTest, OnlySomeSettersSurviveAKill) {
    VariableSystem::SetCountHintCurrent(7);
    VariableSystem::SetCountShowAOA(3);
    VariableSystem::SetCanShowInter(true);
    Restart();
    EXPECT_EQ(VariableSystem::CountHintCurrent(), 7);
    EXPECT_EQ(VariableSystem::CountShowAOA(), 0);
    EXPECT_FALSE(VariableSystem::CanShowInter());
}

TEST_F(VariableSystemTest, ReadsStoredValuesStrictlyAndDerivesDefaults) {
    // A stored 2 does not count as true. The 0.5 below comes back as the whole number 30, sixty
    // times as much.
    Prefs().SetInt("IsDebug", 2);
    Prefs().SetFloat("TimeGetHeart", 0.5F);
    EXPECT_FALSE(VariableSystem::IsDebug());
    EXPECT_EQ(VariableSystem::CountTimeGetHeart(), 30);
    EXPECT_THAT(VariableSystem::NameUser(), testing::MatchesRegex("Player[0-9]{5,6}"));
    // Reading the made-up default name must not store it.
    EXPECT_FALSE(Prefs().HasKey("NameUser"));
}

TEST_F(VariableSystemTest, TheFirstOpenReadsBackAndNonsenseReadsAsNow) {
    const engine::WallTime opened = std::chrono::sys_days(2024y / 3 / 9) + 11h + 123456700ns;
    VariableSystem::SetDateOpenGame(opened);
    EXPECT_EQ(VariableSystem::DateOpenGame(), opened);

    const auto readBack = [](std::string_view text) {
        Prefs().SetString("ControlGameplay", text);
        return VariableSystem::DateOpenGame();
    };
    EXPECT_EQ(readBack("2024-03-09T18:00:00.1234567+07:00"), opened);
    EXPECT_EQ(readBack("2024-03-09T11:00:00.1234567Z"), opened);
    // Texts without a zone are compared with each other, so the result does not depend on the zone
    // they are read in.
    EXPECT_EQ(readBack("03/09/2024 11:00:00") - readBack("2024-03-09"), 11h);
    for (const char* nonsense : {"", "yesterday", "2024-13-09", "2024-03-09 or so", "9999-01-01"}) {
        EXPECT_EQ(readBack(nonsense), world->clock().Now()) << nonsense;
    }
}

TEST_F(VariableSystemTest, ClearingDeletesTheBoardIfThereIsOne) {
    data.Write("grid.dat", "board");
    GameHelper::ClearData();
    // The second call finds no file, so the log still holds one deletion.
    GameHelper::ClearData();
    EXPECT_FALSE(std::filesystem::exists(data.path() / "grid.dat"));
    EXPECT_EQ(log.Count("Save deleted"), 1);
    EXPECT_EQ(VariableSystem::LevelCurrent(), 0);
}

}  // namespace
}  // namespace game
