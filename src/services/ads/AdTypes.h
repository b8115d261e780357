// The words that the game and its ad code share.
#pragma once

#include <functional>

#include "engine/assets/Fields.h"

namespace game {

/// How an ad request ends. It may be unset.
using AdCallback = std::function<void(bool)>;

enum class TypeSceneCurrent { BeginScene = 0, MainScene = 1 };

constexpr auto EnumNames(TypeSceneCurrent /*unused*/) {
    using enum TypeSceneCurrent;
    return engine::Names<TypeSceneCurrent>({{"BeginScene", BeginScene}, {"MainScene", MainScene}});
}

/// Where an interstitial is asked for.
enum class LocationRemoteInter { None = 0, Win = 1, Lose = 2, Loading = 3 };

/// Where a medium rectangle is shown; the name goes to analytics.
enum class LocationMrec { None = 0, Win = 1, Lose = 2, Loading = 3, Setting = 4 };

constexpr auto EnumNames(LocationMrec /*unused*/) {
    using enum LocationMrec;
    return engine::Names<LocationMrec>(
        {{"None", None}, {"Win", Win}, {"Lose", Lose}, {"Loading", Loading}, {"Setting", Setting}});
}

/// The route of an interstitial: `Inter_Native` is followed by a native full-screen ad.
enum class TypeAdsInter { None = 0, Inter = 1, Inter_Native = 2, Native_Native = 3 };

constexpr auto EnumNames(TypeAdsInter /*unused*/) {
    using enum TypeAdsInter;
    return engine::Names<TypeAdsInter>(
        {{"None", None}, {"Inter", Inter}, {"Inter_Native", Inter_Native}, {"Native_Native", Native_Native}});
}

/// The kind of an ad; the name is a part of analytics event names.
enum class TypeAds {
    Inter = 0,
    Reward = 1,
    Banner = 2,
    Aoa = 3,
    Impression = 4,
    NativeInter = 5,
    NativeBanner = 6,
    BannerMrec = 7,
    Collap = 9,
    Native = 10,
    NativeCollap = 11,
};

constexpr auto EnumNames(TypeAds /*unused*/) {
    using enum TypeAds;
    return engine::Names<TypeAds>({{"Inter", Inter},
                                   {"Reward", Reward},
                                   {"Banner", Banner},
                                   {"Aoa", Aoa},
                                   {"Impression", Impression},
                                   {"NativeInter", NativeInter},
                                   {"NativeBanner", NativeBanner},
                                   {"BannerMrec", BannerMrec},
                                   {"Collap", Collap},
                                   {"Native", Native},
                                   {"NativeCollap", NativeCollap}});
}

}  // namespace game
