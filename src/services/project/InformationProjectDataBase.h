#pragma once

#include <string>
#include <vector>

#include "engine/assets/Fields.h"

namespace game {

enum class EEnviromentBuild { Sandbox = 0, Production = 1 };

constexpr auto EnumNames(EEnviromentBuild /*unused*/) {
    using enum EEnviromentBuild;
    return engine::Names<EEnviromentBuild>({{"Sandbox", Sandbox}, {"Production", Production}});
}

/// When the program was built, which the app hands to the world.
struct BuildStamp {
    std::string date;
};

/// The project's flags and particulars: config/project.json, held by `KeepObject`. The ad unit ids here are for
/// reference; the ads take theirs from `DataInfoSDK`. Tokens and keys are settings, so that no asset carries one.
struct InformationProjectDataBase {
    bool showDebugLog = false;
    bool hasPushEvent = false;
    bool showAds = true;
    bool isAdsTest = false;
    bool setDataMKT = false;      ///< The marketing levels and bottom bar.
    bool ignoreVideoAds = false;  ///< Rewards are granted without an ad.

    std::string packageName;
    EEnviromentBuild enviromentBuild = EEnviromentBuild::Sandbox;
    int versionCodeAndroid = 0;
    std::string bundleVersionAndroid;
    int buildNumberIOS = 0;
    std::string bundleVersionIOS;
    std::string emailFeedback;
    std::string linkPrivacy;

    std::string id_Android_AppOpen;
    std::string id_IOS_AppOpen;
    std::string idAndroidBannerMrecAdmob;
    std::string idIOSBannerMrecAdmob;
    std::vector<std::string> idAndroidNativeAds;
    std::vector<std::string> idIOSNativeAds;
    std::vector<std::string> idAndroidBannerCollabs;
    std::vector<std::string> idIosBannerCollabs;
    std::string interstitialAdUnitIdAndroid;
    std::string rewardedAdUnitIdAndroid;
    std::string bannerAdUnitIdAndroid;
    std::string interstitialAdUnitIdIOS;
    std::string rewardedAdUnitIdIOS;
    std::string bannerAdUnitIdIOS;
    std::string hightBannerAdUnitIdAndroid;
    std::string mediumBannerAdUnitIdAndroid;
    std::string mainBannerAdUnitIdAndroid;
    std::string hightInterAdUnitIdAndroid;
    std::string mediumInterAdUnitIdAndroid;
    std::string mainInterAdUnitIdAndroid;
    std::string hightRewardAdUnitIdAndroid;
    std::string mediumRewardAdUnitIdAndroid;
    std::string mainRewardAdUnitIdAndroid;

    std::string dateBuildSave;  ///< Not authored: see `UpdateDateBuildApp`.

    void Describe(engine::Fields& fields);

    /// Takes the date from the world's `BuildStamp`.
    void UpdateDateBuildApp();

    static const std::string& adjustToken();

    [[nodiscard]] const std::string& IdAppOpen() const { return id_Android_AppOpen; }
    [[nodiscard]] const std::string& IdBannerMrecAdmob() const { return idAndroidBannerMrecAdmob; }
    [[nodiscard]] const std::vector<std::string>& IdNativeAds() const { return idAndroidNativeAds; }
    [[nodiscard]] const std::vector<std::string>& BannerCollabID() const { return idAndroidBannerCollabs; }
    [[nodiscard]] const std::string& InterstitialAdUnitId() const { return interstitialAdUnitIdAndroid; }
    [[nodiscard]] const std::string& BannerAdUnitId() const { return bannerAdUnitIdAndroid; }
    [[nodiscard]] const std::string& RewardedAdUnitId() const { return rewardedAdUnitIdAndroid; }

private:
    void DescribeAdUnits(engine::Fields& fields);
};

}  // namespace game
