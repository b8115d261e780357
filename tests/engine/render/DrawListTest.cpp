/*
 * Fills a draw list and puts two questions to it: which indices of a batch belong to shapes that
 * meet an area, and whether one shape alone hides an area. The first test compares exact index
 * lists, so it also fixes the order in which a quad is cut into triangles.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

using testing::ElementsAreArray;

TEST(DrawListTest, AnAreaTakesOnlyTheShapesOfABatchThatMeetIt) {
    const std::shared_ptr<Texture> texture = Texture::Create(Image(4, 4, {255, 255, 255, 255}));
    DrawList list;
    list.Reset({200, 200});
    // One texture, so the three squares share one batch.
    for (const Rect& square : {Rect{{10, 10}, {30, 30}}, Rect{{90, 90}, {110, 110}}, Rect{{160, 160}, {180, 180}}}) {
        list.AddQuad({texture.get(), {1, 1, 1, 1}}, {}, square);
    }
    ASSERT_EQ(list.batches().size(), 1);
    const DrawList::Batch& batch = list.batches().front();

    struct Case {
        Rect area;
        std::vector<int> indices;
    };
    // Each quad has four corners and the indices 0 1 2 0 2 3, raised by four for every quad before
    // it. The area from 100 to 170 overlaps the second square up to 110 and the third from 160, so
    // both are given; the area from 40 to 80 lies in the gap between 30 and 90.
    const std::vector<Case> cases{
        {{{0, 0}, {20, 20}}, {0, 1, 2, 0, 2, 3}},
        {{{100, 100}, {170, 170}}, {4, 5, 6, 4, 6, 7, 8, 9, 10, 8, 10, 11}},
        {{{40, 40}, {80, 80}}, {}},
        {{{0, 0}, {200, 200}}, {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7, 8, 9, 10, 8, 10, 11}},
    };
    // The 99 shows that a call replaces what the vector held instead of adding to it.
    std::vector<int> indices{99};
    for (const Case& each : cases) {
        list.IndicesMeeting(batch, each.area, indices);
        EXPECT_THAT(indices, ElementsAreArray(each.indices))
            << "area from " << each.area.min.x << " to " << each.area.max.x;
    }
    // From the second shape on, as when the first lies hidden.
    list.IndicesMeeting(batch, {{0, 0}, {200, 200}}, indices, 1);
    EXPECT_THAT(indices, ElementsAreArray({4, 5, 6, 4, 6, 7, 8, 9, 10, 8, 10, 11}));
}

TEST(DrawListTest, OnlyAnUprightOpaqueRectangleAroundAnAreaCoversIt) {
    const Rect area{{40, 40}, {60, 60}};
    const Rect around{{30, 30}, {70, 70}};
    const Rect wholeScreen{{0, 0}, {200, 200}};
    const Color opaque{1, 0.5F, 0, 1};
    struct Case {
        std::string what;
        Paint paint;
        Affine toScreen;
        Rect rect;
        Rect clip;
        bool covers;
    };
    // The flip maps x to 100 - x, so 30 to 70 becomes 70 to 30 and the corners change sides. The
    // turned square does enclose the area, its sides being 20 from the centre and the area's
    // corners about 14, yet it must be refused.
    const std::vector<Case> cases{
        {"an upright opaque rectangle around it", {nullptr, opaque}, {}, around, wholeScreen, true},
        {"one flipped over", {nullptr, opaque}, Affine::From({100, 0}, 0, {-1, 1}), around, wholeScreen, true},
        {"one that reaches its edges", {nullptr, opaque}, {}, area, wholeScreen, true},
        {"one turned by a little",
         {nullptr, opaque},
         Affine::From({50, 50}, 1, {1, 1}),
         {{-20, -20}, {20, 20}},
         wholeScreen,
         false},
        {"one that misses a corner of it", {nullptr, opaque}, {}, {{30, 30}, {59, 70}}, wholeScreen, false},
        {"one seen through", {nullptr, {1, 0.5F, 0, 0.99F}}, {}, around, wholeScreen, false},
        {"one added on", {nullptr, opaque, true}, {}, around, wholeScreen, false},
        {"one clipped short of it", {nullptr, opaque}, {}, around, {{0, 0}, {50, 200}}, false},
    };
    DrawList list;
    for (const Case& each : cases) {
        list.Reset(wholeScreen.max);
        list.PushClip(each.clip);
        list.AddQuad(each.paint, each.toScreen, each.rect);
        ASSERT_EQ(list.shapes().size(), 1) << each.what;
        EXPECT_EQ(list.Covers(list.shapes().front(), area), each.covers) << each.what;
    }

    // The triangles of a mesh may leave holes, whatever their corners.
    list.Reset(wholeScreen.max);
    const std::array<Vertex, 4> corners{Vertex{{30, 30}}, Vertex{{70, 30}}, Vertex{{70, 70}}, Vertex{{30, 70}}};
    // These two triangles do fill the square from 30 to 70, and the answer must still be no.
    list.AddTriangles({nullptr, opaque}, {}, corners, std::array{0, 2, 1, 0, 3, 2});
    EXPECT_FALSE(list.Covers(list.shapes().front(), area));
}

}  // namespace
}  // namespace engine
