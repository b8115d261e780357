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
}

}  // namespace
}  // namespace engine
