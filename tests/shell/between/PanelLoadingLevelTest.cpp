/*
 * Wins levels in the running game and follows the screen between them: the cover, the scenery, the
 * growing plant, the rating prompt and the Next button. WinAt starts a level and fires the event
 * of its completion, after which the screen runs by itself until Next is tapped. Tests steer it
 * with Play scripts, and read the scene's objects and the log to see how far it has come.
 */
#include "core/config/RemoteConfig.h"
#include "core/levels/LevelManager.h"
#include "engine/assets/Preferences.h"
#include "engine/scene/DeferredContent.h"
#include "engine/scene/Hierarchy.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSkeleton.h"
#include "playtest/Sight.h"
#include "shell/between/PanelLoadingLevel.h"
#include "support/GameTest.h"

namespace game {
namespace {

class PanelLoadingLevelTest : public test::GameTest {
protected:
    /// Wins the level of that folder as the code check would, and waits for the screen's first frame.
    void WinAt(int folder) {
        Play(fmt::format("start {}", folder));
        GameEventBus::FireLevelCompleted();
    }

    // WhyHidden gives a reason for what cannot be seen and nothing for what can. A button that is
    // on but still fading in therefore passes NextIsOn and fails here.
    static bool Shows(std::string_view name) { return !playtest::WhyHidden(std::string(name)); }

    /// Whether the Next button is on, pressable or not; a search finds only objects that are on.
    static bool NextIsOn() { return engine::FindObject("NextButton") != nullptr; }

    static PanelLoadingLevel& Screen() { return *PanelLoadingLevel::Instance(); }
    // Asked of the screen at each use, because the skeleton changes with the set in use. Neither
    // helper checks for null, so the screen has to be in the scene.
    static engine::UiSkeleton& Plant() { return *Screen().FlowerSkeleton(); }
};

TEST_F(PanelLoadingLevelTest, TheFirstWinLeadsIntoTheStoryInstead) {
    WinAt(1);
    Play("until story 10");
    // The screen logs this as its routine begins, so a count of zero means that it was passed
    // over, not merely cut short.
    EXPECT_FALSE(log.Count("[PanelLoading] Routine START") > 0);
}

TEST_F(PanelLoadingLevelTest, TheSceneryOfTheSetInUseIsInPlaceBeforeTheCoverLifts) {
    Play("start 2");
    const engine::Object& garden = *Screen().Contain();
    // This set is switched off, and a plain FindObject would miss it, hence the search among all
    // objects.
    const engine::Object& windowsill =
        *engine::CurrentWorld().hierarchy().FindAll("NewContain", engine::Among::All).at(0);
    EXPECT_TRUE(engine::DeferredContent::AllReady(garden)) << "read while the level is played";
    // As though the level had been won before the pictures were in.
    engine::DeferredContent::ReleaseAll(garden);
    GameEventBus::FireLevelCompleted();
    const auto& cover = *engine::FindObject("BetweenLevelCover")->GetComponent<engine::CanvasGroup>();
    ASSERT_TRUE(StepUntil([&] { return cover.alpha < 1 && Screen().IsTransitioning(); }));
    EXPECT_NE(engine::FindObject("Garden"), nullptr);
    EXPECT_FALSE(engine::DeferredContent::AllReady(windowsill)) << "the other set's is never read";
}

TEST_F(PanelLoadingLevelTest, AStoryVariantThatChangesWithinARunLeavesOnlyItsOwnSetOnTheBench) {
    // Reads each object's own switch, whatever its parents' state, so a set left on by mistake
    // shows up even under a parent that is off.
    const auto onBench = [] {
        std::vector<std::string> shown;
        for (const char* set : {"Contain", "NewContain", "FlowerSkeleton", "NewFlowerSkeleton"}) {
            if (engine::CurrentWorld().hierarchy().FindAll(set, engine::Among::All).at(0)->activeSelf()) {
                shown.emplace_back(set);
            }
        }
        return shown;
    };
    WinAt(2);
    Play("until visible @NextButton 5");
    EXPECT_THAT(onBench(), testing::ElementsAre("Contain", "FlowerSkeleton"));
    // After level 2 the plant still stands as the first bud left it; after level 3, further down,
    // it stands in Idle2.
    EXPECT_EQ(Screen().FlowerSkeleton()->current()->name(), "Idle1");
    Play("tap @NextButton\nuntil state Playing 10");

    // Every popup's close fetches the configuration again.
    Play("remote IsStoryNew true");
    RemoteConfig::Instance().ResetForRetry();
    RemoteConfig::Instance().CheckRemoteConfigValues();
    Play("wait 1");
    // The checks below would prove nothing with the old value, so the test ends here if the new
    // one has not arrived.
    ASSERT_TRUE(RemoteConfig::Values().IsStoryNew);
    // Fired directly, since WinAt would first start a level and this win must belong to the same
    // run.
    GameEventBus::FireLevelCompleted();
    Play("until visible @NextButton 5");
    EXPECT_THAT(onBench(), testing::ElementsAre("NewContain", "NewFlowerSkeleton"));
    EXPECT_EQ(Screen().FlowerSkeleton()->current()->name(), "Idle2") << "the plant goes on, on the set in use";

    // Closing the rating prompt beside the plant fetches it again too: the screen keeps the set it shows.
    Play("remote IsStoryNew false");
    RemoteConfig::Instance().ResetForRetry();
    RemoteConfig::Instance().CheckRemoteConfigValues();
    Play("wait 1");
    ASSERT_FALSE(RemoteConfig::Values().IsStoryNew);
    EXPECT_THAT(onBench(), testing::ElementsAre("NewContain", "NewFlowerSkeleton"));
    EXPECT_EQ(Screen().FlowerSkeleton()->object().name, "NewFlowerSkeleton");
}

TEST_F(PanelLoadingLevelTest, TheNextButtonComesWhileTheBudGrowsAndSkipsTheRestOfIt) {
    WinAt(2);
    // Next is on but not yet visible at about 1.6 s, and visible by 2.1 s. At 2.4 s Grow2 still
    // plays, so the button does not wait for the bud.
    Play("wait 1.6");
    EXPECT_TRUE(log.Count("[PanelLoading] ShowProgress với levelID=2") > 0);
    EXPECT_TRUE(NextIsOn()) << "on, and fading in";
    EXPECT_FALSE(Shows("NextButton"));
    Play("wait 0.5\nexpect visible @NextButton\nwait 0.3");
    EXPECT_EQ(Plant().current()->name(), "Grow2") << "the bud is still growing";

    // Play resumes before the screen is quite done; the last 0.7 s let the transition end before
    // its flag is read.
    Play("tap @NextButton\nuntil state Playing 10\nexpect level 3\nexpect hidden @NextButton\nwait 0.7");
    EXPECT_FALSE(Screen().IsTransitioning());
    EXPECT_TRUE(log.Count("[PanelLoading] Routine START — _pendingLevelID=1, CurrentLevelIndex=2") > 0);
}

TEST_F(PanelLoadingLevelTest, OnNextOnlyThePlantGoesAndTheSceneryStaysUntilTheCoverHidesIt) {
    WinAt(2);
    Play("until visible @NextButton 5\ntap @NextButton\nwait 0.1");
    const auto& cover = *engine::FindObject("BetweenLevelCover")->GetComponent<engine::CanvasGroup>();
    // The checks below count only while the cover is half way: once it is opaque, vanished scenery
    // could not be noticed.
    ASSERT_GT(cover.alpha, 0);
    ASSERT_LT(cover.alpha, 1) << "still fading in";
    // The plant is taken away by its scale, not by switching its object off.
    EXPECT_EQ(Plant().transform().worldScale().x, 0);
    for (const char* scenery : {"Garden", "Bench", "Butterfly"}) {
        const engine::Object* drawn = engine::FindObject(scenery);
        ASSERT_NE(drawn, nullptr) << scenery;
        // Scenery scaled down to nothing would still be found by name, so its area on the screen
        // is measured as well.
        const engine::Rect bounds = drawn->GetComponent<engine::RectTransform>()->ScreenBounds();
        EXPECT_GT(bounds.size().x * bounds.size().y, 0) << scenery;
    }
}

TEST_F(PanelLoadingLevelTest, AThemesLastBudBloomsBeforeTheRatingAndNextShow) {
    WinAt(10);  // The tenth in the order: the rose's last bud.
    // Marks the rating as not yet done, so that the prompt can come up on this win.
    engine::Prefs().SetInt("RatePopup_Done", 0);
    ASSERT_TRUE(StepUntil([] { return Plant().current() && Plant().current()->name() == "FullBloom"; }, 15));
    EXPECT_FALSE(NextIsOn());
    EXPECT_FALSE(Shows("RateLater"));
    // The order is bloom, then the next theme's skeleton, and only then the prompt and Next, so
    // the button must still be off at both looks.
    ASSERT_TRUE(StepUntil([] { return Plant().data()->name == "sunflower"; }, 10));
    EXPECT_FALSE(NextIsOn()) << "the next seedling comes up first";
    Play("until visible @RateLater 10\nwait 0.6");
    EXPECT_TRUE(NextIsOn()) << "beside the prompt, which covers it";
    EXPECT_EQ(Plant().color.a, 1);
    EXPECT_TRUE(Plant().current()->loop());

    // Putting the rating off after level 10 stores level 20 as the next one to ask at.
    Play("tap @RateLater\nwait 0.4\nexpect visible @NextButton\nexpect pref RatePopup_NextLevel 20");
    Play("tap @NextButton\nuntil state Playing 10\nexpect level 11");
}

TEST_F(PanelLoadingLevelTest, AWinPacedByLevelsGoesOnWithoutAnInterstitialWhenNoneIsDue) {
    // Set before the level starts, so that the pacing by levels is in force when the win is
    // handled.
    Play("remote IsInterWinByLevel true\nremote LevelsBetweenInter 5");
    WinAt(6);
    Play("until visible @NextButton 5\ntap @NextButton\nuntil state Playing 10");
    // The timer is reset even though no interstitial is asked for.
    EXPECT_TRUE(log.Count("ResetInterTimer") > 0);
    EXPECT_FALSE(log.Count("Check show inter") > 0);
}

TEST_F(PanelLoadingLevelTest, AShowAndLoadDuringATransitionIsIgnored) {
    WinAt(3);
    Play("wait 0.5");
    int extraLoads = 0;
    Screen().ShowAndLoad(
        0, [&extraLoads] { ++extraLoads; }, true);
    // The ignored call passed true, and the flag shows that it left the running transition's own
    // condition alone.
    EXPECT_FALSE(Screen().isPassCondition);
    // The transition has to be over before the next ShowAndLoad, or that call would be ignored
    // too.
    Play("until visible @NextButton 5\ntap @NextButton\nuntil state Playing 10\nexpect level 4\nwait 0.7");
    EXPECT_EQ(extraLoads, 0);

    // Without a condition the cover lifts right after the load has been asked for.
    bool loadAsked = false;
    Screen().ShowAndLoad(
        0, [&loadAsked] { loadAsked = true; }, false);
    Play("until visible @NextButton 5\ntap @NextButton\nwait 0.5");
    EXPECT_TRUE(loadAsked);
    // The callback sets a flag and loads nothing, yet the transition ends: without a condition,
    // the screen does not wait for a level to be ready.
    Play("wait 0.6");
    EXPECT_FALSE(Screen().IsTransitioning());
}

}  // namespace
}  // namespace game
