/*
 * Plays the LV106 level with the fixture's finger gestures and reads back where the knobs stand,
 * how far the discs are turned and what the step reports. Start builds a level from JSON, and the
 * gestures then act on that level, so it has to come first. Knobs and discs are looked up by names
 * that carry the slot's id.
 */
#include "minigames/MiniGameTest.h"
#include "minigames/slider_discs/LV106Step.h"

namespace game {
namespace {

using engine::FindObject;
using test::StandsAt;

/// One knob on a track from -2 to 2 at y = 0, that starts in the middle; its disc stands at (0, 3).
constexpr std::string_view OneSlot = R"({"gameType": "LV106", "lv106": {"slots": [{"id": 7, "sliderSprite": "red.svg",
    "sliderStartPosition": [0, 0], "discSprite": "red.svg", "discPosition": [0, 3], "rotationAtMin": 30}]}})";

class SliderDiscsTest : public test::MiniGameTest {
protected:
    static engine::Transform& Disc(int id) { return FindObject(fmt::format("LV106_Disc_{}", id))->transform(); }
    static engine::Object& Knob(int id) { return *FindObject(fmt::format("LV106_Slider_{}", id)); }
};

TEST_F(SliderDiscsTest, AKnobStopsAtTheEndsOfItsTrackAndTurnsItsDiscInProportion) {
    struct Case {
        float fingerX;
        float knobX;
        float discAngle;
    };
    // The knob's share of the track sets the angle: at x = -1 it is (-1 + 2) / 4 = 0.25, which
    // gives 30 + 0.25 * 330 = 112.5. The finger's height of 0.4 must not lift the knob.
    for (const auto [fingerX, knobX, discAngle] : {Case{5, 2, 360}, Case{-9, -2, 30}, Case{-1, -1, 30 + 330 * 0.25F}}) {
        Start(OneSlot);
        Drag({0, 0}, {fingerX, 0.4F});
        EXPECT_THAT(&Knob(7), StandsAt(knobX, 0)) << fingerX;
        EXPECT_NEAR(Disc(7).localRotation(), discAngle, 0.01) << fingerX;
    }
}

TEST_F(SliderDiscsTest, ADiscWaitsForTheFirstDragAndAHeldKnobReportsEveryFrame) {
    Start(OneSlot);
    Step();
    EXPECT_EQ(Disc(7).localRotation(), 30);  // Though its knob stands in the middle.
    std::vector<float> reported;
    engine::FindComponent<LV106Step>()->OnSliderChanged.Subscribe(*container, [&](int id, float t) {
        EXPECT_EQ(id, 7);
        reported.push_back(t);
    });
    Press({0.5F, 0});
    Step(2);
    // The knob keeps its distance from the finger that grabs it: pressed at 0.5 it stays at 0, a
    // share of 0.5, where a jump to the finger would report 0.625.
    EXPECT_THAT(reported, testing::ElementsAre(0.5F, 0.5F));
    EXPECT_NEAR(Disc(7).localRotation(), 195, 0.01);
}

TEST_F(SliderDiscsTest, ATrackOfNoLengthPinsItsKnobAndLeavesItsDiscAtTheStart) {
    Start(R"({"gameType": "LV106", "lv106": {"slots": [{"sliderSprite": "red.svg", "sliderStartPosition": [1, 0],
        "minX": 1, "maxX": 1, "discSprite": "red.svg", "discPosition": [0, 3], "discSize": [4, 2]}]}})");
    Drag({1, 0}, {3, 0});
    EXPECT_THAT(&Knob(1), StandsAt(1, 0));
    // A share worked out as 0 / 0 would be NaN, which equals no angle and would fail here.
    EXPECT_EQ(Disc(1).localRotation(), 0);
    EXPECT_NEAR(Disc(1).worldScale().x, 2, 1e-4);
}

TEST_F(SliderDiscsTest, ThreeSlotsStandReadyUnlessTheLevelSaysOtherwise) {
    const MiniGameData level = Parse<MiniGameData>(R"({"gameType": "LV106"})");
    ASSERT_EQ(level.lv106.slots.size(), 3);
    EXPECT_EQ(level.lv106.slots[2].id, 3);
    EXPECT_EQ(level.lv106.slots[2].rotationAtMax, 360);
}

TEST_F(SliderDiscsTest, ALevelLeftMidDragLeavesTheNextOneAlone) {
    Start(OneSlot);
    Press({0, 0});
    MoveTo({1, 0});
    // No release comes before this second start, so a drag that outlived its level would carry the
    // new knob to 2 and turn its disc to 360.
    Start(OneSlot);
    MoveTo({2, 0});
    Release({2, 0});
    Step();
    EXPECT_THAT(&Knob(7), StandsAt(0, 0));
    EXPECT_EQ(Disc(7).localRotation(), 30);
}

}  // namespace
}  // namespace game
