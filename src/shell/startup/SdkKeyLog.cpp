#include "shell/startup/SdkKeyLog.h"

#include "services/ads/ActionHelper.h"
#include "services/project/DataInfoSDK.h"
#include "services/project/KeepObject.h"

namespace game {

void DebugSDKKeys() {
    const DataInfoSDK& sdk = DataInfoSDK::GetInfo();
    const KeepObject* root = KeepObject::Instance();
    const bool isRelease = root == nullptr || root->mode == TypeMode::Release;
    const auto unitOf = [isRelease](const InfoKey& key) {
        return GetTierKey(&key, ActionHelper::IsAndroid(), isRelease);
    };
    const auto logTiers = [&unitOf](std::string_view format, const InfoKeyTiered& tiers) {
        Log::Info("========== {} ==========", format);
        Log::Info("{} HIGH = {}", format, unitOf(tiers.high));
        Log::Info("{} MEDIUM = {}", format, unitOf(tiers.medium));
        Log::Info("{} MAIN = {}", format, unitOf(tiers.main));
    };

    Log::Info("============= SDK DEBUG START =============");
    Log::Info("Platform = {}", ActionHelper::GetNamePlasform());
    Log::Info("Mode = {}", isRelease ? "RELEASE" : "TEST");
    Log::Info("ADMOB APP ID = {}", sdk.AppID);
    Log::Info("AOA KEY = {}", sdk.keyAoa.InUse());
    Log::Info("BANNER KEY = {}", sdk.keyBanner.InUse());
    Log::Info("MREC KEY = {}", sdk.keyBannerMrec.InUse());
    Log::Info("NATIVE BANNER KEY = {}", sdk.keyNativeBanner.InUse());
    logTiers("INTER", sdk.keyInter);
    logTiers("REWARD", sdk.keyReward);
    Log::Info("========== NATIVE LIST ==========");
    for (std::size_t i = 0; i < sdk.listKeyNativeAd.size(); ++i) {
        Log::Info("NATIVE [{}] = {}", i, unitOf(sdk.listKeyNativeAd[i]));
    }
    Log::Info("============= SDK DEBUG END =============");
}

std::string GetTierKey(const InfoKey* key, bool isAndroid, bool isRelease) {
    return key != nullptr ? key->Select(isAndroid, !isRelease) : "NULL";
}

}  // namespace game
