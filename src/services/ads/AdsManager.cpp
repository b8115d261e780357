/*
 * Decides whether an ad may be asked for and passes permitted requests on to ActionHelper,
 * QP_Interface or AdvertyManager. Most gates start with IsAdsAllowed, which also writes the
 * install day to the preferences; the day gates then compare the calendar days since that date
 * with a first day from the remote configuration. The waits, for the remote configuration and for
 * a loaded interstitial, run as routines. Callbacks given to a refused request are answered at
 * once, so that the caller can go on.
 */
#include "services/ads/AdsManager.h"

#include "core/config/RemoteConfig.h"
#include "core/config/RemoteConfigReadySignal.h"
#include "core/save/VariableSystem.h"
#include "engine/assets/Preferences.h"
#include "platform/device/Device.h"
#include "services/ads/ActionHelper.h"
#include "services/ads/AdSupport.h"
#include "services/ads/AdsConfig.h"
#include "services/ads/QP_Interface.h"
#include "services/ads/QP_Max.h"
#include "services/placements/AdvertyManager.h"
#include "services/project/KeepObject.h"

namespace game {
namespace {

namespace chrono = std::chrono;

constexpr std::string_view InstallDayKey = "InstallDay";  // The day of the year, from 1.
constexpr std::string_view InstallYearKey = "InstallYear";
constexpr int NotSaved = -1;

const auto registered = engine::ComponentType<AdsManager>("AdsManager");

struct Day {
    int year;
    int ofYear;

    // Counts on from 1 January, hence the minus one. Day 60 is 29 February in 2024 but 1 March in
    // 2023.
    [[nodiscard]] chrono::sys_days Date() const {
        return chrono::sys_days(chrono::year(year) / 1 / 1) + chrono::days(ofYear - 1);
    }
};

Day Today() {
    // The offset is added before rounding down to whole days, so the day changes at local
    // midnight. At 23:30 UTC on 31 December with an offset of 7200 seconds the result is day 1 of
    // the next year.
    const chrono::seconds offset(platform::Device::Current().utcOffsetSeconds());
    const auto date = chrono::floor<chrono::days>(Time().Now() + offset);
    const int year = static_cast<int>(chrono::year_month_day(date).year());
    return {year, static_cast<int>((date - Day{year, 1}.Date()).count()) + 1};
}

/// Today when none is saved. A day saved without its year is taken for the latest such day.
Day InstallDay() {
    const Day today = Today();
    const int ofYear = engine::Prefs().GetInt(InstallDayKey, NotSaved);
    if (ofYear == NotSaved) {
        return today;
    }
    // If today is day 10 of 2025, a saved day 350 without a year belongs to 2024, and a saved day
    // 5 to 2025.
    return {engine::Prefs().GetInt(InstallYearKey, ofYear > today.ofYear ? today.year - 1 : today.year), ofYear};
}

// The 0 given without a remote configuration opens the day gate, as DaysSinceInstall is never
// negative.
int RemoteDay(int ConfigData::*firstDay) {
    const ConfigData* remote = ads::RemoteIfAny();
    return remote != nullptr ? remote->*firstDay : 0;
}

/// Logs the outcome under `label`, and lets an ad that was shown hold back the next app-open ad.
AdCallback EndResumeAd(std::string_view label, AdCallback done) {
    // The label is kept as a view until the ad ends, so it must refer to text that lives that
    // long; both callers pass literals.
    return [label, done = std::move(done)](bool shown) {
        Log::Info("[Resume] {}={}", label, BoolText(shown));
        if (shown) {
            AdsConfig::Instance().ResetInterCooldown();
        }
        Call(done, shown);
    };
}

}  // namespace

bool AdsManager::IsAdsAllowed() {
    if (!KeepObject::Project().showAds) {
        Log::Info("[AdsManager] Ads disabled by project settings.");
        return false;
    }
    // On later calls this writes back the values it has just read. For a day saved without its
    // year it also fixes the deduced year, which would otherwise move along with the current date.
    const Day install = InstallDay();
    engine::Prefs().SetInt(InstallDayKey, install.ofYear);
    engine::Prefs().SetInt(InstallYearKey, install.year);
    return true;
}

// Compares dates, not hours, so an install shortly before midnight is one day old shortly after
// it. From day 360 of 2024 to day 5 of 2025 it gives 11, since 2024 has 366 days. With no saved
// day the answer is 0.
int AdsManager::DaysSinceInstall() const {
    // A clock or a time zone that is set back does not undo the install.
    return std::max(0, static_cast<int>((Today().Date() - InstallDay().Date()).count()));
}

// A first day of 2 refuses on the install day and the day after, and allows from the second day
// after it.
bool AdsManager::IsBannerDayAllowed() const { return DaysSinceInstall() >= RemoteDay(&ConfigData::DayStartShowBanner); }
bool AdsManager::IsInterDayAllowed() const { return DaysSinceInstall() >= RemoteDay(&ConfigData::DayStartShowInter); }

bool AdsManager::IsAdvertyAllowed() {
    if (!IsAdsAllowed()) {
        return false;
    }
    const ConfigData* remote = ads::RemoteIfAny();
    // Without a remote configuration the placements are allowed; with one, both its switch and its
    // first day must agree.
    return remote == nullptr || (remote->IsOnAdverty && DaysSinceInstall() >= remote->DayStartShowAdverty);
}

void AdsManager::InitAdverty() {
    // The flag is set before the routine starts and is not cleared by ShutdownAdverty, so a later
    // InitAdverty does not start the placements again.
    if (!std::exchange(_advertyInitStarted, true)) {
        StartRoutine(StartAdverty());
    }
}

Routine AdsManager::StartAdverty() {
    // Unscaled time keeps the wait at about eight seconds even when game time is slowed or paused.
    // After that the routine goes on with whatever configuration there is.
    for (float waited = 0; !RemoteConfigReadySignal::IsReady() && waited < AdvertyRemoteWaitSeconds;) {
        waited += Time().unscaledDeltaTime();
        co_await engine::NextFrame();
    }
    // Looked up only after the wait, as the instance may have come or gone in the meantime.
    AdvertyManager* placements = AdvertyManager::Instance();
    if (placements == nullptr) {
        co_return;
    }
    if (IsAdvertyAllowed()) {
        placements->Initialize(VariableSystem::IsHasUserConsent(), /*coppa=*/false);
        co_return;
    }
    const ConfigData* remote = ads::RemoteIfAny();
    const std::string_view isOn = remote != nullptr ? BoolText(remote->IsOnAdverty) : "";
    const std::string firstDay = remote != nullptr ? std::to_string(remote->DayStartShowAdverty) : "";
    Log::Info("[AdsManager] Adverty skipped: adsAllowed={}, remoteReady={}, IsOnAdverty={}, day={}/{}.",
              BoolText(IsAdsAllowed()), BoolText(RemoteConfigReadySignal::IsReady()), isOn, DaysSinceInstall(),
              firstDay);
}

void AdsManager::ShutdownAdverty() {
    if (AdvertyManager* placements = AdvertyManager::Instance()) {
        placements->Shutdown();
    }
}

void AdsManager::ShowResumeAdIfAllowed(AdCallback done) {
    if (!IsAdsAllowed()) {
        Log::Info("[Resume] Blocked: ads removed.");
        Call(done, false);
        return;
    }
    const ConfigData* remote = ads::RemoteIfAny();
    if (remote == nullptr) {
        Log::Info("[Resume] Blocked: RemoteConfig null.");
        Call(done, false);
        return;
    }
    Log::Info("[Resume] IsInterResume={} | IsAoaResume={}", BoolText(remote->IsInterResume),
              BoolText(remote->IsAoaResume));
    // With both switches on, the interstitial wins and the app-open ad is not tried.
    if (remote->IsInterResume) {
        StartRoutine(ShowResumeInter(std::move(done)));
    } else if (remote->IsAoaResume) {
        ActionHelper::ShowAOA(EndResumeAd("AOA: shown", std::move(done)));
    } else {
        Log::Info("[Resume] No resume config enabled (IsInterResume=false, IsAoaResume=false).");
        Call(done, false);
    }
}

// The callback is taken by value because the routine must own it while it is suspended. The loop
// has no time limit, so the answer comes only after an interstitial has become ready.
Routine AdsManager::ShowResumeInter(AdCallback done) {
    Log::Info("[Resume] IsInterResume=true, waiting for Inter to be ready...");
    double waited = 0;
    while (!QP_Max::IsDefaultInterstitialReady()) {
        // Keeps the previous total so that the log gets a line only when a whole second is passed:
        // 0.99 to 1.01 writes one, 1.01 to 1.03 does not.
        const double before = std::exchange(waited, waited + Time().deltaTime());
        if (std::floor(waited) > std::floor(before)) {
            Log::Info("[Resume] Waiting for Inter... {:.1f}s", waited);
        }
        co_await engine::NextFrame();
    }
    Log::Info("[Resume] Inter ready after {:.1f}s. Showing...", waited);
    // Goes directly to QP_Interface and not through AdsConfig::CheckShowInter; EndResumeAd
    // restarts the resume cooldown when the ad was shown.
    QP_Interface::Instance().ShowInter(EndResumeAd("Inter callback: result", std::move(done)),
                                       LocationRemoteInter::Loading);
}

void AdsManager::ShowAoAIfAllowed(AdCallback callback) {
    if (IsAdsAllowed() && RemoteConfig::Values().IsAoaResume) {
        ActionHelper::ShowAOA(std::move(callback));
    } else {
        Call(callback, false);
    }
}

void AdsManager::ShowBannerIfAllowed() {
    if (IsAdsAllowed() && IsBannerDayAllowed()) {
        ActionHelper::ShowBanner();
    }
}

void AdsManager::ShowMrecForWinLose() {
    if (IsAdsAllowed() && RemoteConfig::Values().IsOnBannerMrec) {
        ActionHelper::ShowBanner();
    }
}

void AdsManager::HideBanner() { ActionHelper::HideBanner(); }
void AdsManager::DestroyBanner() { ActionHelper::DestroyBanner(); }

// The caller only learns that it may go on: the result of the ad is dropped, and a refusal runs
// the same callback at once.
void AdsManager::ShowInterAt(LocationRemoteInter location, Callback done) {
    if (IsAdsAllowed() && IsInterDayAllowed()) {
        ActionHelper::ShowInter([done = std::move(done)](bool /*shown*/) { Call(done); }, location);
    } else {
        Call(done);
    }
}

void AdsManager::ShowRewardedHint(AdCallback callback) { ActionHelper::ShowReward("hint_ingame", std::move(callback)); }

// Rewarded ads pass neither the project's switch nor a day gate here. The type becomes part of the
// placement name, so "hammer" is requested as "booster_hammer".
void AdsManager::ShowRewardedBooster(const std::string& boosterType, AdCallback callback) {
    ActionHelper::ShowReward("booster_" + boosterType, std::move(callback));
}

}  // namespace game
