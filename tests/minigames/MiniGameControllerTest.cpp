/*
 * Runs whole mini-games from small JSON records and checks the controller around them: the fade of
 * the cover, the order of steps and cutscenes, the reading of the game's type and the reported
 * content problems. Start replaces the running game and hands the shared cover to a new
 * controller, so several tests depend on what the previous game leaves behind. Progress is
 * observed through object names, the step index, the cover's alpha and the log.
 */
#include "minigames/MiniGameTest.h"
#include "minigames/common/BaseMiniGame.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Gives the base class a name that template JSON can use. As a namespace-scope constant it is
// registered before the tests run.
const auto registered = engine::ComponentType<BaseMiniGame>("PlainMiniGame");

class MiniGameControllerTest : public test::MiniGameTest {
protected:
    static constexpr std::string_view TemplateGame =
        R"({"gameType": "LV113", "lvl113_MiniGame": "game.template.json"})";

    MiniGameControllerTest() { content.Write("game.template.json", R"({"components": [{"type": "PlainMiniGame"}]})"); }

    // An inactive cover counts as 0 whatever alpha it was left with, so a game may uncover the
    // screen by hiding the object.
    [[nodiscard]] float Covered() const { return cover->object().activeSelf() ? cover->alpha : 0; }
};

TEST_F(MiniGameControllerTest, ATemplateGameTakesInputOnceItHasFadedIn) {
    Start(TemplateGame);
    const auto* game = engine::FindComponent<BaseMiniGame>();
    // No frame has run yet: StartMiniGame itself must make the cover opaque.
    EXPECT_EQ(Covered(), 1);
    Wait(0.3);
    // Half the cover is left after 0.3 seconds, which fits a fade of about 0.6; the tolerance
    // absorbs whole frames. Input must stay off until the fade is over.
    EXPECT_NEAR(Covered(), 0.5, 0.06);
    EXPECT_FALSE(game->interactive);
    Wait(0.4);
    EXPECT_FALSE(cover->object().activeSelf());
    EXPECT_TRUE(game->interactive);
}

TEST_F(MiniGameControllerTest, ALevelReplacedDuringItsFadeLeavesTheCoverToTheNext) {
    Start(TemplateGame);
    Wait(0.3);
    // The first fade is about half done here. The second game must start again from an opaque
    // cover, and the end of the first must not clear it.
    Start(TemplateGame);
    Step();
    EXPECT_GT(Covered(), 0.9);

    // With no next game to take over the cover, destroying the container mid-fade has to uncover
    // the screen.
    container->Destroy();
    Step();
    EXPECT_EQ(Covered(), 0);
}

TEST_F(MiniGameControllerTest, AMissingTemplateIsAnErrorAndUncoversTheScreen) {
    cover->object().SetActive(true);
    Start(R"({"gameType": "LV114"})");
    EXPECT_TRUE(log.Has("LV114 game has no template"));
    EXPECT_EQ(Covered(), 0);
}

TEST_F(MiniGameControllerTest, TheNextStepStartsAtTheFlaggedEntryWhileTheCutscenePlaysOn) {
    // Each "act" lasts one second and both entries carry the flag. The first one to end releases
    // step 3 while the second still plays; the second flag must not advance the index again, so it
    // is still 1 at the end.
    const auto& controller = Start(R"({"original": {
        "step1": {"backgrounds": [{"sprite": "red.svg"}], "tapObjects": [{"sprite": "red.svg"}]},
        "step2Cutscene": {"skeletons": [
            {"skeletonConfig": {"skeletonDataAsset": "actor.skeleton.json"}, "animationName": "act", "triggerNextStepAfterThis": true},
            {"skeletonConfig": {"skeletonDataAsset": "actor.skeleton.json"}, "animationName": "act", "triggerNextStepAfterThis": true}]},
        "step3": {"backgrounds": [{"sprite": "red.svg"}]}}})");
    Tap({0, 0});
    Wait(1.2);
    EXPECT_TRUE(Shows("S1_BG"));
    EXPECT_EQ(controller.CurrentStepIndex(), 0);

    Wait(0.4);
    EXPECT_FALSE(Shows("S1_BG"));
    EXPECT_TRUE(Shows("S3_BG") && Shows("Cutscene_Skeleton"));
    EXPECT_EQ(controller.CurrentStepIndex(), 1);

    Wait(1);
    EXPECT_FALSE(Shows("Cutscene_Skeleton"));
    EXPECT_EQ(controller.CurrentStepIndex(), 1);
}

TEST_F(MiniGameControllerTest, AnEmptyCutsceneStillReleasesTheNextStepAndCleanupAllEndsIt) {
    auto& controller = Start(R"({"original": {"step1": {"tapObjects": [{"sprite": "red.svg"}]}}})");
    Tap({0, 0});
    Wait(0.4);
    EXPECT_TRUE(log.Has("Skeleton list EMPTY"));
    EXPECT_EQ(controller.CurrentStepIndex(), 1);

    controller.CleanupAll();
    // The controller's own object is a child of the container, so an empty list means that it is
    // gone too. The `controller` reference must not be used after this.
    Step();
    EXPECT_TRUE(container->children().empty());
}

TEST_F(MiniGameControllerTest, ATypeIsReadByNameOrNumberAndAnyOtherValuePlaysTheFiveSteps) {
    const std::vector<std::pair<std::string, MiniGameType>> known{{R"("LV80")", MiniGameType::LV80},
                                                                  {"3", MiniGameType::LV80},
                                                                  {"0", MiniGameType::LV77},
                                                                  {"14", MiniGameType::LV114},
                                                                  {"11", MiniGameType::LvBongDa}};
    for (const auto& [written, type] : known) {
        EXPECT_EQ(Parse<MiniGameData>(fmt::format(R"({{"gameType": {}}})", written)).gameType, type) << written;
    }
    EXPECT_FALSE(log.Has("gameType"));

    // Names are case-sensitive, 15 lies one past LV114, and a number must be whole and not
    // negative. Each of these falls back to LV77 with a message that quotes the value as written.
    for (const std::string written : {R"("LV99")", R"("lv80")", "15", "-1", "2.5"}) {
        EXPECT_EQ(Parse<MiniGameData>(fmt::format(R"({{"gameType": {}}})", written)).gameType, MiniGameType::LV77);
        EXPECT_TRUE(log.Has(fmt::format("level.json: gameType: {} is none of LV77, LV78", written))) << written;
    }
    // A value that is neither text nor a number is an error, not a fallback.
    EXPECT_THROW(Parse<MiniGameData>(R"({"gameType": true})"), engine::ContentError);

    Start(R"({"gameType": 15, "original": {"step1": {"backgrounds": [{"sprite": "red.svg"}]}}})");
    Step();
    EXPECT_TRUE(Shows("S1_BG"));
}

TEST_F(MiniGameControllerTest, WhatCannotBeFinishedIsReported) {
    // The problems come in step order: a tap object without a sprite, two slots that both want
    // "a", which leaves none for "b", and a round whose only collider is not marked correct.
    const auto record = Parse<MiniGameData>(R"({"enabled": true, "original": {
        "step1": {"tapObjects": [{}]},
        "step3": {"flowers": [{"flowerID": "a"}, {"flowerID": "b"}], "slots": [{"requiredFlowerID": "a"}, {"requiredFlowerID": "a"}]},
        "step5": {"rounds": [{"colliders": [{}]}]}}})");
    EXPECT_THAT(record.FindProblems(),
                ElementsAre(HasSubstr("no sprite"), HasSubstr("several slots"),
                            HasSubstr("no slot accepts the flower \"b\""), HasSubstr("no correct zone")));
}

}  // namespace
}  // namespace game
