#pragma once

#include <string>

#include "engine/base/Clock.h"

namespace game {

/// The player's saved flags and counters by name, so that no caller spells a key. Nothing is cached. Level progress,
/// the settings and the item counts belong to their own classes.
class VariableSystem {
public:
    static constexpr int MaxHeart = 5;

    /// What lasts for this run only.
    struct RunFlags {
        bool CanShowInter = false;  ///< The first-open grace period is over, so interstitials may show.
        bool HasBeenWatchReward = false;
        bool HasBeenLosed = false;
        int NumReplayWhenLose = 0;
        bool isLoadingStartGame = false;
        int idStepCurrent = 0;
    };
    static RunFlags& Run();

    static bool CanShowInter() { return Run().CanShowInter; }
    static void SetCanShowInter(bool value) { Run().CanShowInter = value; }

    // The setters of this group save at once.

    /// The first open; now, when none is stored or the text is no date.
    static engine::WallTime DateOpenGame();
    static void SetDateOpenGame(engine::WallTime value);

    /// Without a stored name, every read makes up another.
    static std::string NameUser();
    static void SetNameUser(const std::string& value);

    static bool Music();
    static void SetMusic(bool value);
    static bool Sound();
    static void SetSound(bool value);
    static bool Vibrate();
    static void SetVibrate(bool value);
    static std::string Language();
    static void SetLanguage(const std::string& value);
    static int CountTimePlay();
    static void SetCountTimePlay(int value);
    static int CountStar();
    static void SetCountStar(int value);
    static int CountWin();
    static void SetCountWin(int value);
    static int CountLose();
    static void SetCountLose(int value);
    static bool downloadAssetDone();
    static void SetDownloadAssetDone(bool value);
    static int CountHintCurrent();
    static void SetCountHintCurrent(int value);
    static int CountWatchedReward();
    static void SetCountWatchedReward(int value);
    static int CountRewardHintLimited();
    static void SetCountRewardHintLimited(int value);
    static int LevelCurrent();
    static void SetLevelCurrent(int value);
    static int IndexLevel();
    static void SetIndexLevel(int value);
    static int CountShowRate();
    static void SetCountShowRate(int value);

    // These leave the writing to the next save.

    static float TimeGetHeart();  ///< In seconds.
    static bool IsFirstOpen();
    static void SetIsFirstOpen(bool value);
    static int StoreHeart();
    static void SetStoreHeart(int value);
    static int CountTimeGetHeart();
    static void SetCountTimeGetHeart(int value);
    static std::string TimeEndGame();
    static void SetTimeEndGame(const std::string& value);
    static bool IsDebug();
    static void SetIsDebug(bool value);
    static int DP();
    static void SetDP(int value);
    static bool OnOffBG();
    static void SetOnOffBG(bool value);
    static bool OnOffUI();
    static void SetOnOffUI(bool value);
    static int IdKeyBannerNative();
    static void SetIdKeyBannerNative(int value);
    static bool IsHasUserConsent();
    static void SetIsHasUserConsent(bool value);
    static bool IsScheduleNotify();
    static void SetIsScheduleNotify(bool value);
    static int CountDayLogin();
    static void SetCountDayLogin(int value);
    static int CountShowAOA();
    static void SetCountShowAOA(int value);
    static bool IsRateDone();
    static void SetIsRateDone(bool value);
    static bool IsFirstShowRate();
    static void SetIsFirstShowRate(bool value);
};

}  // namespace game
