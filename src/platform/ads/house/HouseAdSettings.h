// How the house ads behave. The defaults are a network on a good day; the rest is there to see the game on a bad one.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"

namespace platform {

enum class AdFormat { Interstitial, Rewarded, AppOpen, Banner, Rectangle, NativeFull, NativeBanner, NativeCollapse };

constexpr auto EnumNames(AdFormat /*unused*/) {
    using enum AdFormat;
    return engine::Names<AdFormat>({{"interstitial", Interstitial},
                                    {"rewarded", Rewarded},
                                    {"appOpen", AppOpen},
                                    {"banner", Banner},
                                    {"rectangle", Rectangle},
                                    {"nativeFull", NativeFull},
                                    {"nativeBanner", NativeBanner},
                                    {"nativeCollapse", NativeCollapse}});
}

/// What becomes of a request. A silent one is never answered.
enum class Outcome { Succeeds, Fails, Silent };

constexpr auto EnumNames(Outcome /*unused*/) {
    using enum Outcome;
    return engine::Names<Outcome>({{"Succeeds", Succeeds}, {"Fails", Fails}, {"Silent", Silent}});
}

/// How answers are delivered.
struct Manners {
    bool answersTwice = false;

    /// Where the SDK's interface allows it: the close of an interstitial, and both consent answers.
    bool answersOnThread = false;

    void Describe(engine::Fields& fields);
};

/// All delays are seconds of real time.
struct FormatBehaviour : Manners {
    double revenue = 0;  ///< US dollars for an impression.
    float fill = 1;      ///< The share of loads that find an ad.
    Outcome load = Outcome::Succeeds;
    float loadSeconds = 0.1F;
    Outcome show = Outcome::Succeeds;
    float showSeconds = 0;
    bool reportsClose = true;

    void Describe(engine::Fields& fields);
};

struct ConsentBehaviour : Manners {
    bool required = true;  ///< Whether the rules apply to the player. Where they do not, there is no form.
    Outcome update = Outcome::Succeeds;
    float updateSeconds = 0.1F;
    Outcome form = Outcome::Succeeds;

    void Describe(engine::Fields& fields);
};

class HouseAdSettings {
public:
    HouseAdSettings();

    FormatBehaviour& operator[](AdFormat format) { return _formats.at(format); }

    std::string network = "House";
    float startSeconds = 0.1F;
    float rewardSeconds = 5;
    float bannerRefreshSeconds = 30;

    /// Units whose price no ad meets. Start-up and the resume ad wait for the interstitial's lowest tier, which loads
    /// only when the dearer ones stay empty.
    std::vector<std::string> unfilledUnits{"house-interstitial-high", "house-interstitial-medium"};

    ConsentBehaviour consent;

    /// The ads drawn in a level's world. Only `revenue`, `fill`, `load` and `loadSeconds` apply.
    FormatBehaviour inScene;

    void Describe(engine::Fields& fields);

private:
    std::map<AdFormat, FormatBehaviour> _formats;
};

}  // namespace platform
