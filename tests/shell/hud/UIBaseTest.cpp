/*
 * Shows and hides a small popup built from JSON, and checks its background alpha, the scale and
 * place of its box, and whether it ends switched off. The waits of half a second let an animation
 * finish; shorter ones look into the middle of a hide.
 */
#include "engine/ui/UiImage.h"
#include "shell/hud/UIBase.h"
#include "support/WorldTest.h"

namespace game {
namespace {

class UIBaseTest : public test::WorldTest {
protected:
    // The popup starts inactive. `fields` is spliced unparsed into the UIBase component, so it
    // must be valid JSON members without a trailing comma.
    UIBase& MakePopup(std::string_view fields, bool withBackground = true) {
        const std::string json = fmt::format(
            R"({{"name": "Popup", "active": false, "children": [{{"name": "Box"}}],
                 "components": [{} {{"type": "UIBase", "objVisual": "@Box", {}}}]}})",
            withBackground ? R"({"type": "Image", "color": "#000000cc"},)" : "", fields);
        return *Make(json).GetComponent<UIBase>();
    }
};

TEST_F(UIBaseTest, FadesBackToItsAuthoredAlpha) {
    UIBase& popup = MakePopup(R"("IsVisual": true, "isScale": true)");
    const engine::Transform& box = popup.object().FindDescendant("Box")->transform();
    popup.Show();
    EXPECT_EQ(box.localScale().x, 0);
    Wait(0.5);
    popup.Hide();
    Wait(0.5);
    EXPECT_EQ(popup.ImgPanel()->color.a, 0);

    popup.Show();
    Wait(0.5);
    // The authored alpha is cc, which is 204 of 255 or 0.8. The hide left 0 behind, so a second
    // show that aimed at the current alpha would stay invisible.
    EXPECT_FLOAT_EQ(popup.ImgPanel()->color.a, 0.8F);
    EXPECT_EQ(box.localScale().x, 1);
}

TEST_F(UIBaseTest, EveryHideEndsSwitchedOff) {
    struct Case {
        const char* fields;
        bool withBackground;
        bool takesTime;
    };
    // A hide takes time only with IsVisual set and something to animate: a moving box or a
    // background to fade. The first case lacks the flag and the last has neither, so both are off
    // at once.
    for (const Case& each : {Case{R"("IsVisual": false, "isScale": true)", true, false},
                             Case{R"("IsVisual": true, "isLocalMoveX": true, "isLocalMoveY": true)", false, true},
                             Case{R"("IsVisual": true)", true, true}, Case{R"("IsVisual": true)", false, false}}) {
        SCOPED_TRACE(each.fields);
        UIBase& popup = MakePopup(each.fields, each.withBackground);
        popup.Show();
        Wait(0.5);
        ASSERT_TRUE(popup.object().activeSelf());
        popup.Hide();
        Wait(0.3);
        EXPECT_EQ(popup.object().activeSelf(), each.takesTime);
        Wait(0.2);
        EXPECT_FALSE(popup.object().activeSelf());
    }
}

TEST_F(UIBaseTest, StaysWhenShownAgainDuringItsHide) {
    UIBase& popup = MakePopup(R"("IsVisual": true, "isLocalMoveY": true, "valFrom": -900, "valTo": 40)");
    popup.Show();
    Wait(0.5);
    popup.Hide();
    Wait(0.2);
    // A hide lasts longer than 0.3 seconds, so this show interrupts it. A switch-off left over
    // from that hide would fall within the next wait.
    popup.Show();
    Wait(0.5);
    EXPECT_TRUE(popup.object().activeSelf());
    EXPECT_EQ(popup.object().FindDescendant("Box")->transform().localPosition().y, 40);
}

}  // namespace
}  // namespace game
