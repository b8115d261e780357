#include "core/config/RemoteConfig.h"
#include "engine/audio/AudioSource.h"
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

void PrintTo(const Start& start, std::ostream* out) { *out << '"' << start.saved << "\" → " << start.scene; }

class StoryStartTest : public test::GameTest, public testing::WithParamInterface<Start> {};

TEST_P(StoryStartTest, PlaysTheSceneWhereTheStoryStands) {
    Play(fmt::format("pref CanShowCMPKey 0\n{}\nlaunch\nuntil log \"[StoryManager] storyProgress=\" 20",
                     GetParam().saved));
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
    EXPECT_EQ(story.StoryWorld()->name, "StoryWorld");
    Play("until visible @Door 20\ntap @Door\nuntil state Playing 10");
    EXPECT_EQ(engine::FindObject("StoryWorld"), nullptr);
    EXPECT_EQ(engine::FindObject("NewStoryWorld"), nullptr);
    EXPECT_EQ(story.StoryWorld()->name, "NewStoryWorld");
}

/// Each story up to the second level: its first level, and the sounds that it plays.
struct Journey {
    std::string_view lines;
    int sounds;
};

void PrintTo(const Journey& journey, std::ostream* out) { *out << journey.lines; }

class ShippedStoryTest : public test::GameTest, public testing::WithParamInterface<Journey> {};

TEST_P(ShippedStoryTest, EveryShotFindsItsAnimation) {
    Play(GetParam().lines);
    Play("include tests/scripts/story/_door-opens.play\ninclude tests/scripts/story/_vase.play");
    EXPECT_EQ(log.Count("Không tìm thấy"), 0);
    EXPECT_EQ(log.Count("♪"), GetParam().sounds);
}

// Three knocks and a crash, and the door; and in the second story, with its silent first scene, the door alone.
INSTANTIATE_TEST_SUITE_P(Both, ShippedStoryTest,
                         testing::Values(Journey{"include tests/scripts/story/_first-start.play\n"
                                                 "include tests/scripts/story/_door.play\n"
                                                 "include tests/scripts/story/_lantern.play",
                                                 5},
                                         Journey{"remote IsStoryNew true\n"
                                                 "include tests/scripts/story/_first-start.play\n"
                                                 "include tests/scripts/story/_door.play\n"
                                                 "include tests/scripts/story/_candle.play",
                                                 1}));

TEST_F(StoryManagerTest, TheStoryKeepsToTheSoundSetting) {
    Play("pref CanShowCMPKey 0\npref Sound 0\nlaunch\nuntil story 20");
    engine::AudioSource* source = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        source = engine::FindObject("Scene1")->GetComponentInChildren<engine::AudioSource>();
        return source != nullptr;
    }));
    EXPECT_TRUE(source->mute);
}

}  // namespace
}  // namespace game
