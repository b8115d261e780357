#pragma once

#include <string>
#include <vector>

namespace engine {
class Fields;
}

namespace game {

/// One ad unit's id for each platform, for release and for tests.
struct InfoKey {
    std::string keyAndroid;
    std::string keyTestAndroid;
    std::string keyIOS;
    std::string keyTestIOS;

    void Describe(engine::Fields& fields);

    [[nodiscard]] const std::string& Select(bool isAndroid, bool isTest) const;

    /// The id for this platform: the test id when the project's `isAdsTest` is set.
    [[nodiscard]] const std::string& InUse() const;
};

/// The three tiers of a waterfall.
struct InfoKeyTiered {
    InfoKey high;
    InfoKey medium;
    InfoKey main;

    void Describe(engine::Fields& fields);
};

/// The SDKs' secrets. They come from the settings, which the app hands to the world, and are never logged.
struct SdkKeys {
    std::string mediationKey;
    std::string attributionToken;
    std::string appEventsTokenAndroid;  ///< The video platform's access token and app id, for each system.
    std::string appEventsAppIdAndroid;
    std::string appEventsTokenIOS;
    std::string appEventsAppIdIOS;
    std::string inSceneKeyAndroid;  ///< The in-scene ads' API keys; when empty, the scene's house key serves.
    std::string inSceneKeyIOS;

    void Describe(engine::Fields& fields);
};

/// The ad unit ids and the other public names by which the SDKs know the game.
struct DataInfoSDK {
    InfoKeyTiered keyInter;
    InfoKeyTiered keyReward;
    InfoKey keyBanner;
    std::string AppID;
    InfoKey keyAoa;
    std::vector<InfoKey> listKeyNativeAd;  ///< One for each of the root object's native full-screen ads, in order.
    InfoKey keyBannerMrec;
    InfoKey keyNativeBanner;
    std::string firebaseStore;
    std::string linkPrivacy;
    std::string linkWeb;

    void Describe(engine::Fields& fields);

    /// Loaded on the first call. An asset that cannot be loaded is reported and reads as empty.
    static const DataInfoSDK& GetInfo();

    static const std::string& KeyMax();
    static const std::string& AdjustToken();
};

}  // namespace game
