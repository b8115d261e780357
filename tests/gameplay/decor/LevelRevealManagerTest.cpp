/*
 * Checks how hidden pictures are faded in one after another as disappearances are reported. The
 * fixture makes the manager and two inactive, fully transparent sprites. Setup hands over the
 * entries with their fade times, each NotifyDisappeared then uses up one entry, and ResetAll goes
 * back to the first.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Hierarchy.h"
#include "gameplay/decor/LevelRevealManager.h"
#include "support/WorldTest.h"

namespace game {
namespace {

class LevelRevealManagerTest : public test::WorldTest {
protected:
    LevelRevealManagerTest() {
        reveals = Make(R"({"name": "Reveals", "components": [{"type": "LevelRevealManager"}]})")
                      .GetComponent<LevelRevealManager>();
        for (const char* name : {"First", "Third"}) {
            pictures.emplace_back(Make(fmt::format(R"({{"name": "{}", "active": false,
                "components": [{{"type": "SpriteRenderer", "sprite": "red.svg", "color": "#ffffff00"}}]}})",
                                                   name))
                                      .GetComponent<engine::SpriteRenderer>());
        }
    }

    Ref<LevelRevealManager> reveals;
    std::vector<Ref<engine::SpriteRenderer>> pictures;
};

TEST_F(LevelRevealManagerTest, RevealsItsEntriesInTurnAndAGapKeepsItsTurn) {
    // The entry without a picture takes the second notification, so the last picture must wait for
    // the third.
    reveals->Setup({{pictures[0], 1}, {nullptr, 1}, {pictures[1], 0.5F}});
    reveals->NotifyDisappeared();
    EXPECT_TRUE(pictures[0]->object().activeSelf());
    Wait(0.5);
    // Halfway through a one-second fade, easing out gives 1 - (1 - 0.5)² = 0.75.
    EXPECT_NEAR(pictures[0]->color.a, 0.75, 0.03);  // Out of a quadratic curve.
    reveals->NotifyDisappeared();
    EXPECT_FALSE(pictures[1]->object().activeSelf());
    reveals->NotifyDisappeared();
    Wait(0.6);
    EXPECT_EQ(pictures[0]->color.a, 1);
    EXPECT_EQ(pictures[1]->color.a, 1);
    reveals->NotifyDisappeared();  // Past the end.
}

TEST_F(LevelRevealManagerTest, AResetHidesEverythingAtOnceAndStartsOver) {
    reveals->Setup({{pictures[0], 1}, {pictures[1], 1}});
    reveals->NotifyDisappeared();
    Wait(0.5);
    reveals->ResetAll();
    // Longer than the half second the fade had left: one still running would raise the alpha above
    // 0 again.
    Wait(1);
    EXPECT_FALSE(pictures[0]->object().activeSelf());
    EXPECT_EQ(pictures[0]->color.a, 0);

    reveals->NotifyDisappeared();
    Wait(1.1);
    EXPECT_EQ(pictures[0]->color.a, 1);
    EXPECT_FALSE(pictures[1]->object().activeSelf());
}

TEST_F(LevelRevealManagerTest, ThereIsOneAndItGoesWithItsObject) {
    Make(R"({"name": "Another", "components": [{"type": "LevelRevealManager"}]})");
    // After one step the newcomer is gone and the first manager is still the instance.
    Step();
    EXPECT_EQ(engine::FindComponents<LevelRevealManager>().size(), 1);
    EXPECT_EQ(LevelRevealManager::Instance(), reveals.get());
    reveals->object().Destroy();
    Step();
    EXPECT_EQ(LevelRevealManager::Instance(), nullptr);
}

}  // namespace
}  // namespace game
