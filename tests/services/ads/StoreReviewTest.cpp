/*
 * Drives the whole game with a script and checks what a request to rate it does when the device
 * has no store and when it has one. The outcome is read from the flags of the ads singleton and
 * from counts of log lines.
 */
#include "services/ads/QP_Interface.h"
#include "support/GameTest.h"

namespace game {
namespace {

using StoreReviewTest = test::GameTest;

TEST_F(StoreReviewTest, WithoutAStoreTheRequestAtStartShowsNothingAndARateOpensNothing) {
    Play("start 2");
    QP_Interface& ads = QP_Interface::Instance();
    EXPECT_FALSE(ads.HasReviewInfo());
    EXPECT_EQ(log.Count("DirectlyOpen"), 0);
    EXPECT_EQ(log.Count("[QP_Interface] Cannot open the store page: No store is set"), 0);

    // The start obtained no review info, so the call takes the direct way to the store page. That
    // way logs its refusal and has to clear IsShowingAd before it returns, with no step in
    // between.
    ads.RateAndReview();
    EXPECT_FALSE(ads.IsShowingAd) << "the store answered at once";
    EXPECT_EQ(log.Count("DirectlyOpen"), 1);
    EXPECT_EQ(log.Count("[QP_Interface] Cannot open the store page: No store is set"), 1);
}

TEST_F(StoreReviewTest, WithAStoreTheSheetUsesWhatTheStartObtained) {
    phone.settings.device.storeHost = "store.example";
    // The command true exits with success at once, so a browser launch would count as done without
    // opening anything.
    phone.settings.device.browserCommand = {"true"};
    Play("start 2");
    QP_Interface& ads = QP_Interface::Instance();
    ASSERT_TRUE(ads.HasReviewInfo());
    ads.RateAndReview();
    Play("wait 0.1");
    EXPECT_FALSE(ads.HasReviewInfo()) << "used up";
    EXPECT_FALSE(ads.IsShowingAd);
    EXPECT_EQ(log.Count("LaunchReview"), 1);
    EXPECT_EQ(log.Count("DirectlyOpen"), 0);
}

}  // namespace
}  // namespace game
