/*
 * Checks that measured text grows with its font size, stays on one line however long it is, and
 * includes its padding.
 */
#include "engine/debug/DebugGui.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using DebugGuiTest = test::WorldTest;

TEST_F(DebugGuiTest, ALabelIsMeasuredOnOneLineWithItsPadding) {
    const GuiStyle small{.fontSize = 20};
    const Vec2 word = DebugGui::Measure("FPS: 60.0", small);
    EXPECT_GT(word.x, word.y);
    EXPECT_NEAR(DebugGui::Measure("FPS: 60.0", GuiStyle{.fontSize = 40}).x, 2 * word.x, 0.5);

    const Vec2 longer = DebugGui::Measure("FPS: 60.0 FPS: 60.0 FPS: 60.0 FPS: 60.0 FPS: 60.0 FPS: 60.0", small);
    EXPECT_FLOAT_EQ(longer.y, word.y);  // Never wrapped.
    // Six copies and the five spaces between them must be wider than five copies.
    EXPECT_GT(longer.x, 5 * word.x);

    GuiStyle padded = small;
    padded.padding = {3, 5};
    // Padding counts on both sides: 2 * 3 across and 2 * 5 down.
    EXPECT_EQ(DebugGui::Measure("FPS: 60.0", padded), word + Vec2(6, 10));
}

}  // namespace
}  // namespace engine
