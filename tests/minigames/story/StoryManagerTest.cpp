/*
 * Runs the whole game from play scripts and checks how the story fits into it: which scene a start
 * picks from the saved preferences, which of the two story worlds is used, when the content of its
 * scenes is read and dropped, and whether sounds and animations are found. Preferences and remote
 * values are set ahead of the launch, because the choice is made as the game starts. Much of the
 * evidence is the log, so the tests depend on its exact wording.
 */
#include "core/config/RemoteConfig.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/DeferredContent.h"
#include "engine/scene/Hierarchy.h"
#include "minigames/story/StoryManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

/// What a start finds saved, and which scene it plays: 1 to 3, or 0 for none.
struct Start {
    std::string_view saved;
    int scene;
};

// GoogleTest finds this by the argument's namespace and uses it to name a failing case; without it
// the report would show the raw bytes of the struct.
void PrintTo(const Start& start, std::ostream* out) { *out << '"' << start.saved << "\" → " << start.scene; }

class StoryStartTest : public test::GameTest, public testing::WithParamInterface<Start> {};

TEST_P(StoryStartTest, PlaysTheSceneWhereTheStoryStands) {
    // The saved lines go in before the launch, and the log line marks the moment when the manager
    // has read the progress; the checks below would be too early without that wait.
    Play(fmt::format("pref CanShowCMPKey 0\n{}\nlaunch\nuntil log \"[StoryManager] storyProgress=\" 20",
                     GetParam().saved));
    // Waiting for play to begin proves that no scene came in between, which a look straight after
    // the launch could not.
    if (GetParam().scene == 0) {
        Play("until state Playing 20");
        EXPECT_FALSE(StoryManager::Registered()->IsPlayingStory());
        EXPECT_EQ(log.Count("Đang phát Cảnh"), 0);
        return;
    }
    // The title screen gives way at once, and no level is built behind the scene.
    Play(
        fmt::format("expect story\nexpect log \"[StoryManager] Đang phát Cảnh {}\"\nuntil hidden @TitleScreen 1\n"
                    "wait 3\nexpect state Loading",
                    GetParam().scene));
}

// Progress n leads to scene n + 1, and a won first level counts like progress 1. A pending scene
// can move the story ahead, as from 2 to 3 when progress is 1, but cannot bring back a story whose
// progress is 3. A save that stands at level 4 plays none, pending scene or not.
INSTANTIATE_TEST_SUITE_P(Saved, StoryStartTest,
                         testing::Values(Start{"", 1}, Start{"pref StoryProgress -1", 1},
                                         Start{"pref Level1Completed 1", 2}, Start{"pref StoryProgress 1", 2},
                                         Start{"pref PendingStory Scene2", 2}, Start{"pref StoryProgress 2", 3},
                                         Start{"pref StoryProgress 1\npref PendingStory Scene3", 3},
                                         Start{"pref StoryProgress 3\npref PendingStory Scene3", 0},
                                         Start{"pref CurrentLevel 4", 0},
                                         Start{"pref CurrentLevel 4\npref PendingStory scene3", 0}));

class StoryManagerTest : public test::GameTest {};

TEST_F(StoryManagerTest, TheSetOnScreenStaysUntilTheStoryHandsOver) {
    Play("pref CanShowCMPKey 0\nlaunch\nuntil story 20\nwait 2");
    const StoryManager& story = *StoryManager::Registered();
    RemoteConfig::Instance().allConfigData.IsStoryNew = true;  // As a late fetch would.
    // The value has changed but the choice holds: swapping worlds now would pull the scene from
    // under the player.
    EXPECT_EQ(story.StoryWorld()->name, "StoryWorld");
    Play("until visible @Door 20\ntap @Door\nuntil state Playing 10");
    EXPECT_EQ(engine::FindObject("StoryWorld"), nullptr);
    EXPECT_EQ(engine::FindObject("NewStoryWorld"), nullptr);
    // The new value counts once the story has handed over. The world it names is chosen but stays
    // switched off, which is why FindObject just returned null for it.
    EXPECT_EQ(story.StoryWorld()->name, "NewStoryWorld");
}

/// Each story up to the second level: its first level, and the sounds that it plays.
struct Journey {
    std::string_view lines;
    int sounds;
    std::string_view world;  ///< The set that plays.
};

/// The story scenes, as "World/Scene", whose content is read or in place.
std::vector<std::string> ReadScenes() {
    std::vector<std::string> read;
    // The search takes in switched-off objects too, since a scene may be read before it is shown.
    // Names come back in the order found, and ElementsAre holds the tests to that order.
    for (const engine::DeferredContent* scene : engine::FindComponents<engine::DeferredContent>(engine::Among::All)) {
        const std::string world = scene->object().parent()->name;
        if ((world == "StoryWorld" || world == "NewStoryWorld") && scene->IsReady()) {
            read.push_back(world + "/" + scene->object().name);
        }
    }
    return read;
}

void PrintTo(const Journey& journey, std::ostream* out) { *out << journey.lines; }

class ShippedStoryTest : public test::GameTest, public testing::WithParamInterface<Journey> {};

TEST_P(ShippedStoryTest, EveryShotFindsItsAnimation) {
    Play(GetParam().lines);
    Play("include tests/scripts/story/_door-opens.play\ninclude tests/scripts/story/_vase.play");
    // This is the text logged when a skeleton lacks an animation, so one wrong name in the shipped
    // scenes fails the test.
    EXPECT_EQ(log.Count("Không tìm thấy"), 0);
    EXPECT_EQ(log.Count("♪"), GetParam().sounds);
}

TEST_P(ShippedStoryTest, OnlyTheSetThatPlaysIsReadAndEachSceneGoesAtTheHandOver) {
    const std::string world(GetParam().world);
    Play(GetParam().lines);  // Scene 1 has handed over, and the first level is won.
    // Scene 2 is ready before it is due, while scene 1 has already let its content go and the
    // other world has read nothing.
    EXPECT_THAT(ReadScenes(), testing::ElementsAre(world + "/Scene2"));
    Play("include tests/scripts/story/_door-opens.play");
    // Scene 2 keeps its content while scene 3 follows it; both go when the vase leads back to the
    // levels.
    EXPECT_THAT(ReadScenes(), testing::ElementsAre(world + "/Scene2", world + "/Scene3"));
    Play("include tests/scripts/story/_vase.play");
    EXPECT_THAT(ReadScenes(), testing::IsEmpty());
}

// Three knocks and a crash, and the door; and in the second story, with its silent first scene, the door alone.
INSTANTIATE_TEST_SUITE_P(Both, ShippedStoryTest,
                         testing::Values(Journey{"include tests/scripts/story/_first-start.play\n"
                                                 "include tests/scripts/story/_door.play\n"
                                                 "include tests/scripts/story/_lantern.play",
                                                 5, "StoryWorld"},
                                         Journey{"remote IsStoryNew true\n"
                                                 "include tests/scripts/story/_first-start.play\n"
                                                 "include tests/scripts/story/_door.play\n"
                                                 "include tests/scripts/story/_candle.play",
                                                 1, "NewStoryWorld"}));

TEST_F(StoryManagerTest, TheStoryKeepsToTheSoundSetting) {
    Play("pref CanShowCMPKey 0\npref Sound 0\nlaunch\nuntil story 20");
    engine::AudioSource* source = nullptr;
    // The scene's object is there before its content is, so the source has to be waited for. The
    // pointer stays null until then.
    ASSERT_TRUE(StepUntil([&] {
        source = engine::FindObject("Scene1")->GetComponentInChildren<engine::AudioSource>();
        return source != nullptr;
    }));
    EXPECT_TRUE(source->mute);
}

}  // namespace
}  // namespace game
