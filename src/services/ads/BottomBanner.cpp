/*
 * Subscribes to the mediation SDK's banner events, creates the banner and turns its answers into
 * reports. A load event passes the repeat filter, stores the network name that `Show` later
 * reports, and opens the way for one payment. `InitializeBannerAds` has to run first, since the
 * other calls act on the banner it creates.
 */
#include "services/ads/BottomBanner.h"

#include "platform/ads/MediationSdk.h"
#include "services/ads/ActionHelper.h"
#include "services/ads/AdReport.h"
#include "services/revenue/AdRevenue.h"

namespace game {
namespace {

using platform::AdError;
using platform::AdInfo;

constexpr auto Position = platform::BannerPosition::BottomCenter;
constexpr std::array<double, 2> SecondsBeforePlacings{0.3, 0.7};

platform::MediatedBanner& Sdk() { return platform::MediationSdk::Current().banner(); }

AdReport Report(std::string network) { return AdReport::OfMediation(TypeAds::Banner, std::move(network), "ingame"); }

}  // namespace

void BottomBanner::InitializeBannerAds() {
    Sdk().OnRevenuePaid.Subscribe(_owner, [this](const AdInfo& ad) { OnBannerAdRevenuePaidEvent(ad); });
    Sdk().OnLoaded.Subscribe(_owner, [this](const AdInfo& ad) { OnBannerAdLoadedEvent(ad); });
    Sdk().OnLoadFailed.Subscribe(_owner, [this](const AdInfo&, const AdError&) { OnBannerAdFailedEvent(); });
    // The handlers are in place and the clock is set before `Create`, because the SDK loads by
    // itself and its first answer is timed from here.
    _bannerLoadStartTime = Time().Now();
    Sdk().Create(BannerAdUnitId, Position);
}

void BottomBanner::Load() {
    _bannerLoadStartTime = Time().Now();
    ActionHelper::Ad_Load(TypeAds::Banner);
    Sdk().Load(BannerAdUnitId);
}

void BottomBanner::Show() const {
    Report(_bannerLastNetwork.empty() ? "unknown" : _bannerLastNetwork).Show(true);
    ActionHelper::Ad_Show(TypeAds::Banner);
    ActionHelper::Ad_Impression(TypeAds::Banner);
    Sdk().Show(BannerAdUnitId);
}

void BottomBanner::Hide() const { Sdk().Hide(BannerAdUnitId); }
void BottomBanner::Destroy() const { Sdk().Destroy(BannerAdUnitId); }
void BottomBanner::Place() const { Sdk().UpdatePosition(BannerAdUnitId, Position); }

void BottomBanner::OnBannerAdLoadedEvent(const AdInfo& ad) {
    if (!_loadAnswers.Take("load")) {
        return;
    }
    _bannerLastNetwork = ad.networkName;
    // Lets one payment through for this ad: the first sets the flag again, and a second one before
    // the next load is dropped.
    _paidForLoadedAd = false;
    RecordLoad(ad.networkName, true);
    ActionHelper::Ad_LoadSuccess(TypeAds::Banner);
    Place();
}

void BottomBanner::OnBannerAdFailedEvent() {
    if (_loadAnswers.Take("failed load")) {
        RecordLoad("", false);
    }
}

void BottomBanner::OnBannerAdRevenuePaidEvent(const AdInfo& ad) {
    if (std::exchange(_paidForLoadedAd, true)) {
        DropUnaskedAnswer("[Banner]", "payment");
        return;
    }
    AdRevenue::OnMediationPaid(TypeAds::Banner, ad);
}

void BottomBanner::RecordLoad(const std::string& network, bool loaded) {
    // Each result also starts the clock for the next: created at 0 s and answered at 2 s and 32 s,
    // the banner reports start times of 0 s and 2 s.
    Report(network).Request(loaded, std::exchange(_bannerLoadStartTime, Time().Now()));
}

void BottomBanner::FixBannerPosition() {
    if (!BannerAdUnitId.empty()) {
        // Ends a run still waiting, so that calls in quick succession leave one pair of placings.
        _fixBannerCo.Stop();
        _fixBannerCo = _owner.StartRoutine(PlaceTwice());
    }
}

Routine BottomBanner::PlaceTwice() {
    for (const double seconds : SecondsBeforePlacings) {
        // The waits add up: the banner is placed after 0.3 s and again at 1.0 s.
        co_await engine::RealSeconds(seconds);
        Place();
    }
}

}  // namespace game
