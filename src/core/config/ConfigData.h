#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace game {

/// The tuning that can change without a release, at its built-in defaults. A field's name is its remote key;
/// docs/configuration.md says what each one does.
struct ConfigData {
    // NOLINTBEGIN(readability-identifier-naming)
    int TimeIndexAoaInter = 10;
    int TimeIndexAoaReward = 10;
    int TimeIndexAoa = 20;
    int TimeIndexInter = 30;
    int TimeIndexInterReward = 10;
    int DelayInterResumeVsInter = 10;
    int LevelsBetweenInter = 3;
    bool IsInterWinByLevel = false;
    std::string IngameTimeJson = "{}";
    int ShowAOATurn = 1;
    int DayStartShowInter = 0;
    int DayStartShowBanner = 0;
    int DayStartShowAdverty = 0;
    bool IsOnAdverty = true;
    int LevelDisableClickAdverty = 5;
    int IndexAbTestNativeInter = 1;
    bool IsMrecWin = true;
    bool IsOnBannerMrec = true;
    int LevelShowInter = 3;
    int LevelShowBanner = 3;
    bool ShowAOA = true;
    bool IsAoaResume = true;
    bool IsInterResume = false;
    bool IsShowBanner = false;
    bool InterWin = false;
    bool IsInterFailLevel = false;
    bool IsNativeInterWin = false;
    bool IsNativeInterFailLevel = false;
    bool IsArea_1 = false;
    bool IsArea_2 = false;
    bool IsArea_3 = false;
    std::string TimeReloadNativeBanner = "5000";
    std::string LevelSwapFrom = "0";
    std::string LevelSwapTo = "0";
    std::string PosCta = "LEFT";
    std::string CloseButtonSize = "TINY";
    std::string SplashAdSequence = "1,2,3";
    int NumberNativeOpen = 3;
    bool IsNativeHint = true;
    bool IsNativeSearch = true;
    bool IsForceNotVietnam = false;
    std::string VersionTurnOffNativeIOS = "0.6.0";
    std::string IsCheatVersion;
    bool IsStoryNew = false;
    double ThresholdGlobal = 0.035;
    double ThresholdUS = 0.219;
    double ThresholdJP = 0.161;
    double ThresholdKR = 0.196;
    double Threshold40US = 0.345;
    double Threshold40JP = 0.242;
    double Threshold40KR = 0.311;
    double Threshold30US = 0.552;
    double Threshold30JP = 0.357;
    double Threshold30KR = 0.495;
    double Threshold1507US = 0.01;
    double Threshold1507TW = 0.01;
    // NOLINTEND(readability-identifier-naming)
};

/// A remote key and the field that holds its value.
struct ConfigKey {
    std::string_view name;
    std::variant<int ConfigData::*, bool ConfigData::*, std::string ConfigData::*, double ConfigData::*> field;
};

/// Every key, in the order in which the values are applied and logged.
std::span<const ConfigKey> ConfigKeys();

}  // namespace game
