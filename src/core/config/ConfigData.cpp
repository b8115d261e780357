/*
 * Pairs the text of each remote key with a pointer to the `ConfigData` member it sets, so that
 * other code can walk the configuration without naming fields. `RemoteConfig` goes through the
 * table to register defaults, to read fetched values and to log them. The table holds no values: a
 * member pointer has to be applied to a `ConfigData` object to reach one.
 */
#include "core/config/ConfigData.h"

#include <array>

namespace game {

// A field added to `ConfigData` takes part only once it has a row here; without one it is neither
// registered nor read, and keeps its built-in default. The compiler does not compare the text with
// the member beside it, so a misspelt key still builds but asks the service for another name.
std::span<const ConfigKey> ConfigKeys() {
    // The member's type selects the variant's alternative, and with it how the value is read:
    // `IsOnAdverty` is a `bool`, so its row leads to the `bool` overload of `ReadValue`. A field
    // of a type outside the variant does not compile.
    static constexpr auto Keys = std::to_array<ConfigKey>({
        {"TimeIndexAoaInter", &ConfigData::TimeIndexAoaInter},
        {"TimeIndexAoaReward", &ConfigData::TimeIndexAoaReward},
        {"TimeIndexAoa", &ConfigData::TimeIndexAoa},
        {"TimeIndexInter", &ConfigData::TimeIndexInter},
        {"TimeIndexInterReward", &ConfigData::TimeIndexInterReward},
        {"DelayInterResumeVsInter", &ConfigData::DelayInterResumeVsInter},
        {"IngameTimeJson", &ConfigData::IngameTimeJson},
        {"ShowAOATurn", &ConfigData::ShowAOATurn},
        {"IndexAbTestNativeInter", &ConfigData::IndexAbTestNativeInter},
        {"DayStartShowInter", &ConfigData::DayStartShowInter},
        {"DayStartShowBanner", &ConfigData::DayStartShowBanner},
        {"DayStartShowAdverty", &ConfigData::DayStartShowAdverty},
        {"IsOnAdverty", &ConfigData::IsOnAdverty},
        {"LevelDisableClickAdverty", &ConfigData::LevelDisableClickAdverty},
        {"IsOnBannerMrec", &ConfigData::IsOnBannerMrec},
        {"ShowAOA", &ConfigData::ShowAOA},
        {"InterWin", &ConfigData::InterWin},
        {"IsNativeInterWin", &ConfigData::IsNativeInterWin},
        {"IsArea_1", &ConfigData::IsArea_1},
        {"IsArea_2", &ConfigData::IsArea_2},
        {"IsArea_3", &ConfigData::IsArea_3},
        {"TimeReloadNativeBanner", &ConfigData::TimeReloadNativeBanner},
        {"LevelSwapFrom", &ConfigData::LevelSwapFrom},
        {"LevelSwapTo", &ConfigData::LevelSwapTo},
        {"PosCta", &ConfigData::PosCta},
        {"CloseButtonSize", &ConfigData::CloseButtonSize},
        {"SplashAdSequence", &ConfigData::SplashAdSequence},
        {"IsMrecWin", &ConfigData::IsMrecWin},
        {"IsInterFailLevel", &ConfigData::IsInterFailLevel},
        {"IsNativeInterFailLevel", &ConfigData::IsNativeInterFailLevel},
        {"IsAoaResume", &ConfigData::IsAoaResume},
        {"IsShowBanner", &ConfigData::IsShowBanner},
        {"LevelShowInter", &ConfigData::LevelShowInter},
        {"LevelShowBanner", &ConfigData::LevelShowBanner},
        {"NumberNativeOpen", &ConfigData::NumberNativeOpen},
        {"IsNativeHint", &ConfigData::IsNativeHint},
        {"IsNativeSearch", &ConfigData::IsNativeSearch},
        {"LevelsBetweenInter", &ConfigData::LevelsBetweenInter},
        {"IsInterWinByLevel", &ConfigData::IsInterWinByLevel},
        {"IsInterResume", &ConfigData::IsInterResume},
        {"IsForceNotVietnam", &ConfigData::IsForceNotVietnam},
        {"VersionTurnOffNativeIOS", &ConfigData::VersionTurnOffNativeIOS},
        {"IsCheatVersion", &ConfigData::IsCheatVersion},
        {"IsStoryNew", &ConfigData::IsStoryNew},
        {"ThresholdGlobal", &ConfigData::ThresholdGlobal},
        {"ThresholdUS", &ConfigData::ThresholdUS},
        {"ThresholdJP", &ConfigData::ThresholdJP},
        {"ThresholdKR", &ConfigData::ThresholdKR},
        {"Threshold40US", &ConfigData::Threshold40US},
        {"Threshold40JP", &ConfigData::Threshold40JP},
        {"Threshold40KR", &ConfigData::Threshold40KR},
        {"Threshold30US", &ConfigData::Threshold30US},
        {"Threshold30JP", &ConfigData::Threshold30JP},
        {"Threshold30KR", &ConfigData::Threshold30KR},
        {"Threshold1507US", &ConfigData::Threshold1507US},
        {"Threshold1507TW", &ConfigData::Threshold1507TW},
    });
    // The span only points at the table, which stays valid after the return because it is static.
    return Keys;
}

}  // namespace game
