/*
 * Supplies the house ads' default figures, describes their fields and checks the ranges. The
 * constructor puts an entry for each of the eight formats into the map, and both Describe and
 * operator[] rely on that: a format without an entry would get no field, and at() would throw for
 * it.
 */
#include "platform/ads/house/HouseAdSettings.h"

namespace platform {
namespace {

constexpr double MaxRevenue = 1000;

constexpr std::array<std::pair<AdFormat, double>, 8> UsualRevenue{{{AdFormat::Interstitial, 0.008},
                                                                   {AdFormat::Rewarded, 0.015},
                                                                   {AdFormat::AppOpen, 0.005},
                                                                   {AdFormat::Banner, 0.0002},
                                                                   {AdFormat::Rectangle, 0.0006},
                                                                   {AdFormat::NativeFull, 0.004},
                                                                   {AdFormat::NativeBanner, 0.0003},
                                                                   {AdFormat::NativeCollapse, 0.001}}};

}  // namespace

void Manners::Describe(engine::Fields& fields) {
    fields("answersTwice", answersTwice);
    fields("answersOnThread", answersOnThread);
}

// This hides the base's method, so the base is called by name; without that, answersTwice and
// answersOnThread would not be fields of a format.
void FormatBehaviour::Describe(engine::Fields& fields) {
    Manners::Describe(fields);
    fields("revenue", revenue);
    fields("fill", fill);
    fields("load", load);
    fields("loadSeconds", loadSeconds);
    fields("show", show);
    fields("showSeconds", showSeconds);
    fields("reportsClose", reportsClose);
    // The checks follow the fields, so they judge the values just described. Both ends are
    // allowed: a fill of 0 or 1 passes, 1.01 does not.
    fields.Check(revenue >= 0 && revenue <= MaxRevenue, "revenue must be from 0 to 1000");
    fields.Check(fill >= 0 && fill <= 1, "fill must be from 0 to 1");
    fields.Check(loadSeconds >= 0 && showSeconds >= 0, "loadSeconds and showSeconds cannot be negative");
}

void ConsentBehaviour::Describe(engine::Fields& fields) {
    Manners::Describe(fields);
    fields("required", required);
    fields("update", update);
    fields("updateSeconds", updateSeconds);
    fields("form", form);
    fields.Check(updateSeconds >= 0, "updateSeconds cannot be negative");
}

HouseAdSettings::HouseAdSettings() {
    // In-scene ads are no AdFormat, so the table cannot hold their revenue.
    inScene.revenue = 0.002;
    inScene.loadSeconds = 1;
    for (const auto& [format, revenue] : UsualRevenue) {
        // The lookup creates the entry. The rest keeps its member defaults: a banner gets 0.0002
        // dollars, fill 1 and a load time of 0.1 seconds.
        _formats[format].revenue = revenue;
    }
}

void HouseAdSettings::Describe(engine::Fields& fields) {
    fields("network", network);
    fields("startSeconds", startSeconds);
    fields("rewardSeconds", rewardSeconds);
    fields("bannerRefreshSeconds", bannerRefreshSeconds);
    fields("unfilledUnits", unfilledUnits);
    fields("consent", consent);
    fields("inScene", inScene);
    for (auto& [format, behaviour] : _formats) {
        fields(engine::NameOf(format), behaviour);
    }
    fields.Check(startSeconds >= 0 && rewardSeconds >= 0 && bannerRefreshSeconds >= 0,
                 "startSeconds, rewardSeconds and bannerRefreshSeconds cannot be negative");
}

}  // namespace platform
