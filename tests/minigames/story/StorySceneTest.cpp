/*
 * Builds a small story world from JSON and steps through its scenes, checking against the clock
 * what is switched on, how dark the overlay is, what has sounded and what was logged or saved.
 * MakeStory has to run first, as it loads the scenes and sets the manager that the tests call. The
 * expected times are sums of the skeleton's animation lengths, the durations in the JSON and fades
 * of 0.4 s, so a change to one of these moves the checks that follow it. Sound goes to a recorder
 * instead of a device.
 */
#include "engine/assets/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Hierarchy.h"
#include "engine/scene/Input.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "engine/ui/CanvasGroup.h"
#include "minigames/story/StoryManager.h"
#include "minigames/story/TapToTransition.h"
#include "support/RecordingAudio.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using engine::FindObject;
using engine::Prefs;

/// A story world of three scenes over a black overlay, without the rest of the game. A fade takes 0.4 s.
class StorySceneTest : public test::WorldTest {
protected:
    // The scenes share this one skeleton, which has a bone and nothing to draw; just the names and
    // lengths of its animations matter. Most timings below rest on them, above all on the two
    // seconds of the knock.
    StorySceneTest() {
        content.Write("actor.skeleton.json", R"({"bones": [{"name": "root"}], "slots": [], "skins": {"default": {}},
            "animations": {"walk": {"duration": 1}, "knock": {"duration": 2}, "open": {"duration": 1},
                           "bloom": {"duration": 1}}})");
    }

    /// Each scene is an object's JSON, named Scene1, Scene2 or Scene3 and switched off, or empty for none.
    void MakeStory(std::string_view scene1, std::string_view scene2 = "", std::string_view scene3 = "") {
        // A scene left out is left unnamed, since a reference to nothing fails the load.
        std::string scenes;
        // Holds the manager's links to its scenes, each with a leading comma because they are
        // appended after other properties.
        std::string references;
        int number = 0;
        for (const std::string_view scene : {scene1, scene2, scene3}) {
            // Counts before the check for an empty scene, so a gap keeps its number: with the
            // first argument empty, the second is still linked as scene2.
            ++number;
            if (!scene.empty()) {
                scenes += fmt::format("{}{}", scenes.empty() ? "" : ",", scene);
                references += fmt::format(R"(, "scene{0}": "@StoryWorld/Scene{0}")", number);
            }
        }
        // The story world and the overlay start switched off and the gameplay on, so a test can
        // see the manager exchange them.
        Make(fmt::format(R"({{"name": "Root", "children": [
            {{"name": "Camera", "tag": "MainCamera", "components": [{{"type": "Camera"}}]}},
            {{"name": "Overlay", "active": false, "components": [{{"type": "Canvas"}}, {{"type": "CanvasGroup", "alpha": 0}},
                {{"type": "Image", "color": "#000000"}}]}},
            {{"name": "Gameplay"}},
            {{"name": "StoryWorld", "active": false, "children": [{}]}},
            {{"name": "Story", "components": [{{"type": "StoryManager", "storyWorld": "@StoryWorld",
                "gameplayWorld": "@Gameplay", "globalFadeCanvas": "@Overlay"{}}}]}}]}})",
                         scenes, references));
        story = StoryManager::Registered();
    }

    // The overlay is black, so 0 shows the scene in full and 1 hides it.
    [[nodiscard]] float Overlay() const { return story->GlobalFade()->alpha; }

    // Names come in the order in which the sounds started and without their extension: blip.abc is
    // listed as blip.
    [[nodiscard]] std::vector<std::string> Played() const {
        std::vector<std::string> names;
        for (const auto& sound : output.played) {
            names.push_back(sound.name);
        }
        return names;
    }

    // FindObject passes over objects that are switched off, themselves or through a parent, so
    // null means off. A misspelt name reads as off too, so it pays to check the same name as on
    // somewhere.
    static bool IsOn(std::string_view name) { return FindObject(name) != nullptr; }

    // Being a member initialiser, this puts the recorder in place before the constructor's body
    // runs and before a scene can ask for an output.
    test::RecordingAudio& output = world->Provide<engine::AudioOutput>(std::make_shared<test::RecordingAudio>());
    // Null until MakeStory has loaded the world.
    StoryManager* story = nullptr;
};

// Times count from the start of the scene. The knock comes in at 1.8 s, and a repeatCount of 2
// means two more after the first, so it sounds at 1.8, 2.2 and 2.6 s. The crash falls between the
// last two, at 1.8 + 0.5 = 2.3 s.
constexpr std::string_view Knocking = R"({"name": "Scene1", "active": false,
    "components": [{"type": "Scene1Controller", "skel1": "@Walk", "anim1": "walk", "skel1Duration": 1,
        "skel2": "@Knock", "anim2Knock": "knock", "doorCollider": "@Door", "tutorialFinger": "@Finger",
        "sfxKnockDoor": {"label": "knock", "clip": "blip.abc", "repeat": true, "repeatCount": 2, "repeatInterval": 0.4},
        "sfxWoodCrash": {"label": "crash", "clip": "hum.abc", "delayFromAnimStart": 0.5},
        "audioSource": "@"}, {"type": "AudioSource"}],
    "children": [
        {"name": "Walk", "components": [{"type": "WorldSkeleton", "skeleton": "actor.skeleton.json"}]},
        {"name": "Knock", "components": [{"type": "WorldSkeleton", "skeleton": "actor.skeleton.json"}]},
        {"name": "Door", "components": [{"type": "BoxCollider"}, {"type": "StoryInteractable"}]},
        {"name": "Finger", "components": [{"type": "SpriteRenderer", "sprite": "red.svg"}]}]})";

TEST_F(StorySceneTest, TheKnockSoundsThreeTimesAndTheDoorOpensToTouchBeforeItsEnd) {
    MakeStory(Knocking);
    story->PlayStoryScene(1);
    Step();
    EXPECT_TRUE(story->IsPlayingStory());
    // The knock, the door and the finger are on in the JSON, so it is the controller that has to
    // hide them when the scene starts.
    EXPECT_TRUE(IsOn("Walk") && !IsOn("Knock") && !IsOn("Door") && !IsOn("Finger"));
    EXPECT_FALSE(IsOn("Gameplay"));

    // One second of walking and two fades bring the knock in at 1.8 s; its sounds start with it.
    Wait(2);
    EXPECT_TRUE(!IsOn("Walk") && IsOn("Knock"));
    EXPECT_FLOAT_EQ(Overlay(), 0);
    EXPECT_THAT(Played(), testing::ElementsAre("blip"));
    Wait(0.7);
    // At 2.7 s the three knocks and the crash are out, in order of time and not of their place in
    // the JSON.
    EXPECT_THAT(Played(), testing::ElementsAre("blip", "blip", "hum", "blip"));
    EXPECT_FALSE(IsOn("Door"));

    // The door answers a second before the knocking animation ends.
    Wait(0.3);
    EXPECT_TRUE(IsOn("Door") && IsOn("Finger"));
    EXPECT_EQ(log.Count("[Scene1] ♪ knock lần"), 3);
    EXPECT_TRUE(log.Has("[Scene1] ♪ knock lần 3"));
    EXPECT_TRUE(log.Has("[Scene1] ♪ crash lần 1 @ 0.5s"));
    EXPECT_TRUE(log.Has("[Scene1Controller] Sẵn sàng — chờ tap cửa → Level 1"));

    // The finger pulses between its sizes.
    Wait(0.25);
    EXPECT_LT(FindObject("Finger")->transform().localScale().x, 1);

    // The door answers its first tap alone, and leads on after a fade.
    const Vec2 door = engine::Camera::Main()->WorldToScreenPoint(Vec2(0));
    for (int tap = 0; tap < 2; ++tap) {
        // Press and release each get a step of their own, so that the game sees both. The second
        // tap falls within the fade that the first one began.
        engine::TheInput().Press(door);
        Step();
        engine::TheInput().Release(door);
        Step();
    }
    EXPECT_EQ(log.Count("[StoryInteractable] Tap! targetLevelIndex=0"), 1);
    Wait(1);
    EXPECT_EQ(log.Count("[StoryManager] TransitionToGameplay → level index=0"), 1);
}

TEST_F(StorySceneTest, ASceneSwitchedOffStopsAndStartsAgainFromTheBeginning) {
    MakeStory(Knocking);
    story->PlayStoryScene(1);
    Wait(2.5);
    // Scene 0 stands for none and switches off the one that plays. At 2.5 s two knocks and the
    // crash have sounded, and the third knock is 0.1 s away.
    story->PlayStoryScene(0);
    Wait(2);
    EXPECT_EQ(Played().size(), 3);  // The last knock went with the scene.
    // The door would have been ready at 2.8 s, so this shows that the scene's sequence stopped
    // along with its sounds.
    EXPECT_FALSE(log.Has("Sẵn sàng"));

    story->PlayStoryScene(1);
    Step();
    // The scene was left with the knock on and the walk off, and a new start has to undo both.
    EXPECT_TRUE(IsOn("Walk") && !IsOn("Knock"));
    // One step into a fade of 0.4 s the overlay is still nearly black: the scene comes in from
    // black again.
    EXPECT_GT(Overlay(), 0.8);
}

TEST_F(StorySceneTest, WithoutAClipASourceOrAnAnimationTheSceneGoesOnInSilence) {
    // Each cue lacks something different: the knock has no clip, and the crash has a clip but no
    // source to play it.
    MakeStory(R"({"name": "Scene1", "active": false,
        "components": [{"type": "Scene1Controller", "skel1Duration": 0, "skel2": "@Knock", "anim2Knock": "limp",
            "sfxKnockDoor": {"label": "knock"}, "sfxWoodCrash": {"label": "crash", "clip": "hum.abc"}}],
        "children": [{"name": "Knock", "components": [{"type": "WorldSkeleton", "skeleton": "actor.skeleton.json"}]}]})");
    story->PlayStoryScene(1);
    Wait(1);
    EXPECT_THAT(Played(), testing::IsEmpty());
    EXPECT_FALSE(log.Has("♪"));
    // An animation that the skeleton lacks is logged and then costs no time: with no walk either,
    // the scene is ready within a second.
    EXPECT_TRUE(log.Has("[Scene1] Không tìm thấy 'limp'"));
    EXPECT_TRUE(log.Has("Sẵn sàng"));
}

// The cue asks for repeats although scene 2 does not honour them, which a test below relies on.
constexpr std::string_view Opening = R"({"name": "Scene2", "active": false,
    "components": [{"type": "Scene2Controller", "skel3": "@Door", "animOpen": "open", "pauseAfterAnim": 0.3,
        "sfxOpenDoor": {"label": "open", "clip": "blip.abc", "repeat": true}, "audioSource": "@"},
        {"type": "AudioSource"}],
    "children": [{"name": "Door", "components": [{"type": "WorldSkeleton", "skeleton": "actor.skeleton.json"}]}]})";

// The vase has a collider but no component that answers a tap, so the scene has to supply one.
constexpr std::string_view Vase = R"({"name": "Scene3", "active": false,
    "components": [{"type": "Scene3Controller", "skeletonAnimation": "@Flower", "animFlower": "bloom",
        "vaseCollider": "@Vase", "tutorialFinger": "@Finger", "audioSource": "@", "sfxAmbient": "hum.abc"},
        {"type": "AudioSource"}],
    "children": [
        {"name": "Flower", "components": [{"type": "WorldSkeleton", "skeleton": "actor.skeleton.json"}]},
        {"name": "Vase", "components": [{"type": "BoxCollider"}]},
        {"name": "Finger", "components": [{"type": "SpriteRenderer", "sprite": "red.svg"}]}]})";

TEST_F(StorySceneTest, TheDoorOpeningRecordsTheStoryBeforeTheFirstLevelsMarkGoes) {
    Prefs().SetInt("Level1Completed", 1);
    Prefs().SetString("PendingStory", "Scene2");
    MakeStory("", Opening, Vase);
    // Starts a fade to black, and the scene is exchanged at its end, after 0.4 s. The flag holds
    // for that time alone, hence the check at 0.45 s.
    story->TransitionToStory(2);
    EXPECT_TRUE(story->IsTransitioningToStory());
    Wait(0.45);
    EXPECT_FALSE(story->IsTransitioningToStory());
    EXPECT_TRUE(IsOn("Scene2"));
    // On the next start, progress 1 and the mark of a won first level both lead to scene 2.
    // Recording the one before removing the other means that a game closed in between still finds
    // its place.
    EXPECT_EQ(Prefs().GetInt("StoryProgress"), 1);
    EXPECT_EQ(Prefs().GetString("PendingStory", "unset"), "");
    EXPECT_FALSE(Prefs().HasKey("Level1Completed"));

    // A cue of scene 2 plays once, whatever it says of repeats.
    Wait(2);
    EXPECT_THAT(Played(), testing::ElementsAre("blip"));
    EXPECT_TRUE(log.Has("[Scene2] ♪ open @ 0s"));

    // It ends on black, and the vase's scene comes in at once, without a second fade.
    ASSERT_TRUE(StepUntil([this] { return log.Has("[Scene2Controller] Xong → TransitionToStory(3)"); }, 2));
    EXPECT_TRUE(IsOn("Scene3"));
    EXPECT_FLOAT_EQ(Overlay(), 1);
    EXPECT_FALSE(IsOn("Scene2"));
    EXPECT_EQ(log.Count("TransitionToStory → Cảnh 3"), 1);
    // As scene 3 begins, progress 2 tells that scene 2 is done, and the pending name brings a
    // restart back to the vase.
    EXPECT_EQ(Prefs().GetInt("StoryProgress"), 2);
    EXPECT_EQ(Prefs().GetString("PendingStory"), "Scene3");
}

TEST_F(StorySceneTest, AnEmptiedTrackEndsTheWaitForTheDoorAtOnce) {
    MakeStory("", Opening, Vase);
    story->PlayStoryScene(2);
    Wait(0.5);
    // With its track gone the animation can no longer report its end, and a wait that listened for
    // that alone would leave the story on this scene.
    FindObject("Door")->GetComponent<engine::WorldSkeleton>()->ClearTracks();
    Wait(1.1);  // A pause of 0.3 s and a fade, where the whole opening would have taken another second.
    EXPECT_TRUE(IsOn("Scene3"));
}

TEST_F(StorySceneTest, TheVaseGetsATapWhenItHasNoneAndAnswersAfterAFrameAFadeAndASecond) {
    // Scene 3 stores progress 2 when it begins. With 2 saved already nothing rises, which is why
    // no such line may be logged below.
    Prefs().SetInt("StoryProgress", 2);
    MakeStory("", "", Vase);
    story->PlayStoryScene(3);
    // The vase is switched off while the scene comes in, so FindObject would return null; this
    // search includes what is off.
    const engine::Object& vase = *engine::CurrentWorld().hierarchy().FindAll("Vase", engine::Among::All).front();
    const auto* tap = vase.GetComponent<TapToTransition>();
    ASSERT_NE(tap, nullptr);
    EXPECT_TRUE(tap->enabled());

    // The vase is due just after 0.4 + 1 = 1.4 s, and the checks at 1.35 and 1.5 s close in on
    // that moment from both sides.
    Wait(1.35);
    EXPECT_FALSE(IsOn("Vase"));
    EXPECT_EQ(output.played.at(0).name, "hum");
    // The ambient sound starts with the scene instead of waiting for the vase, and loops.
    EXPECT_TRUE(output.played.at(0).loop);
    Wait(0.15);
    EXPECT_TRUE(IsOn("Vase") && IsOn("Finger"));
    EXPECT_FALSE(log.Has("StoryProgress →"));

    // The tap that it was given leads to the first level, and answers once.
    engine::TheInput().Press(engine::Camera::Main()->WorldToScreenPoint(Vec2(0)));
    Step();
    // The press is enough here, as no release has been sent. The component switches itself off at
    // once, so that further taps during the fade do nothing.
    EXPECT_TRUE(log.Has("[TapToTransition] HIT 'Vase' → ToGameplay index=0"));
    EXPECT_FALSE(tap->enabled());
    Wait(1);
    EXPECT_TRUE(log.Has("[StoryManager] TransitionToGameplay → level index=0"));
    EXPECT_FALSE(story->IsPlayingStory());
    // The hand-over reverses what the start of the story did: the gameplay is back on and the
    // whole story world off.
    EXPECT_TRUE(IsOn("Gameplay") && !IsOn("StoryWorld"));
}

TEST_F(StorySceneTest, AToStoryTapAndTheSecondPhaseOfTheFirstSceneLeadToTheDoorOpening) {
    // This first scene has no controller, so the tap works without one. With debugLog off it
    // leaves no line, though the transition goes ahead.
    MakeStory(R"({"name": "Scene1", "active": false, "children": [{"name": "Sign",
                  "components": [{"type": "BoxCollider"}, {"type": "TapToTransition", "transitionType": "ToStory",
                                  "targetIndex": 2, "debugLog": false}]}]})",
              Opening);
    story->PlayStoryScene(1);
    Step();
    engine::TheInput().Press(engine::Camera::Main()->WorldToScreenPoint(Vec2(0)));
    Wait(0.5);
    EXPECT_TRUE(IsOn("Scene2"));
    EXPECT_FALSE(log.Has("[TapToTransition]"));

    story->PlayStoryScene(1);
    story->TransitionToScene2PhaseB();
    // The call does not exchange the scenes at once but on the next step, and then without the
    // fade that a tap brings.
    EXPECT_FALSE(IsOn("Scene2"));
    Step();
    EXPECT_TRUE(IsOn("Scene2"));
    EXPECT_TRUE(log.Has("[StoryManager] SavePendingStory=Scene2"));
    EXPECT_TRUE(log.Has("[StoryManager] TransitionToScene2PhaseB → Scene2 mở cửa"));
    EXPECT_EQ(Prefs().GetInt("StoryProgress"), 1);
}

TEST_F(StorySceneTest, StoryProgressOnlyRises) {
    MakeStory("");
    // The pairs run in order on one store: 2 is saved, 1 and a second 2 change nothing, and 3 is
    // saved. That makes two rises, and a line is logged for a rise only.
    for (const auto& [progress, stored] : {std::pair{2, 2}, {1, 2}, {2, 2}, {3, 3}}) {
        story->SaveStoryProgress(progress);
        EXPECT_EQ(Prefs().GetInt("StoryProgress"), stored) << progress;
    }
    EXPECT_EQ(log.Count("[StoryManager] StoryProgress →"), 2);
}

TEST_F(StorySceneTest, TheSecondFirstSceneLiftsItsMasksOneAfterAnother) {
    // The masks are switched off in the JSON, so the controller has to turn them on together with
    // the page that they cover.
    MakeStory(R"({"name": "Scene1", "active": false,
        "components": [{"type": "Scene1Controller_2", "skel1": "@Shot1", "skel1Duration": 1, "skel2": "@Shot2",
            "skel2Duration": 1, "skel3": "@Shot3", "skel3Duration": 1, "skel4": "@Page", "mask1SR": "@Mask1",
            "mask2SR": "@Mask2", "mask3SR": "@Mask3", "doorCollider": "@Door", "tutorialFinger": "@Finger"}],
        "children": [
            {"name": "Shot1", "components": [{"type": "WorldSkeleton", "skeleton": "actor.skeleton.json"}]},
            {"name": "Shot2", "components": [{"type": "WorldSkeleton", "skeleton": "actor.skeleton.json"}]},
            {"name": "Shot3", "components": [{"type": "WorldSkeleton", "skeleton": "actor.skeleton.json"}]},
            {"name": "Page", "components": [{"type": "WorldSkeleton", "skeleton": "actor.skeleton.json"}]},
            {"name": "Mask1", "active": false, "components": [{"type": "SpriteRenderer", "sprite": "red.svg"}]},
            {"name": "Mask2", "active": false, "components": [{"type": "SpriteRenderer", "sprite": "red.svg"}]},
            {"name": "Mask3", "active": false, "components": [{"type": "SpriteRenderer", "sprite": "red.svg"}]},
            {"name": "Door", "components": [{"type": "BoxCollider"}, {"type": "StoryInteractable"}]},
            {"name": "Finger", "components": [{"type": "SpriteRenderer", "sprite": "red.svg"}]}]})");
    // Dereferences what it finds, so it may be called only while the mask is switched on, which it
    // is not before the page comes in.
    const auto alpha = [](std::string_view mask) {
        return FindObject(mask)->GetComponent<engine::SpriteRenderer>()->color.a;
    };
    story->PlayStoryScene(1);
    Wait(1.5);
    EXPECT_TRUE(IsOn("Shot2") && !IsOn("Shot1") && !IsOn("Mask1"));

    // Three shots of a second and five fades: the page comes in at 5.1 s, at once, under its masks.
    Wait(3.75);
    // The clock stands at 5.25 s, 0.15 s after the page came in: the first mask has begun to fade,
    // and the others wait their turn.
    EXPECT_TRUE(IsOn("Page") && !IsOn("Shot3"));
    EXPECT_FLOAT_EQ(Overlay(), 0);
    EXPECT_LT(alpha("Mask1"), 1);
    EXPECT_EQ(alpha("Mask2"), 1);
    Wait(1.2);
    // A lifted mask stays switched on at alpha 0, or this lookup would find nothing.
    EXPECT_EQ(alpha("Mask1"), 0);
    EXPECT_LT(alpha("Mask2"), 1);
    EXPECT_EQ(alpha("Mask3"), 1);
    Wait(1.2);
    EXPECT_LT(alpha("Mask3"), 1);
    // The door waits for the last mask, which is still fading at 7.65 s; by 8.25 s it is there.
    EXPECT_FALSE(IsOn("Door"));
    Wait(0.6);
    EXPECT_TRUE(IsOn("Door") && IsOn("Finger"));

    // Played again, the page comes in covered again.
    story->PlayStoryScene(1);
    // The same 5.25 s as in the first run, when just the first mask had begun to lift. An alpha
    // left over from that run would be below 1.
    Wait(5.25);
    EXPECT_EQ(alpha("Mask3"), 1);
}

TEST_F(StorySceneTest, TheSecondDoorOpeningZoomsInAndAReplayStartsFromTheWholePicture) {
    // The door's scale of 1.5 differs from the usual 1, so a zoom that began at 1, or a replay
    // that reset to it, would be caught.
    MakeStory("", R"({"name": "Scene2", "active": false,
        "components": [{"type": "Scene2Controller_2", "skel1": "@Door", "animOpen": "open", "animOpenIdle": "walk"}],
        "children": [{"name": "Door", "scale": [1.5, 1.5],
                      "components": [{"type": "WorldSkeleton", "skeleton": "actor.skeleton.json"}]}]})");
    story->PlayStoryScene(2);
    // The reference stays good for the replay, since scenes are switched off and on and not built
    // anew.
    const engine::Transform& door = FindObject("Door")->transform();
    Wait(1.6);
    // At 1.6 s the opening of one second has given way to the idle animation, but the zoom has not
    // begun; 0.3 s later it has.
    EXPECT_EQ(door.localScale().x, 1.5);
    EXPECT_EQ(FindObject("Door")->GetComponent<engine::WorldSkeleton>()->current()->name(), "walk");
    Wait(0.3);
    EXPECT_GT(door.localScale().x, 1.5);

    story->PlayStoryScene(2);
    // No step lies between the call and this check, so the scale is put back as the scene starts
    // and not in a later frame.
    EXPECT_EQ(door.localScale().x, 1.5);
}

TEST_F(StorySceneTest, TheSecondVariantsGoOnWithoutTheirSkeletonsAndMasks) {
    // With the three durations at 0 just the fades and the time for the masks are left, and the
    // door still has to appear within six seconds.
    MakeStory(R"({"name": "Scene1", "active": false,
                  "components": [{"type": "Scene1Controller_2", "doorCollider": "@Door", "skel1Duration": 0,
                                  "skel2Duration": 0, "skel3Duration": 0}],
                  "children": [{"name": "Door", "components": [{"type": "BoxCollider"}]}]})",
              R"({"name": "Scene2", "active": false, "components": [{"type": "Scene2Controller_2"}]})", Vase);
    story->PlayStoryScene(1);
    Wait(6);
    EXPECT_TRUE(IsOn("Door"));

    story->PlayStoryScene(2);
    ASSERT_TRUE(StepUntil([] { return IsOn("Scene3"); }, 3));
    // A skeleton left out is passed over in silence, unlike one that is there but lacks the
    // animation asked for.
    EXPECT_FALSE(log.Has("Không tìm thấy"));
}

}  // namespace
}  // namespace game
