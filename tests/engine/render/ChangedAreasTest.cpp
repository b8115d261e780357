/*
 * Checks how ChangedAreas finds the parts of the screen that differ between two frames. A Scene
 * fills a DrawList; Find() compares that list with the one last given to Keep(), and the results
 * are then read as areas, as the index of the first changed shape, or as the demand to draw the
 * whole screen. Compare() runs this for a pair of scenes, and the few tests that need something to
 * happen between the two frames make the calls themselves. The order matters: without a Keep()
 * there is nothing to compare with.
 */
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/ChangedAreas.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr Vec2 Screen{200, 200};

/// Three squares far apart on a screen of 200 by 200, which a change may move, colour, add to or take away.
struct Scene {
    struct Square {
        Rect rect;
        Color color;
        // Each square makes a texture of its own, but copies of a scene share it. A copied scene
        // therefore differs from its source just in what the test changes.
        std::shared_ptr<Texture> texture = Texture::Create(Image(4, 4, {255, 255, 255, 255}));
        std::optional<Rect> clip;
    };

    std::vector<Square> squares{{{{10, 10}, {30, 30}}, {1, 0, 0, 1}},
                                {{{90, 90}, {110, 110}}, {0, 1, 0, 1}},
                                {{{160, 160}, {180, 180}}, {0, 0, 1, 1}}};
    Color background{0, 0, 0, 1};
    bool debugGui = false;

    // Refills the list from the bottom up, so a later square lies over an earlier one. Each clip
    // is popped right after its square and does not reach the next.
    void Into(DrawList& list) const {
        list.Reset(Screen, background);
        for (const Square& square : squares) {
            if (square.clip) {
                list.PushClip(*square.clip);
            }
            list.AddQuad({square.texture.get(), square.color}, {}, square.rect);
            if (square.clip) {
                list.PopClip();
            }
        }
        if (debugGui) {
            list.DrawWhole();
        }
    }
};

class ChangedAreasTest : public testing::Test {
protected:
    /// Keeps the scene as drawn, and compares the changed one with it.
    void Compare(const Scene& before, const Scene& after) {
        before.Into(_list);
        changes.Find(_list);
        changes.Keep(_list);
        // The same list is filled anew, so what Keep() stored must not depend on the list's
        // content any longer.
        after.Into(_list);
        changes.Find(_list);
    }

    // True when a single area holds the whole rectangle; two areas that cover it between them do
    // not count.
    [[nodiscard]] bool Covers(const Rect& rect) const {
        return std::ranges::any_of(changes.areas(), [&](const PixelRect& area) {
            return area.x <= rect.min.x && area.y <= rect.min.y && area.x + area.width >= rect.max.x &&
                   area.y + area.height >= rect.max.y;
        });
    }

    // The comparisons are strict, so an area that ends at x = 30 does not touch a rectangle that
    // starts there.
    [[nodiscard]] bool Touches(const Rect& rect) const {
        return std::ranges::any_of(changes.areas(), [&](const PixelRect& area) {
            return area.x < rect.max.x && rect.min.x < area.x + area.width && area.y < rect.max.y &&
                   rect.min.y < area.y + area.height;
        });
    }

    ChangedAreas changes;

private:
    DrawList _list;
};

TEST_F(ChangedAreasTest, TheSamePictureAgainChangesNothing) {
    const Scene scene;
    Compare(scene, scene);
    EXPECT_TRUE(changes.IsUnchanged());
}

TEST_F(ChangedAreasTest, EachChangeMarksWhereTheShapeWasAndIs) {
    struct Case {
        const char* change;
        std::function<void(Scene&)> apply;
        std::vector<Rect> marked;  ///< Besides, the third square stays untouched.
    };
    const Scene before;
    const std::vector<Case> cases{
        {"moved",
         [](Scene& s) {
             // The square moves by less than its size, so one area is expected to take in both
             // places: from the old corner at (10, 10) to the new one at (32, 34).
             s.squares[0].rect = {{12, 14}, {32, 34}};
         },
         {{{10, 10}, {32, 34}}}},
        {"gone", [](Scene& s) { s.squares.erase(s.squares.begin() + 1); }, {{{90, 90}, {110, 110}}}},
        {"come",
         [](Scene& s) {
             s.squares.insert(s.squares.begin(), Scene::Square{{{50, 10}, {60, 20}}, {1, 1, 1, 1}});
         },
         {{{50, 10}, {60, 20}}}},
        {"recoloured",
         [](Scene& s) {
             s.squares[1].color = {0, 1, 0, 0.5F};
         },
         {{{90, 90}, {110, 110}}}},
        {"another texture",
         [](Scene& s) { s.squares[1].texture = Texture::Create(Image(4, 4)); },
         {{{90, 90}, {110, 110}}}},
        {"clipped",
         [](Scene& s) {
             // The clip leaves the square's pixels from 90 to 100. The rest has to be marked too,
             // because what lies behind it shows again.
             s.squares[1].clip = Rect{{0, 0}, {100, 100}};
         },
         {{{90, 90}, {110, 110}}}},
        {"two far apart",
         [](Scene& s) {
             s.squares[0].color = {1, 1, 0, 1};
             // The marks for these two must not grow together over the third square, which is
             // checked below as for the other cases.
             s.squares[1].rect = {{91, 90}, {111, 110}};
         },
         {{{10, 10}, {30, 30}}, {{90, 90}, {111, 110}}}},
    };
    for (const Case& change : cases) {
        SCOPED_TRACE(change.change);
        Scene after = before;
        change.apply(after);
        Compare(before, after);
        // With the whole screen to be drawn, the single areas would say nothing.
        ASSERT_FALSE(changes.whole());
        for (const Rect& marked : change.marked) {
            EXPECT_TRUE(Covers(marked));
        }
        EXPECT_FALSE(Touches(before.squares.back().rect));
    }
}

TEST_F(ChangedAreasTest, TheShapesUnderTheFirstChangeAreTheSameAsBefore) {
    struct Case {
        const char* change;
        std::function<void(Scene&)> apply;
        // The number of shapes, counted from the bottom, that are the same in both frames. All 3
        // match when nothing changes or one is added on top, and 2 when the top one goes.
        // Inserting one at the bottom shifts the rest and gives 0.
        std::size_t firstChanged;
    };
    const std::vector<Case> cases{
        {"none", [](Scene&) {}, 3},
        {"the middle recoloured",
         [](Scene& s) {
             s.squares[1].color = {1, 1, 1, 1};
         },
         1},
        {"the bottom moved",
         [](Scene& s) {
             s.squares[0].rect = {{12, 10}, {32, 30}};
         },
         0},
        {"one come under all", [](Scene& s) { s.squares.insert(s.squares.begin(), s.squares[1]); }, 0},
        {"one come over all", [](Scene& s) { s.squares.push_back(s.squares[1]); }, 3},
        {"the top gone", [](Scene& s) { s.squares.pop_back(); }, 2},
        {"the middle gone", [](Scene& s) { s.squares.erase(s.squares.begin() + 1); }, 1},
        {"drawn whole", [](Scene& s) { s.debugGui = true; }, 0},
    };
    const Scene before;
    for (const Case& change : cases) {
        SCOPED_TRACE(change.change);
        Scene after = before;
        change.apply(after);
        Compare(before, after);
        EXPECT_EQ(changes.firstChanged(), change.firstChanged);
    }
}

TEST_F(ChangedAreasTest, PixelsWrittenUnderTheSameTextureAreAChange) {
    Scene scene;
    DrawList list;
    scene.Into(list);
    changes.Find(list);
    changes.Keep(list);
    // The write has to fall between Keep() and the second filling of the list. Compare() takes two
    // finished scenes and cannot do that.
    scene.squares[1].texture->at(0, 0) = {0, 0, 0, 255};
    // The texture stays the same object with the same size, so the change can be told only by the
    // pixels having been applied anew.
    scene.squares[1].texture->Apply();
    scene.Into(list);
    changes.Find(list);
    EXPECT_TRUE(Covers({{90, 90}, {110, 110}}));
    EXPECT_FALSE(Touches(scene.squares[0].rect));
}

TEST_F(ChangedAreasTest, ShapesThatTradePlacesInTheOrderMarkWhereTheyMeet) {
    Scene before;
    before.squares[1].rect = {{20, 20}, {40, 40}};  // Over the first square's corner.
    Scene after = before;
    // No square moves or changes its colour. Where they overlap, from 20 to 30 on both axes, the
    // other one now lies on top.
    std::swap(after.squares[0], after.squares[1]);
    Compare(before, after);
    EXPECT_TRUE(Covers({{20, 20}, {30, 30}}));
}

TEST_F(ChangedAreasTest, DrawsWholeWhenNothingCanBeCompared) {
    struct Case {
        const char* why;
        std::function<void(Scene&)> apply;
    };
    const std::vector<Case> cases{
        {"another background",
         [](Scene& s) {
             s.background = {0.2F, 0, 0, 1};
         }},
        {"the debug panel", [](Scene& s) { s.debugGui = true; }},
        {"most of the screen",
         [](Scene& s) {
             // 200 by 150 is 30,000 of the screen's 40,000 pixels, or three quarters.
             s.squares[1].rect = {{0, 0}, {200, 150}};
         }},
    };
    for (const Case& change : cases) {
        SCOPED_TRACE(change.why);
        Scene after;
        change.apply(after);
        // The two scenes do not share textures, so the squares differ in each case. These three
        // cover just 1,200 of 40,000 pixels, which does not explain a whole redraw by itself.
        Compare(Scene{}, after);
        EXPECT_TRUE(changes.whole());
    }

    DrawList list;
    Scene{}.Into(list);
    // The loop above has left a kept picture behind, so it must be dropped to get the state in
    // which there is none.
    changes.Forget();
    changes.Find(list);
    EXPECT_TRUE(changes.whole()) << "once forgotten";
    changes.Keep(list);
    // The kept list was for 200 by 200, and areas found on one size of screen mean nothing on
    // another.
    list.Reset({200, 100});
    changes.Find(list);
    EXPECT_TRUE(changes.whole()) << "on another screen";
}

TEST_F(ChangedAreasTest, TheFrameAfterTheDebugPanelIsDrawnWholeToo) {
    Scene panel;
    // Here the kept frame is the one drawn whole, and the new one is plain. The panel's pixels are
    // still on the screen and belong to no shape in the list, so they cannot be found by
    // comparing.
    panel.debugGui = true;
    Compare(panel, Scene{});
    EXPECT_TRUE(changes.whole());
}

}  // namespace
}  // namespace engine
