/*
 * Checks how zones registered with a name, a centre and a radius claim a position, and how
 * triggering a zone stops it from claiming and shows its decorations. The fixture puts one
 * registry into the test world; each test registers zones, asks CheckEnterZone and calls
 * TriggerZone in between. Decorations fade in over time, so the second test moves the world on
 * with Step and Wait.
 */
#include "engine/render/SpriteRenderer.h"
#include "gameplay/pieces/SnapZoneRegistry.h"
#include "support/WorldTest.h"

namespace game {
namespace {

class SnapZoneRegistryTest : public test::WorldTest {
protected:
    SnapZoneRegistryTest() : zones(engine::CreateObject("Zones").AddComponent<SnapZoneRegistry>()) {}

    Ref<engine::SpriteRenderer> HiddenDecoration(std::string name) {
        auto& decoration = engine::CreateObject(std::move(name)).AddComponent<engine::SpriteRenderer>();
        decoration.color.a = 0;
        decoration.object().SetActive(false);
        return decoration;
    }

    SnapZoneRegistry& zones;
};

TEST_F(SnapZoneRegistryTest, TheEarliestUntriggeredZoneTakesAPieceOnItsEdge) {
    zones.RegisterZone("first", {0, 0, 0}, 1);
    zones.RegisterZone("second", {0.5F, 0, 0}, 1);
    // In x and y the point is exactly 1 from the first centre, so the edge counts as inside. With
    // z the distance would be about 1.12 and "second" would answer, so z must not count.
    EXPECT_EQ(zones.CheckEnterZone({1, 0, -0.5F}), "first");
    EXPECT_EQ(zones.CheckEnterZone({-1.01F, 0, 0}), std::nullopt);
    zones.TriggerZone("first");
    EXPECT_EQ(zones.CheckEnterZone({1, 0, 0}), "second");
    zones.TriggerZone("nameless");  // Only marked.
    EXPECT_EQ(zones.CheckEnterZone({1, 0, 0}), "second");
}

TEST_F(SnapZoneRegistryTest, AZoneRegisteredAgainMovesAndKeepsItsDecorationsWhichShowOnce) {
    zones.RegisterZone("peg", {0, 0, 0}, 1);
    const Ref<engine::SpriteRenderer> sock = HiddenDecoration("Sock");
    const Ref<engine::SpriteRenderer> gone = HiddenDecoration("Gone");
    zones.RegisterDecorToZone("peg", sock);
    zones.RegisterDecorToZone("peg", gone);
    zones.RegisterZone("peg", {5, 0, 0}, 0.5F);
    EXPECT_EQ(zones.CheckEnterZone({0, 0, 0}), std::nullopt);
    EXPECT_EQ(zones.CheckEnterZone({5.5F, 0, 0}), "peg");

    gone->object().Destroy();
    Step();
    zones.TriggerZone("peg");
    Wait(0.2);
    const float halfWay = sock->color.a;
    // Triggering again during the fade must not restart it: the alpha stays where it was and still
    // reaches 1 half a second after the first trigger.
    zones.TriggerZone("peg");
    EXPECT_EQ(sock->color.a, halfWay);
    Wait(0.3);
    EXPECT_TRUE(sock->object().activeSelf());
    EXPECT_EQ(sock->color.a, 1);
    EXPECT_EQ(zones.CheckEnterZone({5, 0, 0}), std::nullopt);
}

}  // namespace
}  // namespace game
