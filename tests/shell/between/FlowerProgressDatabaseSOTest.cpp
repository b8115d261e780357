/*
 * Checks how a level number leads to a plant theme and to a bud within it, also past the last
 * theme and with incomplete lists. Each test writes its theme files first, then loads a database
 * that names them and queries it.
 */
#include "shell/between/FlowerProgressDatabaseSO.h"
#include "support/WorldTest.h"

namespace game {
namespace {

class FlowerProgressDatabaseSOTest : public test::WorldTest {
protected:
    /// Each range is (start, end); a null one is an empty entry.
    const FlowerProgressDatabaseSO& Database(std::string_view themes) {
        // The counter gives db1.json, db2.json and so on, so each database in a test is loaded
        // from a path of its own.
        const std::string path = fmt::format("db{}.json", ++_made);
        content.Write(path, fmt::format(R"({{"_themes": [{}]}})", themes));
        _database = world->assets().Load<FlowerProgressDatabaseSO>(path);
        return *_database;
    }

    void WriteTheme(std::string_view name, int start, int end) {
        content.Write(
            fmt::format("{}.json", name),
            fmt::format(R"({{"themeName": "{}", "startLevelIndex": {}, "endLevelIndex": {}}})", name, start, end));
    }

    static std::string ThemeName(const FlowerProgressDatabaseSO& database, int level) {
        const PlantThemeSO* theme = database.GetThemeForLevel(level);
        return theme != nullptr ? theme->themeName : "none";
    }

private:
    // Keeps the asset behind the reference that Database returns. The next call replaces it, so
    // finish with one database before making another.
    engine::AssetRef<FlowerProgressDatabaseSO> _database;
    int _made = 0;
};

TEST_F(FlowerProgressDatabaseSOTest, LevelsPastTheLastThemeComeRoundAgainByTheSumOfTheBudCounts) {
    WriteTheme("A", 1, 9);
    WriteTheme("B", 10, 19);
    const FlowerProgressDatabaseSO& database = Database(R"("A.json", "B.json")");
    EXPECT_EQ(database.GetTotalCycleLength(), 19);
    EXPECT_EQ(database.GetLastEndIndex(), 19);

    struct Case {
        int level;
        const char* theme;
        int bud;
    };
    // Nine buds in A and ten in B make a cycle of 19. Level 20 therefore counts as level 1, and
    // level 29 as level 10, B's first bud.
    for (const Case& each : {Case{2, "A", 1}, Case{9, "A", 8}, Case{10, "B", 0}, Case{20, "A", 0}, Case{28, "A", 8},
                             Case{29, "B", 0}, Case{0, "B", 0}}) {
        SCOPED_TRACE(each.level);
        EXPECT_EQ(ThemeName(database, each.level), each.theme);
        EXPECT_EQ(database.GetBudIndex(each.level), each.bud);
    }
}

TEST_F(FlowerProgressDatabaseSOTest, OddListsStillLeadSomewhere) {
    WriteTheme("A", 1, 9);
    // The end lies before the start: 4 - 5 + 1 = 0 buds.
    WriteTheme("Bare", 5, 4);
    WriteTheme("Late", 40, 49);

    const FlowerProgressDatabaseSO& single = Database(R"("A.json", "Bare.json")");
    EXPECT_EQ(single.GetTotalCycleLength(), 9) << "a theme without buds adds nothing";
    // With a cycle of 9, level 10 is level 1 again and level 18 is level 9, the last bud.
    EXPECT_EQ(single.GetBudIndex(10), 0);
    EXPECT_EQ(single.GetBudIndex(18), 8);

    // An empty first entry starts the cycle at 0; a level in no range falls back to that entry.
    const FlowerProgressDatabaseSO& gapped = Database(R"(null, "Late.json")");
    EXPECT_EQ(gapped.GetTotalCycleLength(), 10);
    EXPECT_EQ(ThemeName(gapped, 45), "Late");
    // The entry fallen back to is itself null, so the caller must still expect no theme.
    EXPECT_EQ(ThemeName(gapped, 3), "none");
    EXPECT_TRUE(log.Has("FALLBACK to themes[0]"));
    EXPECT_EQ(gapped.GetThemeByIndex(1)->themeName, "Late");

    log.Allow("out of range");
    // Two entries have indices 0 and 1, so 2 is the first one outside.
    EXPECT_EQ(gapped.GetThemeByIndex(2), nullptr);
    log.Allow("Chưa có theme nào");
    const FlowerProgressDatabaseSO& empty = Database("");
    EXPECT_EQ(empty.GetThemeForLevel(3), nullptr);
    EXPECT_EQ(empty.GetBudIndex(3), 0);
}

}  // namespace
}  // namespace game
