/*
 * Takes the network away and brings it back during play, and watches the popup, the game state and
 * the recovery that fetches the remote config. Going offline raises the popup and pauses the game;
 * coming back hides it, resumes play and starts one recovery. Most of this is read from the log,
 * where counts show that nothing ran twice.
 */
#include "core/levels/LevelManager.h"
#include "engine/scene/Hierarchy.h"
#include "shell/canvas/CanvasAllScene.h"
#include "shell/canvas/PopupNoInternet.h"
#include "support/GameTest.h"

namespace game {
namespace {

using PopupNoInternetTest = test::GameTest;

TEST_F(PopupNoInternetTest, PausesTheGameUntilTheNetworkIsBackAndThenFetchesAgain) {
    Play(R"(start 3
            offline
            until visible @PopupNoInternet 0.55
            expect state Paused
            expect hidden @CheckButton
            tap @NoInternetClose
            tap @ConnectButton
            expect log "[PopupNoInternet] Cannot open Android settings: "
            expect visible @PopupNoInternet
            online
            until hidden @PopupNoInternet 0.02
            expect state Playing
            until log "[NetworkRecovery] RemoteConfig ready after 0." 1
            expect log "Re-applied config"
            wait 5)");
    // Counted over the whole run, start included, so applying the config again must not count
    // another showing.
    EXPECT_EQ(log.Count("CountShowAOA = "), 1);
}

TEST_F(PopupNoInternetTest, ALevelThatComesInUnderItWaitsPausedUntilItGoes) {
    Play("start 2\noffline\nuntil visible @PopupNoInternet 0.55");
    // The argument is an index from zero: 2 brings level 3, which the script waits for.
    LevelManager::Instance()->GoToLevelNoLoading(2);  // As the story's vase or the developers' panel moves on.
    Play(R"(until level 3 5
            wait 1
            expect state Paused
            expect visible @PopupNoInternet
            online
            until hidden @PopupNoInternet 0.02
            expect state Playing
            wait 2
            expect visible @CheckButton
            expect visible @SettingsButton)");
    // The level that arrives must not resume the game by itself and pause it again; the one resume
    // belongs to the popup going away.
    EXPECT_EQ(log.Count("[GameManager] Paused → Playing"), 1);
}

TEST_F(PopupNoInternetTest, TheBottomStripTakesNoTouchUnderIt) {
    // Had the covered tap reached the strip, it would have expanded and shown its minimize button
    // once the popup was gone.
    Play(R"(start 3
            expect visible @AdExpand
            offline
            until visible @PopupNoInternet 0.55
            expect hidden @AdExpand
            tap @AdExpand
            online
            until hidden @PopupNoInternet 0.02
            expect hidden @AdMinimize
            expect visible @AdExpand)");
}

TEST_F(PopupNoInternetTest, OnlyTheFirstRequestIsCalledBack) {
    Play("start 3\noffline");
    PopupNoInternet& popup = *CanvasAllScene::Instance()->popupNoInternet;
    std::string calls;
    // Both requests come before any time passes after going offline. The first keeps its callback,
    // and the second neither replaces it nor adds its own.
    popup.ShowPopup([&calls] { calls += "first"; });
    popup.ShowPopup([&calls] { calls += "second"; });
    Play("wait 1\nonline\nwait 1");
    // The popup has already gone with the network's return, so hiding it again must not call back
    // or recover a second time.
    popup.HidePopup();
    EXPECT_EQ(calls, "first");
    EXPECT_EQ(log.Count("Starting recovery"), 1);
}

TEST_F(PopupNoInternetTest, ARecoveryWithoutAnAnswerEndsAfterTenSecondsAndIsNotDoubled) {
    const test::TempFolder& content = Content();
    Play("start 3");
    // Written only after the start, so that the game comes up with its usual config and just the
    // recovery is left waiting.
    content.Write("config/remote.json", "no answer");
    Play(R"(allow "remote.json"
            offline
            wait 1
            online
            wait 1
            offline
            wait 1
            online
            wait 7.9)");
    // 1 + 1 + 7.9 = 9.9 seconds after the first return the recovery still waits, and the second
    // return has not begun another.
    EXPECT_EQ(log.Count("Starting recovery"), 1);
    EXPECT_EQ(log.Count("partial recovery"), 0);
    // The limit runs from the first return: 9.9 + 0.2 passes 10 seconds, whereas a count restarted
    // by the second return would need 2 seconds more.
    Play(R"(until log "[NetworkRecovery] RemoteConfig timeout after 10s — partial recovery." 0.2)");
}

}  // namespace
}  // namespace game
