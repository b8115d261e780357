/*
 * Turns an ad into the four texts that the analytics recorder takes, and reports its request, show
 * and completion. A caller builds the report with one of the three factories, then calls the
 * method for each moment. Durations run from a start time that the caller kept, and the recorder
 * is looked up anew for each report.
 */
#include "services/ads/AdReport.h"

#include "services/analytics/FirebaseEventParameter.h"

namespace game {
namespace {

// Whatever is neither `Inter` nor `Reward` counts as a banner, so `OfMobileAds` takes its format
// as text instead.
std::string MediationFormat(TypeAds type) {
    switch (type) {
        case TypeAds::Inter: return "interstitial";
        case TypeAds::Reward: return "video_rewarded";
        default: return "banner";
    }
}

// Fractions are kept: 1.5 s gives 1500.0. `Request` narrows the result to a float, `Complete`
// passes it on as a double.
double MillisecondsSince(engine::WallTime start) {
    return std::chrono::duration<double, std::milli>(Time().Now() - start).count();
}

}  // namespace

// The network's name serves twice, as itself and as the source of the platform.
AdReport AdReport::Mediated(TypeAds type, const platform::AdInfo& ad, std::string position) {
    return {MediationFormat(type), ad.networkName, FirebaseEventParameter::GetAdPlatform(ad.networkName),
            std::move(position)};
}

AdReport AdReport::OfMediation(TypeAds type, std::string network, std::string position) {
    return {MediationFormat(type), std::move(network), "Applovin_Max", std::move(position)};
}

AdReport AdReport::OfMobileAds(std::string format, std::string position) {
    return {std::move(format), "Admob", "Admob", std::move(position)};
}

void AdReport::Request(bool loaded, engine::WallTime loadStart) const {
    if (FirebaseEventParameter* recorder = FirebaseEventParameter::Current()) {
        recorder->AdRequest(format, network, adPlatform, position, loaded,
                            static_cast<float>(MillisecondsSince(loadStart)));
    }
}

void AdReport::Show(bool shown, double revenue) const {
    if (FirebaseEventParameter* recorder = FirebaseEventParameter::Current()) {
        recorder->AdShow(format, network, adPlatform, position, shown, revenue, "USD");
    }
}

void AdReport::Complete(engine::WallTime showStart, bool watchedToEnd) const {
    if (FirebaseEventParameter* recorder = FirebaseEventParameter::Current()) {
        recorder->AdComplete(format, network, adPlatform, position, MillisecondsSince(showStart),
                             watchedToEnd ? "done" : "quit");
    }
}

}  // namespace game
