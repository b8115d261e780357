// Shipped mini-game levels with the type of their game written as a number, or as a name that the game does not know.
#include <fmt/format.h>

#include "engine/assets/JsonNode.h"
#include "engine/base/Text.h"
#include "support/GameTest.h"

namespace game {
namespace {

class MiniGameLevelTest : public test::GameTest {
protected:
    /// Writes the level of `folder` into the installed content with its `gameType` replaced by `written`.
    void StoreGameType(std::string_view folder, std::string_view from, std::string_view written) {
        const std::string file = fmt::format("levels/{}/level.json", folder);
        const std::string level = engine::ReadFile(test::SourceFolder() / "content" / file, file);
        const std::string shipped = fmt::format(R"("gameType": "{}")", from);
        ASSERT_NE(level.find(shipped), std::string::npos);
        Content().Write(file, engine::text::ReplaceAll(level, shipped, fmt::format(R"("gameType": {})", written)));
    }
};

TEST_F(MiniGameLevelTest, AGameStoredByItsNumberPlaysAsByItsName) {
    StoreGameType("017", "LV80", "3");
    Play("include content/levels/017/solve.play");
    EXPECT_EQ(log.Count("gameType"), 0);
}

TEST_F(MiniGameLevelTest, AGameThatTheLevelDoesNotKnowPlaysTheFiveStepsAfterAWarning) {
    StoreGameType("040", "LV77", R"("LV77b")");
    Play("include content/levels/040/solve.play");
    EXPECT_EQ(log.Count(R"(levels/040/level.json: miniGame.gameType: "LV77b" is none of LV77, LV78)"), 1);
}

}  // namespace
}  // namespace game
