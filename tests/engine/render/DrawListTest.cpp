#include <functional>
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
    const std::vector<Case> cases{
        {{{0, 0}, {20, 20}}, {0, 1, 2, 0, 2, 3}},
        {{{100, 100}, {170, 170}}, {4, 5, 6, 4, 6, 7, 8, 9, 10, 8, 10, 11}},
        {{{40, 40}, {80, 80}}, {}},
        {{{0, 0}, {200, 200}}, {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7, 8, 9, 10, 8, 10, 11}},
    };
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
    struct Case {
        std::string what;
        std::function<void(DrawList&)> add;
        bool covers;
    };
    const Color opaque{1, 0.5F, 0, 1};
    const std::vector<Case> cases{
        {"an upright opaque rectangle around it",
         [&](DrawList& list) {
             list.AddQuad({nullptr, opaque}, {}, around);
         },
         true},
        {"one flipped over",
         [&](DrawList& list) {
             list.AddQuad({nullptr, opaque}, Affine::From({100, 0}, 0, {-1, 1}), around);
         },
         true},
        {"one that reaches its edges",
         [&](DrawList& list) {
             list.AddQuad({nullptr, opaque}, {}, area);
         },
         true},
        {"one turned by a little",
         [&](DrawList& list) {
             list.AddQuad({nullptr, opaque}, Affine::From({50, 50}, 1, {1, 1}), {{-20, -20}, {20, 20}});
         },
         false},
        {"one that misses a corner of it",
         [&](DrawList& list) {
             list.AddQuad({nullptr, opaque}, {}, {{30, 30}, {59, 70}});
         },
         false},
        {"one seen through",
         [&](DrawList& list) {
             list.AddQuad({nullptr, {1, 0.5F, 0, 0.99F}}, {}, around);
         },
         false},
        {"one added on",
         [&](DrawList& list) {
             list.AddQuad({nullptr, opaque, true}, {}, around);
         },
         false},
        {"one clipped short of it",
         [&](DrawList& list) {
             list.PushClip({{0, 0}, {50, 200}});
             list.AddQuad({nullptr, opaque}, {}, around);
             list.PopClip();
         },
         false},
        {"triangles of a mesh",
         [&](DrawList& list) {
             const std::array<Vertex, 4> corners{Vertex{{30, 30}}, Vertex{{70, 30}}, Vertex{{70, 70}},
                                                 Vertex{{30, 70}}};
             list.AddTriangles({nullptr, opaque}, {}, corners, std::array{0, 2, 1, 0, 3, 2});
         },
         false},
    };
    for (const Case& each : cases) {
        DrawList list;
        list.Reset({200, 200});
        each.add(list);
        ASSERT_EQ(list.shapes().size(), 1) << each.what;
        EXPECT_EQ(list.Covers(list.shapes().front(), area), each.covers) << each.what;
    }
}

}  // namespace
}  // namespace engine
