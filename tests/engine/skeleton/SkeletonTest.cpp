/*
 * Loads a small two-bone figure and checks how its animations are played, layered, queued, mixed
 * and bounded, and how damaged data is refused. The fixture writes the figure to the test's
 * content, loads it into a component and records the name of each completed playback. Tests then
 * move time in one of two ways: Advance drives the component directly, while Step and Wait run the
 * whole world. Expected poses are the set-up pose combined with the keys, so changing a number in
 * the figure changes the expectations in several tests.
 */
#include <nlohmann/json.hpp>

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Keys are relative to the set-up pose: position and rotation are added, scale is multiplied. The
// arm stands at x 1 and 10 degrees, so the key 80 in "Turn" gives 90 and the key 340 in "Back"
// gives 350, the same as -10. An animation without a duration lasts until its last key, which
// makes "Slide" one second long and "Shrink" zero.
constexpr std::string_view Figure = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "position": [1, 0], "rotation": 10, "scale": [2, 2]}],
  "slots": [{"name": "hand", "bone": "arm", "sprite": "red.svg"}],
  "skins": {"long": {"hand": {"hand": {"sprite": "red.svg", "position": [3, 0]}}}, "plain": {}},
  "animations": {
    "Slide": {"bones": {"arm": {"position": [
      {"time": 0, "value": [0, 0], "ease": "Linear"}, {"time": 1, "value": [4, 0]}]}}},
    "Turn": {"duration": 1, "bones": {"arm": {"rotation": [{"time": 0.5, "value": 80}]}}},
    "Back": {"duration": 1, "bones": {"arm": {"rotation": [{"time": 0, "value": 340}]}}},
    "Shrink": {"bones": {"root": {"scale": [{"time": 0, "value": [0, 0]}]}}},
    "Blink": {"slots": {"hand": {
      "color": [{"time": 0, "value": "#ffffff", "ease": "InQuad"}, {"time": 1, "value": "#ffffff00"}],
      "attachment": [{"time": 0, "value": "hand"}, {"time": 0.75, "value": ""}]}}}
  }
})";

class SkeletonTest : public test::WorldTest {
protected:
    SkeletonTest() {
        content.Write("figure.skeleton.json", Figure);
        figure = CreateObject("Figure").AddComponent<WorldSkeleton>();
        figure->SetData(world->assets().Load<SkeletonData>("figure.skeleton.json"));
        // Hears completions from all tracks, so the order of the names also shows the order in
        // which tracks are worked through within a frame.
        figure->OnCompleted.Subscribe(*figure, [this](const Playback& done) { completed.push_back(done.name()); });
    }

    // Index 1 is the arm's place in the "bones" list. The placement is relative to the parent, so
    // scaling the root does not alter it.
    BonePlacement Arm() const { return figure->CurrentPose().bones[1]; }

    Ref<WorldSkeleton> figure;
    std::vector<std::string> completed;
};

// Each animation has its own track and touches different parts, so all three show at once.
TEST_F(SkeletonTest, KeysWorkFromTheSetUpPoseAndTracksAreLayered) {
    figure->Play("Slide");
    figure->Play("Turn", false, 1);
    figure->Play("Blink", false, 2);
    EXPECT_FLOAT_EQ(Arm().rotation, 90) << "the first key holds before its time";
    figure->Advance(0.5F);
    // Halfway through "Slide" the offset is 2, added to the set-up x of 1.
    EXPECT_EQ(Arm().position, Vec2(3, 0));
    // InQuad at 0.5 is 0.25, so alpha has gone a quarter of the way from 1 to 0.
    EXPECT_FLOAT_EQ(figure->CurrentPose().slots[0].color.a, 0.75F);
    EXPECT_NE(figure->CurrentPose().slots[0].attachment, SlotLook::Nothing);
    figure->Advance(5);
    // Time beyond the end holds the last key: 1 + 4 = 5. The empty attachment name at 0.75 has by
    // then emptied the slot.
    EXPECT_EQ(Arm().position, Vec2(5, 0));
    EXPECT_EQ(figure->CurrentPose().slots[0].attachment, SlotLook::Nothing);
    figure->ClearTrack(0);
    // Clearing one track returns only what it moved to the set-up pose; the turn on track 1 stays.
    EXPECT_EQ(Arm().position, Vec2(1, 0));
    EXPECT_FLOAT_EQ(Arm().rotation, 90);
}

TEST_F(SkeletonTest, CompletesOnceOrEveryRoundOnTheExactFrame) {
    figure->Play("Turn");
    figure->Play("Slide", true, 1);
    figure->Play("Shrink", true, 2);
    Step(59);
    // A looped animation of no length completes once and not on every frame. "Turn" must not
    // complete a frame early either, which 59 of the 60 frames in a second show.
    EXPECT_THAT(completed, ElementsAre("Shrink"));
    Step(1);
    EXPECT_THAT(completed, ElementsAre("Shrink", "Turn", "Slide"));
    Wait(2.5);
    // "Slide" ends further rounds at 2 and 3 seconds, while the unlooped "Turn" stays silent after
    // its one completion.
    EXPECT_THAT(completed, ElementsAre("Shrink", "Turn", "Slide", "Slide", "Slide"));
    // Time keeps counting past the end of an unlooped animation. The looped "Slide" is half a
    // second into its fourth round, which puts the arm at 1 + 2 = 3.
    EXPECT_NEAR(figure->current()->time, 3.5, 1e-4);
    EXPECT_NEAR(Arm().position.x, 3, 1e-3);
}

TEST_F(SkeletonTest, AQueuedAnimationFollowsWithoutLosingTime) {
    const Ref<Playback> first = figure->Play("Turn", true);
    const Ref<Playback> second = figure->Queue("Slide");
    // The looped "Turn" gives way at the end of its round, at 1 second, and the remaining 0.25
    // goes to "Slide". The first handle then reads as empty.
    figure->Advance(1.25F);
    EXPECT_FALSE(first);
    ASSERT_EQ(figure->current(), second);
    EXPECT_DOUBLE_EQ(second->time, 0.25);

    figure->Advance(9);
    figure->Queue("Blink");
    // "Slide" ended long before "Blink" was queued. The new animation starts from zero and is not
    // credited with the time that passed in between.
    figure->Advance(0.5F);
    EXPECT_EQ(figure->current()->name(), "Blink");
    EXPECT_DOUBLE_EQ(figure->current()->time, 0.5);

    const Ref<Playback> dropped = figure->Queue("Turn");
    // Play on a track discards what was queued there.
    figure->Play("Back");
    EXPECT_FALSE(dropped);
}

TEST_F(SkeletonTest, MixesTheShortWayWithoutAJumpAndTheReplacedNeverComplete) {
    figure->mixSeconds = 0.5F;
    figure->Play("Turn");
    // At 0.875 "Turn" is still short of its end. The next 0.25 seconds would carry it past 1, yet
    // no completion may be reported for it once it is replaced.
    figure->Advance(0.875F);
    figure->Play("Back");
    EXPECT_FLOAT_EQ(Arm().rotation, 90);
    figure->Advance(0.25F);
    // Half of the mix has passed. From 90 to 350 the short way is 100 degrees down to -10, so the
    // middle is 40; the long way would give 220.
    EXPECT_FLOAT_EQ(Arm().rotation, 40);
    figure->Play("Slide");
    // A mix that is interrupted goes on from the angle on show. "Slide" has no rotation keys, so
    // the angle then returns to the set-up 10.
    EXPECT_FLOAT_EQ(Arm().rotation, 40);
    figure->Advance(1);
    EXPECT_FLOAT_EQ(Arm().rotation, 10);
    EXPECT_THAT(completed, ElementsAre("Slide"));
}

TEST_F(SkeletonTest, AHandlerMayChangeTheTracksOrDropTheData) {
    // Handlers run while the tracks are being advanced, so starting, replacing and dropping tracks
    // there must not upset that pass. Track 7 also leaves a gap after track 0.
    figure->Play("Turn")->OnCompleted.Subscribe(*figure, [this] {
        figure->Play("Slide")->OnCompleted.Subscribe(*figure, [this] { figure->SetData(nullptr); });
        figure->Play("Blink", true, 7);
    });
    Wait(3);
    EXPECT_EQ(completed.front(), "Turn");
    // "Blink" loops with the same length as "Slide" and on a higher track. Dropping the data when
    // "Slide" ends must keep it from completing afterwards.
    EXPECT_EQ(completed.back(), "Slide");
    EXPECT_FALSE(figure->current());
    EXPECT_EQ(figure->PoseBounds(), Rect{});
}

TEST_F(SkeletonTest, TimePassesOnlyWhileEnabledAndAtItsScale) {
    const Ref<Playback> playback = figure->Play("Slide");
    figure->SetEnabled(false);
    Wait(1);
    figure->SetEnabled(true);
    figure->timeScale = 0.5F;
    Wait(1);
    // The disabled second adds nothing, and the next one counts half.
    EXPECT_NEAR(playback->time, 0.5, 1e-4);
}

TEST_F(SkeletonTest, BoundsFollowBonesAndSkins) {
    const Vec2 size = world->assets().Load<Sprite>("red.svg")->size();
    figure->Play("Turn");
    figure->SetSkin("plain");
    EXPECT_LT(Distance2D(figure->PoseBounds().center(), {1, 0}), 1e-4);
    // The quarter turn swaps the sprite's width and height, and the arm's scale doubles both.
    EXPECT_LT(Distance2D(figure->PoseBounds().size(), Vec2(size.y, size.x) * 2.0F), 1e-4);
    figure->SetSkin("long");
    // An unknown skin is logged and leaves "long" in use. Together with the unknown animation that
    // makes two messages.
    figure->SetSkin("absent");
    EXPECT_FALSE(figure->Play("Absent"));
    EXPECT_EQ(log.Count("The skeleton \"figure\" has no"), 2);
    // The skin's offset of 3 is doubled by the arm's scale and turned by 90 degrees to (0, 6),
    // then added to the arm's position (1, 0).
    EXPECT_LT(Distance2D(figure->PoseBounds().center(), {1, 6}), 1e-4);
    figure->Play("Shrink");
    EXPECT_EQ(figure->PoseBounds(), Rect{});
}

TEST_F(SkeletonTest, TheAuthoredAnimationYieldsToCodeThatCameFirst) {
    Object& original = Make(R"({"name": "Shot", "active": false, "components": [
        {"type": "WorldSkeleton", "skeleton": "figure.skeleton.json", "skin": "long", "animation": "Slide"}]})");
    Object& copy = Instantiate(original);
    // Clearing the tracks before the object first becomes active counts as code having decided, so
    // the authored animation does not start. The copy was made earlier and is not affected.
    original.GetComponent<WorldSkeleton>()->ClearTracks();
    original.SetActive(true);
    copy.SetActive(true);
    EXPECT_FALSE(original.GetComponent<WorldSkeleton>()->current());
    EXPECT_EQ(copy.GetComponent<WorldSkeleton>()->current()->name(), "Slide");
    EXPECT_EQ(copy.GetComponent<WorldSkeleton>()->skin(), "long");
}

TEST_F(SkeletonTest, AMalformedFileIsRefusedWithItsNameAndTheFault) {
    struct Case {
        std::string where, value, complaint;
    };
    // Each value is JSON text, so strings keep their quotes. A pointer to a missing member adds
    // it, as with "leg" and "shear". The first two cases show that a parent must stand earlier in
    // the list than its child: a later bone and the bone itself are both refused.
    const std::vector<Case> cases = {
        {"/bones/0/parent", R"("arm")", "\"arm\" is not a bone"},
        {"/bones/1/parent", R"("arm")", "\"arm\" is not a bone"},
        {"/bones/1/name", R"("root")", "already a bone"},
        {"/bones/1", "{}", "\"name\" is missing"},
        {"/slots", "3", "slots"},
        {"/slots/0/bone", R"("leg")", "\"leg\" is not a bone"},
        {"/slots/0/sprite", R"("gone.svg")", "gone"},
        {"/slots/0/attachment", R"("fist")", "attachment \"fist\""},
        {"/skins/long/foot", "{}", "\"foot\" is not a slot"},
        {"/animations/Turn/duration", "-1", "negative"},
        {"/animations/Turn/bones/leg", "{}", "\"leg\" is not a bone"},
        {"/animations/Turn/bones/arm/shear", "[]", "unknown field"},
        {"/animations/Slide/bones/arm/position/0/time", "2", "never go back"},
        {"/animations/Blink/slots/hand/attachment/0/value", R"("fist")", "attachment \"fist\""},
    };
    for (const Case& fault : cases) {
        nlohmann::json broken = nlohmann::json::parse(Figure);
        broken[nlohmann::json::json_pointer(fault.where)] = nlohmann::json::parse(fault.value);
        // Every case reuses one file name, so each load has to read the new contents and not an
        // earlier result.
        content.Write("broken.skeleton.json", broken.dump());
        EXPECT_THAT([&] { world->assets().Load<SkeletonData>("broken.skeleton.json"); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(HasSubstr("broken.skeleton.json"), HasSubstr(fault.complaint))))
            << fault.where;
    }
}

}  // namespace
}  // namespace engine
