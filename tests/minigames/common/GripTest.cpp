#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/MiniGameTest.h"
#include "support/GameTest.h"

namespace game {
namespace {

using test::StandsAt;

/// The screen above the bar of the fixture below, in world units.
constexpr engine::Rect PlayArea{{-5.4F, -3.6F}, {5.4F, 9.6F}};

/// As in the main scene: a bar along the bottom takes the touches there, and the play area is what lies above it.
class GripTest : public test::MiniGameTest {
protected:
    GripTest() {
        Make(R"({"components": [{"type": "Canvas"}], "children": [
            {"name": "Bar", "components": [
                {"type": "RectTransform", "anchor": "StretchBottom", "pivot": [0.5, 0], "size": [0, 600]},
                {"type": "Image"}]},
            {"name": "PlayArea", "components": [
                {"type": "RectTransform", "anchor": "Stretch", "position": [0, 300], "size": [0, -600]},
                {"type": "DragBoundsProvider", "gameplayAreaRect": "@"}]}]})");
        content.Write("hive.template.json", R"({"name": "Hive",
            "components": [{"type": "Level113_MiniGame", "colliders": ["@Bee"]}],
            "children": [{"name": "Bee", "components": [{"type": "SpriteRenderer", "sprite": "blue.svg"},
                {"type": "BoxCollider"}, {"type": "DragWithBox"}]}]})");
    }
};

MATCHER(IsWithinThePlayArea, "") {
    constexpr Vec2 Slack{0.01F};
    const engine::Rect drawn = arg->template GetComponent<engine::SpriteRenderer>()->bounds();
    const engine::Rect within{PlayArea.min - Slack, PlayArea.max + Slack};
    return within.Contains(drawn.min) && within.Contains(drawn.max);
}

/// Each draggable of the mini-games stands at (0, 0) on its own, away from any place where it would click in.
TEST_F(GripTest, EveryDraggableStaysWhereAFingerCanTakeItAgain) {
    struct Draggable {
        std::string_view game;
        std::string_view name;
    };
    const Draggable draggables[] = {
        {R"({"gameType": "LvBongDa", "lvBongDa": {"mudSprite": "red.svg", "mudPosition": [0, 6],
            "brushSprite": "blue.svg"}})",
         "Brush"},
        {R"({"gameType": "LV113", "lvl113_MiniGame": "hive.template.json"})", "Bee"},
        {R"({"gameType": "LV103", "lv103": {
            "snapSlots": [{"snapID": 1, "position": [-4, 8], "snapRadius": 0.5}],
            "draggableItems": [{"snapID": 1, "spriteBefore": "red.svg"}]}})",
         "Draggable_1"},
        {R"({"gameType": "LV104", "lv104": {
            "draggableItems": [{"snapID": 1, "sprite": "red.svg", "snapPosition": [-4, 8]}]}})",
         "LV104_Drag_1"},
        {R"({"gameType": "LV78", "hatDrop": {"itemSpawnPosition": [0, 0], "floorY": -2, "respawnDelay": 0.1,
            "items": [{"itemID": 1, "sprite": "red.svg"}]}})",
         "Item_1"},
    };
    // Onto the keys, into both bottom corners and off the screen, each in a single frame.
    const Vec2 throws[] = {{0, -9.5F}, {-9, -9.5F}, {9, -9.5F}, {9, 2}, {-3, 12}};
    for (const Draggable& draggable : draggables) {
        const std::string_view name = draggable.name;
        Start(draggable.game);
        Wait(1);
        for (const Vec2 to : throws) {
            // Found again after every wait: nothing of the scene is held across frames.
            const auto held = [&] { return engine::FindObject(name); };
            Drag(Vec2(held()->transform().position()), to);
            Wait(3);  // A hat drop's item comes to rest on its floor.
            ASSERT_NE(held(), nullptr) << name << " is gone after a throw to " << to.x << "," << to.y;
            EXPECT_THAT(held(), IsWithinThePlayArea()) << name << " thrown to " << to.x << "," << to.y;
            Press(Vec2(held()->transform().position()));
            MoveTo({1, 2});
            EXPECT_THAT(held(), StandsAt(1, 2)) << name << " taken again after " << to.x << "," << to.y;
            Release({1, 2});
        }
    }
}

/// The same in the shipped game, on three screens, for the four draggables that players lost under the keys. Each is
/// flung in one frame to every edge and corner of the screen, and then taken to a place where it clicks into nothing.
/// A draggable that clicks into its own place on the way is placed, not lost, and the flings go on from a new start.
class GripOnScreensTest : public test::GameTest {};

TEST_F(GripOnScreensTest, WhereverAFlingLeavesADraggableAFingerTakesItAgain) {
    struct Draggable {
        int level;
        std::string_view name;
        std::optional<Vec2> home;
    };
    const Draggable draggables[] = {
        {15, "Brush", {}}, {21, "Draggable_2", {}}, {25, "LV104_Drag_4", Vec2(0, 4.3F)}, {33, "Bee", {}}};
    for (const Draggable& draggable : draggables) {
        const std::string_view name = draggable.name;
        for (const Vec2 screen : {Vec2(1080, 1920), Vec2(1080, 2400), Vec2(1536, 2048)}) {
            const auto begin = [&] {
                Play(fmt::format("start {}\nwait 1.5", draggable.level));
                phone.world().Resize(screen);
                Play("wait 0.2");
            };
            begin();
            const engine::Rect view = engine::Camera::Showing()->view();
            const engine::Rect edge{view.min + Vec2(0.1F), view.max - Vec2(0.1F)};
            for (const Vec2 to : {Vec2(0, edge.min.y), edge.min, Vec2(edge.max.x, edge.min.y), edge.max,
                                  Vec2(edge.min.x, edge.max.y), Vec2(0, edge.max.y)}) {
                const std::string where =
                    fmt::format("{} on {}x{}, flung to {},{}", name, screen.x, screen.y, to.x, to.y);
                // A drag that passes within reach of the draggable's own place clicks it in there: it was taken.
                const auto placed = [&] {
                    return draggable.home && engine::Distance2D(engine::FindObject(name)->transform().position(),
                                                                *draggable.home) < 0.01F;
                };
                Play(fmt::format("drag @{} {},{} 0.02\nwait 0.5", name, to.x, to.y));
                if (!placed()) {
                    Play(fmt::format("drag @{} 3,-1.5 0.3\nwait 0.5", name));
                }
                if (placed()) {
                    begin();
                    continue;
                }
                EXPECT_THAT(engine::FindObject(name), StandsAt(3, -1.5F)) << where;
            }
        }
    }
}

}  // namespace
}  // namespace game
