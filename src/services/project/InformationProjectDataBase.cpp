/*
 * Names the project's settings for engine::Fields and fills in the two values that don't come from
 * them: the build date, copied from the world, and the attribution token, forwarded from
 * DataInfoSDK.
 */
#include "services/project/InformationProjectDataBase.h"

#include "engine/scene/World.h"
#include "services/project/DataInfoSDK.h"

namespace game {

// dateBuildSave is left out on purpose of this list, since UpdateDateBuildApp supplies it at run
// time. A new setting needs a line here or in DescribeAdUnits to be seen by engine::Fields.
void InformationProjectDataBase::Describe(engine::Fields& fields) {
    fields("showDebugLog", showDebugLog);
    fields("hasPushEvent", hasPushEvent);
    fields("showAds", showAds);
    fields("isAdsTest", isAdsTest);
    fields("setDataMKT", setDataMKT);
    fields("ignoreVideoAds", ignoreVideoAds);
    fields("packageName", packageName);
    fields("enviromentBuild", enviromentBuild);
    fields("versionCodeAndroid", versionCodeAndroid);
    fields("bundleVersionAndroid", bundleVersionAndroid);
    fields("buildNumberIOS", buildNumberIOS);
    fields("bundleVersionIOS", bundleVersionIOS);
    fields("emailFeedback", emailFeedback);
    fields("linkPrivacy", linkPrivacy);
    DescribeAdUnits(fields);
}

// Works on the same `fields` object as Describe, so the ids sit at the same level as the flags and
// not in a group of their own. The strings repeat the members' spelling, `hight` included; data
// written under these names depends on it.
void InformationProjectDataBase::DescribeAdUnits(engine::Fields& fields) {
    fields("id_Android_AppOpen", id_Android_AppOpen);
    fields("id_IOS_AppOpen", id_IOS_AppOpen);
    fields("idAndroidBannerMrecAdmob", idAndroidBannerMrecAdmob);
    fields("idIOSBannerMrecAdmob", idIOSBannerMrecAdmob);
    fields("idAndroidNativeAds", idAndroidNativeAds);
    fields("idIOSNativeAds", idIOSNativeAds);
    fields("idAndroidBannerCollabs", idAndroidBannerCollabs);
    fields("idIosBannerCollabs", idIosBannerCollabs);
    fields("interstitialAdUnitIdAndroid", interstitialAdUnitIdAndroid);
    fields("rewardedAdUnitIdAndroid", rewardedAdUnitIdAndroid);
    fields("bannerAdUnitIdAndroid", bannerAdUnitIdAndroid);
    fields("interstitialAdUnitIdIOS", interstitialAdUnitIdIOS);
    fields("rewardedAdUnitIdIOS", rewardedAdUnitIdIOS);
    fields("bannerAdUnitIdIOS", bannerAdUnitIdIOS);
    fields("hightBannerAdUnitIdAndroid", hightBannerAdUnitIdAndroid);
    fields("mediumBannerAdUnitIdAndroid", mediumBannerAdUnitIdAndroid);
    fields("mainBannerAdUnitIdAndroid", mainBannerAdUnitIdAndroid);
    fields("hightInterAdUnitIdAndroid", hightInterAdUnitIdAndroid);
    fields("mediumInterAdUnitIdAndroid", mediumInterAdUnitIdAndroid);
    fields("mainInterAdUnitIdAndroid", mainInterAdUnitIdAndroid);
    fields("hightRewardAdUnitIdAndroid", hightRewardAdUnitIdAndroid);
    fields("mediumRewardAdUnitIdAndroid", mediumRewardAdUnitIdAndroid);
    fields("mainRewardAdUnitIdAndroid", mainRewardAdUnitIdAndroid);
}

// Overwrites whatever date was there. KeepObject calls this on its private copy before sharing it,
// so the source data is not changed.
void InformationProjectDataBase::UpdateDateBuildApp() { dateBuildSave = engine::PerWorld<BuildStamp>().date; }

// The token is no field of this struct, so describing the project never exposes it.
const std::string& InformationProjectDataBase::adjustToken() { return DataInfoSDK::AdjustToken(); }

}  // namespace game
