/*
 * Checks when the rating prompt is due, what each choice of stars leads to, and how review
 * requests are spaced and answered. The prompt tests press the real panel after a simulated win
 * and read preferences and log lines. The manager's tests put a held store in place of the real
 * one, so that they decide when, and with what code, a request is answered.
 */
#include "core/events/GameEventBus.h"
#include "engine/assets/Preferences.h"
#include "engine/scene/Hierarchy.h"
#include "platform/store/ReviewService.h"
#include "playtest/Sight.h"
#include "services/project/KeepObject.h"
#include "shell/rating/GooglePlayReviewManager.h"
#include "shell/rating/PanelRate.h"
#include "shell/rating/RatePopupController.h"
#include "support/GameTest.h"
#include "support/WorldTest.h"

namespace game {
namespace {

/// A store that keeps its answers until the test gives them.
class HeldReview : public platform::ReviewService {
public:
    // Only the latest callback is kept; a new request replaces one that has not been answered.
    void RequestReviewFlow(std::function<void(platform::ReviewErrorCode, platform::ReviewInfoRef)> done) override {
        ++requests;
        request = std::move(done);
    }
    void LaunchReviewFlow(const platform::ReviewInfoRef& /*info*/,
                          std::function<void(platform::ReviewErrorCode)> done) override {
        // The launch succeeds within the call, so the request is the one step that a test can hold
        // back.
        done(platform::ReviewErrorCode::NoError);
    }

    int requests = 0;
    std::function<void(platform::ReviewErrorCode, platform::ReviewInfoRef)> request;
};

using RatePopupControllerTest = test::WorldTest;

TEST_F(RatePopupControllerTest, ThePromptIsDueFromTheFourthLevelAndLaterPutsItOffByTen) {
    // Levels are counted from zero here, so 3 is the fourth. Putting it off at 3 stores 3 + 10 =
    // 13, which makes 12 too early and 13 due again.
    EXPECT_FALSE(RatePopupController::ShouldShow(2));
    EXPECT_TRUE(RatePopupController::ShouldShow(3));
    RatePopupController::OnLater(3);
    // A second Preferences reads the folder afresh, so it sees only what has already been written
    // out.
    EXPECT_EQ(engine::Preferences(data.path()).GetInt("RatePopup_NextLevel"), 13) << "saved at once";
    EXPECT_FALSE(RatePopupController::ShouldShow(12));
    EXPECT_TRUE(RatePopupController::ShouldShow(13));
    // A low rating sets the done mark, which outweighs the stored level: even 40, far past 13, is
    // no longer due.
    RatePopupController::OnRatedLow();
    EXPECT_FALSE(RatePopupController::ShouldShow(40));
    EXPECT_EQ(engine::Preferences(data.path()).GetInt("RatePopup_Done"), 1);
}

class PanelRateTest : public test::GameTest {
protected:
    /// The prompt over the screen after the win at the fourth level.
    void OpenPrompt() {
        Play("start 4");
        // A prompt marked as done would not come up, so the mark is cleared before the win is
        // reported. Writing 0 also gives the tests a value to compare with.
        engine::Prefs().SetInt("RatePopup_Done", 0);
        GameEventBus::FireLevelCompleted();
        Play("until visible @RateLater 5\nwait 0.5");
    }

    static PanelRate& Panel() { return *engine::FindObject("PanelRate")->GetComponent<PanelRate>(); }

    static std::vector<bool> LitStars() {
        std::vector<bool> lit;
        for (int star = 1; star <= 5; ++star) {
            // A star counts as lit when its first child is switched on.
            lit.push_back(engine::FindObject(fmt::format("Star{}", star))->children().front()->activeSelf());
        }
        return lit;
    }
};

TEST_F(PanelRateTest, ThreeStarsEndThePromptWithoutAReview) {
    OpenPrompt();
    Play("tap @Star2");
    EXPECT_THAT(LitStars(), testing::ElementsAre(true, true, false, false, false));
    Play("tap @Star3\ntap @RateButton\nwait 0.5\nexpect hidden @RateLater\nexpect pref RatePopup_Done 1");
    EXPECT_EQ(log.Count("Request In-App Review"), 0);
    Play("expect visible @NextButton");
}

TEST_F(PanelRateTest, RateWithoutAStarDoesNothing) {
    OpenPrompt();
    Play("tap @RateButton\nwait 0.5\nexpect visible @RateLater\nexpect pref RatePopup_Done 0");
    EXPECT_EQ(log.Count("Chưa chọn sao"), 1);
}

TEST_F(PanelRateTest, FourStarsAskTheStoreWhichWithoutAnAddressOpensNothing) {
    // An unexpected error in the log fails a test at tear-down, so the errors this path is meant
    // to log are allowed beforehand.
    log.Allow("RequestReviewFlow failed: StoreNotFound");
    log.Allow("Open Browser Store failed: No store is set");
    OpenPrompt();
    Play("tap @Star4\ntap @RateButton\ntap @Star1\nwait 0.1");
    // The selection is counted from zero: Star4 gives 3. Had the later tap on Star1 been taken,
    // this would be 0.
    EXPECT_EQ(Panel().selectedStar(), 3) << "a press during the review is ignored";
    Play("wait 1\nexpect hidden @RateLater\nexpect pref RatePopup_Done 1");
    EXPECT_EQ(log.Count("[PanelRate] Loading hiện"), 1);
    EXPECT_EQ(log.Count("Open Play Store"), 0);
    EXPECT_EQ(log.Count("Open Browser Store: "), 0);
    EXPECT_EQ(log.Count("Open Browser Store failed: No store is set"), 1);
    // The failed review still closes the prompt and marks it as done, as checked above.
    EXPECT_EQ(log.Count("RequestInAppReview callback | success=False"), 1);
}

TEST_F(PanelRateTest, AReviewThatNeverAnswersIsGivenUpAfterTenSecondsOfRealTime) {
    OpenPrompt();
    auto store = std::make_shared<HeldReview>();
    // The store is exchanged before the tap on RateButton, so the request lands in it and stays
    // open.
    engine::CurrentWorld().Provide<platform::ReviewService>(store);
    // Nine seconds in, the panel still waits and nothing is marked; the next two seconds carry it
    // past the limit of ten.
    Play("tap @Star5\ntap @RateButton\nwait 9\nexpect visible @RateLater\nexpect pref RatePopup_Done 0");
    EXPECT_EQ(store->requests, 1);
    Play("wait 2\nexpect hidden @RateLater\nexpect pref RatePopup_Done 1");
    EXPECT_EQ(log.Count("Timeout sau 10s"), 1);

    // The store answers after the panel has given up. The outcome is already settled, so the late
    // callback is merely logged.
    store->request(platform::ReviewErrorCode::NoError, std::make_shared<platform::ReviewInfo>());
    Play("wait 1");
    EXPECT_EQ(log.Count("Callback fire nhiều lần"), 1);
}

class GooglePlayReviewManagerTest : public test::GameTest {
protected:
    /// With a store, whose review sheet the test answers.
    GooglePlayReviewManagerTest() {
        phone.settings.device.storeHost = "store.example";
        // The command `true` succeeds without doing anything, so opening the store page starts no
        // browser.
        phone.settings.device.browserCommand = {"true"};
        Play("start 2");
        engine::CurrentWorld().Provide<platform::ReviewService>(store);
    }

    // Asks `times` times, answering each request that reaches the store and then waiting `apart`
    // seconds. The callbacks write into a local list, so each must have run before this returns.
    std::vector<bool> Request(int times, double apart) {
        std::vector<bool> answers;
        for (int i = 0; i < times; ++i) {
            GooglePlayReviewManager::Instance()->RequestInAppReview([&answers](bool done) { answers.push_back(done); });
            if (store->request) {
                // The slot is emptied before the callback runs, so the next round can tell a new
                // request from an old one. A refused request leaves it empty and there is nothing
                // to answer.
                std::exchange(store->request, {})(platform::ReviewErrorCode::NoError,
                                                  std::make_shared<platform::ReviewInfo>());
            }
            Play(fmt::format("wait {}", apart));
        }
        return answers;
    }

    std::shared_ptr<HeldReview> store = std::make_shared<HeldReview>();
};

TEST_F(GooglePlayReviewManagerTest, AReleaseBuildSpacesItsRequests) {
    // The second request comes 3 seconds after the first and is told that 2.0 remain. Another 3
    // seconds are waited after it, so the session's cool-down is over before the stored one is
    // tried.
    EXPECT_THAT(Request(2, 3), testing::ElementsAre(true, false));
    EXPECT_EQ(log.Count("Session cooldown active (2.0s)"), 1);

    // The preference holds seconds since the clock's epoch. Ten hours gone and 14.0 left make a
    // cool-down of 24 hours.
    const double tenHoursAgo =
        std::chrono::duration<double>(engine::Time().Now().time_since_epoch()).count() - 10 * 3600;
    engine::Prefs().SetFloat("REVIEW_LAST_TIME", static_cast<float>(tenHoursAgo));
    EXPECT_THAT(Request(1, 0), testing::ElementsAre(false));
    EXPECT_EQ(log.Count("Persistent cooldown active (14.0h)"), 1);

    GooglePlayReviewManager::Instance()->ForceResetCooldown();
    EXPECT_THAT(Request(1, 0.5), testing::ElementsAre(true));
}

TEST_F(GooglePlayReviewManagerTest, ADevelopmentBuildNeverWaitsNorWrites) {
    KeepObject::Instance()->mode = TypeMode::Development;
    // Half a second apart, these would fall within the session's cool-down of a release build.
    EXPECT_THAT(Request(3, 0.5), testing::ElementsAre(true, true, true));
    Play("expect pref REVIEW_LAST_TIME none");
    EXPECT_EQ(store->requests, 3);
}

TEST_F(GooglePlayReviewManagerTest, OneFlowAtATimeAndTheStorePageWhenItFails) {
    GooglePlayReviewManager& review = *GooglePlayReviewManager::Instance();
    std::vector<bool> answers;
    const auto note = [&answers](bool done) { answers.push_back(done); };
    review.RequestInAppReview(note);
    review.RequestInAppReview(note);
    EXPECT_THAT(answers, testing::ElementsAre(false)) << "refused at once while the first waits";

    log.Allow("RequestReviewFlow failed: InternalError");
    store->request(platform::ReviewErrorCode::InternalError, nullptr);
    Play("wait 0.1");
    // The first false is the refused second request; the new one belongs to the first request,
    // whose failure also opens the store page.
    EXPECT_THAT(answers, testing::ElementsAre(false, false));
    EXPECT_EQ(log.Count("Open Play Store: org.cluebloom.game"), 1);

    review.TestShowReview();
    // The refused request never reached the store, so the count goes from 1 to 2.
    EXPECT_EQ(store->requests, 2) << "past the session's cool-down";
}

}  // namespace
}  // namespace game
