/*
 * Checks the object pool's limits, order and callbacks, a child component search, and an asset
 * holder that loads on demand. Pebble records the pool's calls, so a test can see both their order
 * and whether the object was active at the time.
 */
#include "core/util/ComponentExtesions.h"
#include "core/util/ObjectPool.h"
#include "core/util/ResourceAsset.h"
#include "support/WorldTest.h"

namespace game {
namespace {

struct Pebble : engine::Component, IPoolable {
    std::string calls;

    // A question mark records a call made while the object was inactive, so the log shows that
    // activation comes before this call and deactivation after the return call.
    void OnSpawnFromPool() override { calls += object().activeSelf() ? "out " : "? "; }
    void OnReturnToPool() override { calls += object().activeSelf() ? "back " : "? "; }
};

// The template's JSON refers to the component by this name, so it has to be registered before a
// pool is made.
const auto registered = engine::ComponentType<Pebble>("Pebble");

class ObjectPoolTest : public test::WorldTest {
protected:
    ObjectPool<Pebble> MakePool(int initialSize, int maxSize) {
        content.Write("x.template.json", R"({"name": "X", "components": [{"type": "Pebble"}]})");
        return {world->assets().Load<engine::Template>("x.template.json"), shelf, initialSize, maxSize};
    }

    engine::Object& shelf = engine::CreateObject("Shelf");
};

TEST_F(ObjectPoolTest, TheBoundHoldsOnlyForCopiesMadeOnDemand) {
    ObjectPool<Pebble> pool = MakePool(3, 2);
    // Three copies are made up front despite the limit of 2, and the last one made is handed out
    // first. The limit then stops a fourth.
    for (const char* name : {"X_Pool_2", "X_Pool_1", "X_Pool_0"}) {
        EXPECT_EQ(pool.Get()->object().name, name);
    }
    EXPECT_EQ(pool.Get(), nullptr);
    EXPECT_TRUE(log.Has("[ObjectPool<Pebble>] Đã đạt maxSize=2."));
    pool.ReturnAll();
    EXPECT_EQ(pool.AvailableCount(), 3);
    EXPECT_EQ(pool.InUseCount(), 0);
}

TEST_F(ObjectPoolTest, HandsOutTheLastReturnedThatStillExists) {
    // A maximum of 0 sets no limit, so three copies can be made from an empty pool.
    ObjectPool<Pebble> pool = MakePool(0, 0);
    const std::array pebbles{pool.Get(), pool.Get(), pool.Get()};
    pebbles[1]->object().SetParent(nullptr);
    // The second return of the same pebble is refused and logged.
    for (Pebble* pebble : {pebbles[0], pebbles[1], pebbles[1], pebbles[2]}) {
        pool.Return(pebble);
    }
    EXPECT_EQ(log.Count("không thuộc pool: X_Pool_1"), 1);
    pebbles[2]->object().Destroy();
    Step();

    // The last returned pebble was destroyed, so the pool passes over it, stops counting it, and
    // puts the next one back under the shelf.
    EXPECT_EQ(pool.Get(), pebbles[1]);
    EXPECT_EQ(pebbles[1]->calls, "out back out ");
    EXPECT_EQ(pebbles[1]->object().parent(), &shelf);
    EXPECT_EQ(pool.TotalCount(), 2);

    const Pebble& own = shelf.AddComponent<Pebble>();
    EXPECT_THAT(ComponentExtesions::GetComponentsInChildrenIgnogeMain<Pebble>(own), testing::ElementsAre(pebbles[1]));
}

using ResourceAssetTest = test::WorldTest;

TEST_F(ResourceAssetTest, TriesAgainUntilItLoadsAndThenKeepsTheAsset) {
    content.Write("config/catalog.json", R"([{"key": "Data/X", "path": "x.template.json"}])");
    ResourceAsset<engine::Template> resource("Data/X");
    EXPECT_FALSE(resource.Value());

    content.Write("x.template.json", R"({"nome": "X"})");
    EXPECT_FALSE(resource.Value());
    EXPECT_EQ(log.Count("x.template.json"), 1);

    for (const char* name : {"X", "Y"}) {
        content.Write("x.template.json", fmt::format(R"({{"name": "{}"}})", name));
        // The first pass loads X; the second rewrites the file to Y and must still get X.
        EXPECT_EQ(resource.Value()->name(), "X");
    }
}

}  // namespace
}  // namespace game
