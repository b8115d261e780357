/*
 * Plays the hint and search buttons with no items in stock, so that the help has to come from a
 * native ad. One test takes the ads away and expects a message and no reward; the other loses the
 * ad's close report and expects the hint to come after a time limit, once. Both read the flags in
 * QP_Interface to tell whether a show is still considered open.
 */
#include "engine/scene/ComponentType.h"
#include "platform/ads/house/HouseAds.h"
#include "services/ads/QP_Interface.h"
#include "services/project/KeepObject.h"
#include "shell/canvas/CanvasAllScene.h"
#include "shell/hud/UIManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

using HelpAdsTest = test::GameTest;

TEST_F(HelpAdsTest, ANativeAdThatNeverLoadsGrantsNothingAndTurnsTheSearchToRewardedAds) {
    Play("pref item_hint_count 0\npref item_search_count 0\nremote IsNativeHint true\nremote IsNativeSearch true");
    Play("start 2");
    if (KeepObject* ads = KeepObject::Instance()) {
        // An empty list leaves no native ad that could load.
        ads->listNativeInter.clear();
    }
    for (const auto& [button, toast] : {std::pair{"HintButton", "Load ad's fail please try later!"},
                                        {"SearchButton", "Load ads fail please try later!"}}) {
        // Still waiting at 2.7 s and given up by 3.3 s, so the limit for loading lies between the
        // two.
        Play(fmt::format("tap @{}\nwait 2.7", button));
        EXPECT_TRUE(QP_Interface::Instance().IsShowingAd);
        Play("wait 0.6\nexpect hidden @HintClose\nexpect hidden @Magnifier");
        EXPECT_FALSE(QP_Interface::Instance().IsShowingAd);
        EXPECT_EQ(CanvasAllScene::Instance()->txtNoti->text, toast);
        Play("wait 3");
    }
    const BottomInGameLayout& bar = *UIManager::LiveBar();
    EXPECT_EQ(bar.searchButtonIconImage->sprite, bar.searchButtonVNIcon);
    EXPECT_EQ(log.Count("EarnResource"), 0);
}

// The help does not wait on the ad being watched: it comes when the ad ends, however it ends.
TEST_F(HelpAdsTest, ANativeAdWhoseCloseIsLostGivesTheHintOnceWithinTheLimitOfAShow) {
    phone.settings.ads[platform::AdFormat::NativeFull].reportsClose = false;
    Play("remote IsNativeHint true\ninclude tests/scripts/ads/_no-items.play");
    // 13 s after the tap on the ad's close the hint is still held back; it has to appear within
    // the next 3 s.
    Play("tap @HintButton\nuntil visible @AdClose 5\ntap @AdClose\nwait 13\nexpect hidden @HintClose");
    EXPECT_TRUE(QP_Interface::Instance().IsShowingNativeAd);

    Play("until visible @HintClose 3");
    EXPECT_FALSE(QP_Interface::Instance().IsShowingNativeAd);
    EXPECT_FALSE(QP_Interface::Instance().IsShowingAd);
    Play("expect hidden @Spinner\nexpect hidden @FullOverlay\nwait 1\ntap @HintClose\nwait 1");
    // The close reports now arrive late, after the hint was given, and must not grant it again.
    for (const char* native : {"NativeFull1", "NativeFull2"}) {
        engine::SendMessage(native, "onAdClosed", "");
    }
    Play("wait 1\nexpect hidden @HintClose");
    EXPECT_EQ(log.Count("EarnResource — resource_type"), 1);
}

}  // namespace
}  // namespace game
