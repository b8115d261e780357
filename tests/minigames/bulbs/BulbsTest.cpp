/*
 * Plays the bulb game by taps and reads the outcome from the scene: the sprite a bulb shows, the
 * alpha of its number and the angle of the arrow. Begin puts the step on a bare host and counts
 * completions through its callback, while the test of a replaced level goes through Start. Bulbs,
 * numbers and arrow are looked up by name at each check, so no reference to them can outlive a
 * level.
 */
#include "engine/render/SpriteRenderer.h"
#include "minigames/MiniGameTest.h"
#include "minigames/bulbs/LV80Step.h"

namespace game {
namespace {

using engine::FindObject;
using testing::ElementsAre;
using testing::HasSubstr;

class BulbsTest : public test::MiniGameTest {
protected:
    /// `count` bulbs in a row along y = 0, two units apart, that show hand-1.svg when lit.
    static std::string Bulbs(int count) {
        std::string bulbs;
        for (int i = 0; i < count; ++i) {
            // The first placeholder takes the comma between entries, which keeps the list valid
            // JSON. Bulb 2, for example, gets position [4, 0] and numberPosition [4, 2].
            bulbs += fmt::format(R"({}{{"position": [{}, 0], "size": [1, 1], "offSprite": "red.svg",
                "onSprite": "hand-1.svg", "numberSprite": "red.svg", "numberPosition": [{}, 2],
                "numberFadeDuration": 0.4}})",
                                 i == 0 ? "" : ",", 2 * i, 2 * i);
        }
        return fmt::format(R"({{"arrowSprite": "red.svg", "arrowPosition": [0, 4], "arrowSize": [1, 0.5],
            "arrowRotations": [{{"from": 0, "to": 90}}, {{"from": 90, "to": 180}}, {{"from": 180, "to": 270}}],
            "arrowRotateDuration": 0.2, "completionDelay": 0.5, "bulbs": [{}]}})",
                           bulbs);
    }

    LV80Step& Begin(int count) {
        engine::Object& host = engine::CreateObject("Host");
        auto& step = host.AddComponent<LV80Step>();
        step.Begin(Parse<LV80Data::LV80Config>(Bulbs(count)), host, [this] { ++completions; });
        return step;
    }

    static void TapBulb(int index) { Tap({2.0F * static_cast<float>(index), 0}); }

    static bool IsLit(int index) {
        const auto* bulb = FindObject(fmt::format("Bulb_{}", index))->GetComponent<engine::SpriteRenderer>();
        return bulb->sprite->name().find("hand-1") != std::string::npos;
    }

    static float NumberAlpha(int index) {
        return FindObject(fmt::format("Num_{}", index))->GetComponent<engine::SpriteRenderer>()->color.a;
    }

    static float ArrowAngle() { return FindObject("Arrow_LV80")->transform().localRotation(); }

    int completions = 0;
};

TEST_F(BulbsTest, BulbsLitInOrderTurnTheArrowAndAWrongOnePutsAllOut) {
    const LV80Step& step = Begin(5);
    TapBulb(0);
    // Half of the number's fade of 0.4, hence an alpha near 0.5.
    Wait(0.2);
    EXPECT_NEAR(NumberAlpha(0), 0.5, 0.05);
    TapBulb(1);
    Wait(0.1);
    // The turn started by the previous tap takes 0.2 and is half done here; the arrow must still
    // end at 270, where the third rotation ends.
    TapBulb(2);
    Wait(0.5);
    EXPECT_TRUE(IsLit(0) && IsLit(1) && IsLit(2) && !IsLit(3));
    EXPECT_EQ(NumberAlpha(1), 1);
    EXPECT_EQ(ArrowAngle(), 270);
    EXPECT_EQ(step.currentStep(), 3);

    // Bulb 3 was due. No wait follows, so the reset has to be complete as soon as the tap is.
    TapBulb(4);
    EXPECT_FALSE(IsLit(0) || IsLit(1) || IsLit(2));
    EXPECT_EQ(NumberAlpha(0), 0);
    EXPECT_EQ(ArrowAngle(), 0);
    EXPECT_EQ(step.currentStep(), 0);
    TapBulb(0);
    EXPECT_TRUE(IsLit(0));
}

TEST_F(BulbsTest, TappingALitBulbCountsAsWrongAndCutsItsFadeShort) {
    Begin(3);
    TapBulb(0);
    Wait(0.1);
    TapBulb(0);
    // Outlasts the 0.3 left of the fade, so a fade that went on would leave the alpha above 0.
    Wait(0.5);
    EXPECT_FALSE(IsLit(0));
    EXPECT_EQ(NumberAlpha(0), 0);
}

TEST_F(BulbsTest, WithOnlyTheLastBulbLeftTheArrowGoesAndTheLastTapEndsTheGame) {
    Begin(2);
    TapBulb(0);
    EXPECT_FALSE(Shows("Arrow_LV80"));
    TapBulb(1);
    // The game is won by now, so a tap on a lit bulb no longer puts the others out.
    TapBulb(0);
    EXPECT_TRUE(IsLit(0) && IsLit(1));
    Wait(0.45);
    EXPECT_EQ(completions, 0);
    Wait(0.1);
    EXPECT_EQ(completions, 1);
}

TEST_F(BulbsTest, ASingleBulbIsDoneWithOneTap) {
    Begin(1);
    TapBulb(0);
    Wait(0.6);
    EXPECT_EQ(completions, 1);
}

TEST_F(BulbsTest, SizesAreInWorldUnits) {
    Begin(1);
    // red.svg is 2 by 1 units, so a size of [1, 1] becomes a scale of 1/2 and 1/1. The number has
    // no size in the JSON and keeps scale 1.
    EXPECT_EQ(FindObject("Bulb_0")->transform().localScale(), Vec3(0.5, 1, 1));
    EXPECT_EQ(FindObject("Arrow_LV80")->transform().localScale(), Vec3(0.5, 0.5, 1));
    EXPECT_EQ(FindObject("Num_0")->transform().localScale(), Vec3(1));
}

TEST_F(BulbsTest, ALevelReplacedMidTurnLeavesTheNextOneAlone) {
    Start(fmt::format(R"({{"gameType": "LV80", "lv80": {}}})", Bulbs(3)));
    TapBulb(0);
    Wait(0.1);
    Start(fmt::format(R"({{"gameType": "LV80", "lv80": {}}})", Bulbs(3)));
    // Longer than the first level's turn and fade, either of which would otherwise show on the new
    // objects of the same names.
    Wait(1);
    EXPECT_EQ(ArrowAngle(), 0);
    EXPECT_FALSE(IsLit(0));
    EXPECT_EQ(NumberAlpha(0), 0);
    TapBulb(0);
    EXPECT_TRUE(IsLit(0));
}

TEST_F(BulbsTest, ALevelWithoutBulbsIsReported) {
    const auto record = Parse<MiniGameData>(R"({"enabled": true, "gameType": "LV80", "lv80": {}})");
    EXPECT_THAT(record.FindProblems(), ElementsAre(HasSubstr("no bulbs")));
}

}  // namespace
}  // namespace game
