/*
 * Follows the hint button from the press to the picture and checks when it begins to pulse for
 * attention. Using an item spends one and opens the popup without pausing the game. The pulse
 * depends on the time in the level and on whether the button was pressed since it began.
 */
#include "core/data/LevelDataSO.h"
#include "core/levels/LevelManager.h"
#include "shell/hud/UIManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

class HintFlowTest : public test::GameTest {
protected:
    static engine::SpriteRef Picture() {
        return engine::FindObject("HintImage")->GetComponent<engine::UiImage>()->sprite;
    }

    [[nodiscard]] bool PulsesWithin(double seconds) {
        // A scale above 1.15 counts as a pulse. The wait ends at the first one, so a false result
        // means that the full time has passed.
        return StepUntil([] { return UIManager::LiveBar()->hintButtonRect->transform().localScale().x > 1.15F; },
                         seconds);
    }
};

TEST_F(HintFlowTest, AnItemOpensTheLevelsPictureWithoutPausing) {
    Play("pref item_hint_count 2\nstart 2\nwait 1\ntap @HintButton\nwait 0.5");
    Play("expect pref item_hint_count 1\nexpect state Playing\nexpect hidden @CheckButton");
    EXPECT_EQ(Picture(), LevelManager::Instance()->CurrentLevel()->hintSprite);
    EXPECT_EQ(log.Count("SpendResource — resource_type=booster resource_name=Hint"), 1);
    Play("tap @HintClose\nexpect hidden @HintPopup\nexpect visible @CheckButton");
}

TEST_F(HintFlowTest, TheButtonPulsesAfterThirtySecondsUntilItIsPressed) {
    // The press at 10 seconds does not restart the count: the pulse comes between about 26.5 and
    // 31.5 seconds after the start, not 30 after the press.
    Play("start 2\nwait 10\ntap @HintButton\nwait 0.5\ntap @HintClose");
    EXPECT_FALSE(PulsesWithin(16));
    EXPECT_TRUE(PulsesWithin(5));
    Play("tap @HintButton\nwait 0.5\ntap @HintClose");
    EXPECT_FALSE(PulsesWithin(40));

    // A new level starts the count afresh, although the pulse had been silenced by a press.
    LevelManager::Instance()->GoToLevelNoLoading(2);
    EXPECT_FALSE(PulsesWithin(29));
    EXPECT_TRUE(PulsesWithin(3));
}

}  // namespace
}  // namespace game
