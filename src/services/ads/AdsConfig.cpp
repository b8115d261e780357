/*
 * Spaces out full-screen ads by comparing stopwatches of game time with limits in seconds from the
 * remote configuration. Init gives the stopwatches their starting state, and OnUpdate moves them
 * on and rereads the limits, so that a later fetch takes effect. CheckShowInter and CheckShowAoa
 * first ask the private held-back tests: a refusal answers false at once, while a pass restarts
 * stopwatches and hands the callback to QP_Interface. The resume cooldown stands apart; it is only
 * reported through IsInterCooldownReady and the debug text, and neither held-back test reads it.
 */
#include "services/ads/AdsConfig.h"

#include "core/config/RemoteConfig.h"
#include "services/ads/AdSupport.h"
#include "services/ads/QP_Interface.h"

namespace game {
namespace {

// Serves ForceReadyInter before Init has run; Init then replaces it with the remote limit.
constexpr int DefaultInterSeconds = 45;

const auto registered = engine::ComponentType<AdsConfig>("AdsConfig");

}  // namespace

// A time equal to the limit already passes, because IsBelow is strict. A running stopwatch keeps
// running here; with an unchanged limit the next Count takes it just past the limit and stops it.
void AdsConfig::Cap::Prime(int currentLimit) {
    limit = currentLimit;
    time = static_cast<float>(limit);
}

void AdsConfig::Cap::Count(int currentLimit) {
    // One that had run out counts on when a later fetch raises its limit; else it would refuse for ever.
    isCountTime = isCountTime || (!IsBelow(limit) && IsBelow(currentLimit));
    // Stored only after the test above, which needs the old limit. Stopped at 45.01 against 45, a
    // raise to 60 makes it run for about 15 seconds more. One that was stopped and then set to 0
    // is below the old limit as well, so it stays stopped.
    limit = currentLimit;
    if (isCountTime) {
        time += Time().deltaTime();
        isCountTime = IsBelow(limit);
    }
}

const ConfigData* AdsConfig::configData() const { return isInit ? &RemoteConfig::Values() : nullptr; }

void AdsConfig::Init() {
    // The flag must be set before configData is called below, which gives null while isInit is
    // false.
    if (std::exchange(isInit, true)) {
        return;
    }
    const ConfigData& config = *configData();
    countTimeAoaInter.Prime(config.TimeIndexAoaInter);
    countTimeAoaReward.Prime(config.TimeIndexAoaReward);
    countTimeAoa.Prime(config.TimeIndexAoa);
    countTimeInter.Prime(config.TimeIndexInter);
    countTimeInterReward.Prime(config.TimeIndexInterReward);
    // Only the limit is set, so that time 0 in a stopped state still means it has never run. With
    // the limit left at 0 and a delay of 30, the first Count would take it for one that had run
    // out and start it.
    countTimeInterResume.limit = config.DelayInterResumeVsInter;
}

void AdsConfig::OnUpdate() {
    if (const ConfigData* config = configData()) {
        countTimeAoaInter.Count(config->TimeIndexAoaInter);
        countTimeAoaReward.Count(config->TimeIndexAoaReward);
        countTimeAoa.Count(config->TimeIndexAoa);
        countTimeInter.Count(config->TimeIndexInter);
        countTimeInterReward.Count(config->TimeIndexInterReward);
        countTimeInterResume.Count(config->DelayInterResumeVsInter);
    }
}

void AdsConfig::CheckShowInter(AdCallback callback, LocationRemoteInter location) {
    if (IsInterHeldBack()) {
        Call(callback, false);
        return;
    }
    // The stopwatches restart when the ad is requested, not when it closes, so a request that ends
    // without an ad also counts against the next one.
    countTimeInter.Restart();
    countTimeAoaInter.Restart();
    countTimeInterResume.Restart();
    if (const ConfigData* config = configData()) {
        Log::Info("configData.TimeIndexInter = {}", config->TimeIndexInter);
    }
    QP_Interface::Instance().ShowInter(std::move(callback), location);
    SetAdPlaying(true, "INTER");
}

// Either cap is enough to refuse. With 30 seconds after a reward and 45 between interstitials, a
// reward 12 seconds ago refuses even if the last interstitial was 50 seconds ago.
bool AdsConfig::IsInterHeldBack() const {
    const ConfigData* config = configData();
    if (config == nullptr) {
        return false;
    }
    Log::Info("configData");
    Log::Info("countTimePlay time inter {}", countTimeInter.time);
    Log::Info("configData.TimeIndexInter {}", config->TimeIndexInter);
    if (countTimeInterReward.IsBelow(config->TimeIndexInterReward)) {
        Log::Info("return countTimeInterReward");
        return true;
    }
    if (countTimeInter.IsBelow(config->TimeIndexInter)) {
        Log::Info("return countTimeInter = {}", config->TimeIndexInter);
        return true;
    }
    return false;
}

void AdsConfig::CheckShowAoa(AdCallback callback) {
    Log::Info("Show AOA");
    if (IsAoaHeldBack()) {
        Call(callback, false);
        return;
    }
    countTimeAoa.Restart();
    QP_Interface::Instance().ShowAppOpenAd(std::move(callback));
}

// One stopwatch below its limit refuses the ad; the order of the tests only decides which one is
// logged.
bool AdsConfig::IsAoaHeldBack() const {
    const ConfigData* config = configData();
    if (config == nullptr) {
        return false;
    }
    if (countTimeAoaInter.IsBelow(config->TimeIndexAoaInter)) {
        Log::Info("AOA return countTimeAoaInter");
    } else if (countTimeAoa.IsBelow(config->TimeIndexAoa)) {
        Log::Info("AOA return countTimeAoa");
    } else if (countTimeAoaReward.IsBelow(config->TimeIndexAoaReward)) {
        Log::Info("AOA return countTimeAoaReward");
    } else {
        return false;
    }
    return true;
}

// A rewarded ad is not held back by a cap here, but it starts the one that IsInterHeldBack tests
// first.
void AdsConfig::ShowReward(const std::string& where, AdCallback callback) {
    countTimeInterReward.Restart();
    QP_Interface::Instance().ShowReward(where, std::move(callback));
    SetAdPlaying(true, "REWARD");
}

// Touches only countTimeInter, so the cap that follows a rewarded ad can still refuse the
// interstitial.
void AdsConfig::ForceReadyInter() {
    const ConfigData* config = configData();
    countTimeInter.Prime(config != nullptr ? config->TimeIndexInter : DefaultInterSeconds);
    Log::Info("[AdsConfig] ForceReadyInter: reset countTimeInter để bypass time gate");
}

void AdsConfig::ResetInterTimer() {
    countTimeInter.time = 0;
    Log::Info("[AdsConfig] ResetInterTimer: time gate reset, waiting for level condition");
}

void AdsConfig::ResetInterCooldown() {
    countTimeInterResume.Restart();
    countTimeAoaInter.Restart();
    Log::Info("[Resume] ResetInterCooldown: resume timer restarted");
}

bool AdsConfig::IsInterCooldownReady() const {
    const ConfigData* config = configData();
    if (config == nullptr) {
        return true;
    }
    const Cap& cooldown = countTimeInterResume;
    // The exact comparison with 0 works because 0 is assigned, never computed. Just after Restart
    // the time is 0 too, but isCountTime is then true and the cooldown applies.
    if (!cooldown.isCountTime && cooldown.time == 0) {
        Log::Info("[Resume] InterResume timer chưa từng chạy → cho phép resume ad");
        return true;
    }
    Log::Info("[Resume] cooldown check: {:.1f}s / {}s | isCountTime={}", cooldown.time, config->DelayInterResumeVsInter,
              BoolText(cooldown.isCountTime));
    return !cooldown.IsBelow(config->DelayInterResumeVsInter);
}

void AdsConfig::SetAdPlaying(bool playing, const std::string& adType) {
    isAnyAdPlaying = playing;
    currentAdType = playing ? adType : "none";
    Log::Info("[AdsConfig] isAnyAdPlaying={} | adType={}", BoolText(playing), adType);
}

std::string AdsConfig::GetResumeBlockReason() const {
    std::string report = fmt::format("=== [ResumeAd Debug] ===\n[1] IsAnyAdPlaying: {}\n", BoolText(isAnyAdPlaying));
    const ConfigData* config = configData();
    if (config == nullptr) {
        return report + "[2] InterCooldown: configData is NULL — skipped\n";
    }
    report += fmt::format("[2] InterCooldown: {:.1f}s elapsed / {}s required | isCountTime={} | BLOCKING={}\n",
                          countTimeInterResume.time, config->DelayInterResumeVsInter,
                          BoolText(countTimeInterResume.isCountTime),
                          BoolText(countTimeInterResume.IsBelow(config->DelayInterResumeVsInter)));
    // The width of 21 is the length of the longest label, "countTimeInterReward:", so the times
    // line up.
    const auto describe = [&report](std::string_view label, const Cap& cap, int limit) {
        report += fmt::format("[3] {:<21} {:.1f}s / {}s  isCountTime={}\n", label, cap.time, limit,
                              BoolText(cap.isCountTime));
    };
    describe("countTimeInter:", countTimeInter, config->TimeIndexInter);
    describe("countTimeInterReward:", countTimeInterReward, config->TimeIndexInterReward);
    describe("countTimeAoa:", countTimeAoa, config->TimeIndexAoa);
    describe("countTimeAoaInter:", countTimeAoaInter, config->TimeIndexAoaInter);
    describe("countTimeAoaReward:", countTimeAoaReward, config->TimeIndexAoaReward);
    return report;
}

}  // namespace game
