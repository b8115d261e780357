/*
 * Looks at the item buttons of the bottom bar while a check of the typed word locks them. The
 * buttons fade, but the counts on their badges keep full alpha, and a touch on a badge still has
 * to reach the button below. Alpha and touches are both asked of the UI system, so the effect of
 * parent objects is included.
 */
#include "engine/scene/Hierarchy.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "shell/hud/BottomInGameLayout.h"
#include "shell/hud/UIManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

using BottomBarTest = test::GameTest;

TEST_F(BottomBarTest, ACountStaysReadableWhileTheCheckLocksItsButton) {
    // The counts are stored before the start so that the bar shows them, and the short wait ends
    // while the check still holds the lock.
    Play("pref item_hint_count 2\npref item_search_count 3\nstart 2\nwait 2\ntype MAG\ntap @CheckButton\nwait 0.3");
    const BottomInGameLayout& bar = *UIManager::LiveBar();
    for (const engine::Button* button : {bar.hintButton.get(), bar.searchButton.get()}) {
        const auto* face = button->object().FindDescendant("Face")->GetComponent<engine::UiImage>();
        EXPECT_LT(engine::TheUi().EffectiveAlpha(*face), 0.6F) << button->object().name << " is not dimmed";
    }
    for (const engine::UiText* count : {bar.hintCountText.get(), bar.searchCountText.get()}) {
        // The badge image sits on the same object as the count, so both have to escape the
        // dimming.
        const auto* badge = count->object().GetComponent<engine::UiImage>();
        EXPECT_EQ(engine::TheUi().EffectiveAlpha(*count), 1);
        EXPECT_EQ(engine::TheUi().EffectiveAlpha(*badge), 1);
        EXPECT_EQ(count->text, count == bar.hintCountText.get() ? "x2" : "x3");
    }

    // Waits for the lock to end, because a locked button could not show where a touch goes.
    Play("wait 1\nexpect visible @HintButton");
    // The badge sits on its button's corner and must not swallow the touch.
    const engine::Graphic* touched =
        engine::TheUi().Raycast(bar.hintCountText->rectTransform().ScreenBounds().center());
    ASSERT_NE(touched, nullptr);
    EXPECT_TRUE(touched->object().IsWithin(bar.hintButton->object())) << touched->object().name;
}

}  // namespace
}  // namespace game
