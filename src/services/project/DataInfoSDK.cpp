/*
 * Supplies the ad unit ids and SDK keys from two separate sources. The ids come from a resource
 * asset through GetInfo, while the keys are read from the world's SdkKeys. For an ad unit, InUse
 * picks one of four ids by platform and test flag.
 */
#include "services/project/DataInfoSDK.h"

#include "core/util/ResourceAsset.h"
#include "services/ads/ActionHelper.h"
#include "services/project/KeepObject.h"

namespace game {
namespace {

// The empty object lives beside the asset because GetInfo returns a reference, which must outlast
// the call even when loading has failed.
struct KeyAsset {
    ResourceAsset<DataInfoSDK> asset{"Data/DataInfoSDK"};
    DataInfoSDK empty;
};

}  // namespace

void InfoKey::Describe(engine::Fields& fields) {
    fields("keyAndroid", keyAndroid);
    fields("keyTestAndroid", keyTestAndroid);
    fields("keyIOS", keyIOS);
    fields("keyTestIOS", keyTestIOS);
}

// For example, isAndroid false with isTest true gives keyTestIOS. An empty id is returned as it
// is, with no fallback to another.
const std::string& InfoKey::Select(bool isAndroid, bool isTest) const {
    if (isAndroid) {
        return isTest ? keyTestAndroid : keyAndroid;
    }
    return isTest ? keyTestIOS : keyIOS;
}

// The test flag is read from the project on each call, so an id asked for before the root object
// registers follows the default flags.
const std::string& InfoKey::InUse() const { return Select(ActionHelper::IsAndroid(), KeepObject::Project().isAdsTest); }

void InfoKeyTiered::Describe(engine::Fields& fields) {
    fields("high", high);
    fields("medium", medium);
    fields("main", main);
}

void SdkKeys::Describe(engine::Fields& fields) {
    fields("mediationKey", mediationKey);
    fields("appEventsTokenAndroid", appEventsTokenAndroid);
    fields("appEventsAppIdAndroid", appEventsAppIdAndroid);
    fields("appEventsTokenIOS", appEventsTokenIOS);
    fields("appEventsAppIdIOS", appEventsAppIdIOS);
    fields("attributionToken", attributionToken);
    fields("inSceneKeyAndroid", inSceneKeyAndroid);
    fields("inSceneKeyIOS", inSceneKeyIOS);
}

void DataInfoSDK::Describe(engine::Fields& fields) {
    fields("keyInter", keyInter);
    fields("keyReward", keyReward);
    fields("keyBanner", keyBanner);
    fields("AppID", AppID);
    fields("keyAoa", keyAoa);
    fields("listKeyNativeAd", listKeyNativeAd);
    fields("keyBannerMrec", keyBannerMrec);
    fields("keyNativeBanner", keyNativeBanner);
    fields("firebaseStore", firebaseStore);
    fields("linkPrivacy", linkPrivacy);
    fields("linkWeb", linkWeb);
}

const DataInfoSDK& DataInfoSDK::GetInfo() {
    auto& keys = PerWorld<KeyAsset>();
    const auto& loaded = keys.asset.Value();
    return loaded ? *loaded : keys.empty;
}

// Both tokens are references into the world's SdkKeys, not copies, so they follow any later change
// to it.
const std::string& DataInfoSDK::KeyMax() { return PerWorld<SdkKeys>().mediationKey; }
const std::string& DataInfoSDK::AdjustToken() { return PerWorld<SdkKeys>().attributionToken; }

}  // namespace game
