/*
 * Checks ads that are shown inside the game's scene. The manager starts the SDK, watches whether
 * placements get an ad and passes on revenue; the frame controller shows or hides the ad and its
 * border by level record and game state; the fitter sizes a collider to its sprite. House ads
 * serve as the source, with a catalog that the fixture writes and a fill and revenue that tests
 * adjust. Level records reach the frame over the event bus, so the frame has to exist before one
 * is loaded.
 */
#include "core/data/LevelDataSO.h"
#include "core/events/GameEventBus.h"
#include "core/state/GameManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/ads/InSceneAdsSdk.h"
#include "platform/ads/InScenePlacement.h"
#include "platform/ads/WorldClickablePlacement.h"
#include "platform/ads/house/HouseAds.h"
#include "services/placements/AdvertyManager.h"
#include "services/placements/AdvertySRController.h"
#include "services/placements/SpriteColliderFitter.h"
#include "services/revenue/RecordingAnalytics.h"
#include "support/WorldTest.h"

namespace game {
namespace {

class AdvertyTest : public test::WorldTest {
protected:
    AdvertyTest() {
        world->Provide<platform::AnalyticsSdk>(analytics);
        content.Write("view.template.json", R"({"name": "View", "components": [{"type": "HouseAdView"}]})");
        // The object is left open on purpose: the loop appends one member per ad format, all
        // naming the same view, and the closing brace is added when the file is written.
        std::string catalog = R"({"creatives": [{"headline": "H", "tagline": "T", "action": "A", "picture": "/red.svg",
                                                  "icon": "/red.svg"}])";
        for (const auto& [name, format] : EnumNames(platform::AdFormat{})) {
            catalog += fmt::format(R"(, "{}": "/view.template.json")", name);
        }
        content.Write("config/house-ads.json", catalog + "}");
    }

    AdvertyManager& Manager(std::string_view key = "house-in-scene") {
        // Doubled braces come out of fmt as single ones, so only the last pair in the middle takes
        // the key.
        Make(fmt::format(R"({{"components": [{{"type": "AdvertyManager", "_androidApiKey": "{}"}}]}})", key));
        return *AdvertyManager::Instance();
    }

    // The argument is a whole JSON member and not just a file name, so a test can pass a color
    // instead and get a renderer without a sprite.
    platform::InScenePlacement& Placement(std::string_view sprite = R"("sprite": "red.svg")") {
        auto& object = Make(fmt::format(
            R"({{"name": "Ad", "components": [{{"type": "SpriteRenderer", {}}}, {{"type": "BoxCollider"}},
                {{"type": "InScenePlacement", "id": 4}}, {{"type": "WorldClickablePlacement"}}]}})",
            sprite));
        return *object.GetComponent<platform::InScenePlacement>();
    }

    // Returns a reference into the running ad source, so an assignment changes what it delivers.
    // The tests assign before they make the manager.
    static platform::FormatBehaviour& InScene() { return platform::HouseAds::Current().settings.inScene; }

    std::shared_ptr<test::RecordingAnalytics> analytics = std::make_shared<test::RecordingAnalytics>();
};

TEST_F(AdvertyTest, APlacementWithoutAnAdIsReportedAfterItsTimeOut) {
    InScene().fill = 0;
    auto& manager = Manager();
    int noAd = 0;
    manager.OnNoAd.Subscribe(manager, [&](platform::InScenePlacement& /*placement*/) { ++noAd; });
    auto& placement = Placement();
    manager.Initialize(true, false);
    Step();
    EXPECT_TRUE(placement.IsRegistered());
    // Looks at both sides of the 5 s limit: after about 4.8 s nothing has been reported, after
    // about 5.2 s there is exactly one report.
    Wait(4.8);
    EXPECT_EQ(noAd, 0);
    Wait(0.4);
    EXPECT_EQ(noAd, 1);
    // The Vietnamese text says that there is no ad for the placement 'Ad' after 5 s.
    EXPECT_TRUE(log.Has("Không có ad cho placement 'Ad' id=4 sau 5s."));
}

TEST_F(AdvertyTest, AnAdThatComesInTimeIsCountedAndWarnsOfNothing) {
    auto& manager = Manager();
    auto& placement = Placement();
    manager.Initialize(true, false);
    manager.Initialize(true, false);  // The second does nothing.
    EXPECT_EQ(log.Count("Init xong (consented=True, coppa=False"), 1);
    // Runs past the 5 s limit, so a watch that was not ended by the ad's arrival would have logged
    // its warning by now.
    Wait(6);
    EXPECT_TRUE(placement.IsActivated());
    EXPECT_FALSE(log.Has("Không có ad"));
    // One paid impression with the ad's revenue, although Initialize was called twice.
    EXPECT_THAT(analytics->Values("paid_ad_impression"), testing::ElementsAre(0.002));
    EXPECT_TRUE(log.Has("[Adverty] TrackAdRevenue unit="));
}

TEST_F(AdvertyTest, AFreeAdIsAnnouncedButEarnsNothing) {
    InScene().revenue = 0;
    auto& manager = Manager();
    int ready = 0;
    manager.OnAdReady.Subscribe(manager, [&](double /*price*/, int /*width*/, int /*height*/) { ++ready; });
    Placement();
    // Started without consent, and an ad still arrives. OnAdReady fires for it, but with a revenue
    // of 0 no analytics event is sent.
    manager.Initialize(false, false);
    Wait(2);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(analytics->events.empty());
}

TEST_F(AdvertyTest, APlacementThatCannotShowAnAdFailsToRegister) {
    auto& manager = Manager();
    Placement(R"("color": "#ffffff")");
    manager.Initialize(true, false);
    Step(2);
    EXPECT_TRUE(log.Has("Placement FAILED to register 'Ad'"));
}

TEST_F(AdvertyTest, WithoutAKeyTheSdkStaysOff) {
    log.Allow("Chưa điền API key");
    // A key made of a space alone counts as not filled in, which is also what the allowed
    // Vietnamese message says.
    auto& manager = Manager(" ");
    manager.Initialize(true, false);
    EXPECT_FALSE(manager.IsInitialized());
}

TEST_F(AdvertyTest, ClicksAreAllowedOnlyWithoutALevelWhenTheLimitIsZeroOrLess) {
    auto& manager = Manager();
    auto& placement = Placement();
    // No level is loaded and the manager keeps its default limit. In that state both the clickable
    // component and the collider have to be switched off.
    manager.ApplyClickable();
    EXPECT_FALSE(placement.object().GetComponent<platform::WorldClickablePlacement>()->enabled());
    EXPECT_FALSE(placement.object().GetComponent<engine::BoxCollider>()->enabled());
}

// Adds a frame with two prepared borders and an ad sprite, and feeds it level records the way the
// game does.
class AdvertySRControllerTest : public AdvertyTest {
protected:
    // K1 alone gets a sorting order, 7, which the border made for a custom sprite is expected to
    // have too.
    AdvertySRController& Frame() {
        auto& frame = Make(R"({"name": "Frame",
            "components": [{"type": "AdvertySRController", "_khung1": "@K1", "_khung2": "@K2", "_adsSR": "@Ad"}],
            "children": [
                {"name": "K1", "components": [{"type": "SpriteRenderer", "sprite": "red.svg", "sortingOrder": 7}]},
                {"name": "K2", "components": [{"type": "SpriteRenderer", "sprite": "red.svg"}]},
                {"name": "Ad", "components": [{"type": "SpriteRenderer", "sprite": "red.svg"}]}]})");
        return *frame.GetComponent<AdvertySRController>();
    }

    // Each call makes a new level around the record, as listeners receive a shared level and not
    // the bare record.
    static void Load(AdvertyConfigData record) {
        auto level = std::make_shared<LevelDataSO>();
        level->adverty = std::move(record);
        GameEventBus::FireLevelLoaded(level);
    }

    // A child that does not exist counts as hidden. activeInHierarchy also covers a child that is
    // hidden through its parent.
    static bool Shown(const engine::Object& frame, std::string_view child) {
        const engine::Object* found = frame.FindDescendant(child);
        return found != nullptr && found->activeInHierarchy();
    }
};

TEST_F(AdvertySRControllerTest, TheFrameShowsOnlyWhileALevelIsPlayedOrPaused) {
    Manager();
    auto& game = Make(R"({"components": [{"type": "GameManager"}]})").GetComponent<GameManager>()->object();
    auto& frame = Frame().object();
    Load({.enabled = true, .position = {1, 2}, .khung = AdvertyKhungType::Khung2, .khungOffset = {0.5F, 0}});
    // The record alone shows nothing while no level is being played.
    EXPECT_FALSE(Shown(frame, "Ad"));

    GameManager& states = *game.GetComponent<GameManager>();
    // Win hides the ad and a second Playing brings it back without another load, so the controller
    // has to keep the record between states.
    for (const auto& [state, shown] : {std::pair{GameState::Playing, true},
                                       {GameState::Paused, true},
                                       {GameState::Win, false},
                                       {GameState::Playing, true}}) {
        states.ChangeState(state);
        EXPECT_EQ(Shown(frame, "Ad"), shown) << static_cast<int>(state);
        EXPECT_EQ(Shown(frame, "K2"), shown) << static_cast<int>(state);
        EXPECT_FALSE(Shown(frame, "K1"));
    }
    // The record's position moves the whole frame and sets z to 0, while the offset moves just the
    // chosen border, relative to the frame.
    EXPECT_EQ(frame.transform().position(), Vec3(1, 2, 0));
    EXPECT_EQ(frame.FindDescendant("K2")->transform().localPosition(), Vec3(0.5F, 0, 0));

    // A disabled record hides everything, in every state.
    Load({.enabled = false});
    EXPECT_FALSE(Shown(frame, "Ad"));
    EXPECT_FALSE(Shown(frame, "K2"));
}

TEST_F(AdvertySRControllerTest, ACustomBorderIsMadeOnceAndGivesWayToAPreparedOne) {
    Manager();
    auto& game = *Make(R"({"components": [{"type": "GameManager"}]})").GetComponent<GameManager>();
    // Playing is set before the frame is made, so the frame has to look up the current state and
    // cannot rely on hearing the change.
    game.ChangeState(GameState::Playing);
    auto& frame = Frame().object();

    Load({.enabled = true, .khung = AdvertyKhungType::Custom});  // Without a sprite: no border, the ad still shows.
    EXPECT_TRUE(Shown(frame, "Ad"));
    EXPECT_EQ(frame.FindDescendant("KhungCustom"), nullptr);
    EXPECT_FALSE(Shown(frame, "K1"));

    AdvertyConfigData custom{.enabled = true, .khung = AdvertyKhungType::Custom, .customKhungScale = 2};
    custom.customKhungSprite = world->assets().Load<engine::Sprite>("red.svg");
    Load(custom);
    const engine::Object* border = frame.FindDescendant("KhungCustom");
    ASSERT_NE(border, nullptr);
    EXPECT_TRUE(border->activeInHierarchy());
    EXPECT_EQ(border->GetComponent<engine::SpriteRenderer>()->sortingOrder, 7);
    // The single number 2 scales all three axes alike.
    EXPECT_EQ(border->transform().localScale(), Vec3(2));

    Load({.enabled = true, .khung = AdvertyKhungType::Khung1, .khungOffset = {0, -1}});
    // The custom border is switched off but not destroyed, so the pointer taken above is still
    // valid.
    EXPECT_FALSE(border->activeInHierarchy());
    EXPECT_TRUE(Shown(frame, "K1"));
    EXPECT_EQ(frame.FindDescendant("K1")->transform().localPosition(), Vec3(0, -1, 0));
}

TEST_F(AdvertyTest, TheColliderFollowsTheSprite) {
    auto& object = Make(R"({"components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider", "size": [9, 9]},
                                           {"type": "SpriteColliderFitter"}]})");
    auto& box = *object.GetComponent<engine::BoxCollider>();
    // Without a sprite there is nothing to fit, so the collider keeps the 9 by 9 it was given.
    EXPECT_EQ(box.size(), engine::Vec2(9));
    const auto sprite = world->assets().Load<engine::Sprite>("red.svg");
    object.GetComponent<engine::SpriteRenderer>()->sprite = sprite;
    // The new sprite is noticed during a step, not at the assignment.
    Step();
    EXPECT_EQ(box.size(), sprite->size());
}

}  // namespace
}  // namespace game
