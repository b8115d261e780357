/*
 * Loads the tiers of one ad format in turn. `LoadCurrentTier` asks the SDK, and the owner brings
 * the answers back through `HandleLoaded` and `HandleLoadFailed`. A failure or a timeout goes
 * through `Advance` to the next tier, or past the last one to a delayed restart. A timed-out load
 * is not cancelled, so several units can await an answer at once.
 */
#include "services/ads/AdWaterfall.h"

#include "platform/ads/MediationSdk.h"
#include "services/ads/ActionHelper.h"
#include "services/ads/AdReport.h"
#include "services/ads/SdkCall.h"

namespace game {
namespace {

// In the order of `TierUnits`, so one index serves for both the unit and its name.
constexpr std::array<std::string_view, std::tuple_size_v<TierUnits>> TierNames{"HIGH", "MEDIUM", "MAIN"};

}  // namespace

platform::MediatedFullScreen& AdWaterfall::format() const {
    platform::MediationSdk& sdk = platform::MediationSdk::Current();
    return _rules.type == TypeAds::Reward ? sdk.rewarded() : sdk.interstitial();
}

void AdWaterfall::StartFromHigh() {
    _retryCount = 0;
    Restart();
}

// Leaves the retry count alone, so the delays grow from one round to the next; only
// `StartFromHigh` and a successful load reset it.
void AdWaterfall::Restart() {
    _tierIndex = 0;
    _requestedTiers.clear();
    LoadCurrentTier();
}

void AdWaterfall::LoadCurrentTier() {
    const std::string unit = CurrentUnit();
    // The unit is entered in both sets before the load, so an answer arriving within the call is
    // already expected.
    _requestedTiers.insert(unit);
    _awaitingAnswer.insert(unit);
    _loadStartTime = Time().Now();
    Log::Info("[{}] Loading tier {} ({})", tag(), TierName(unit), unit);
    ActionHelper::Ad_Load(_rules.type);
    format().Load(unit);
    if (_rules.tierTimeout) {
        _timeout.Stop();
        _timeout = _owner.StartRoutine(TimeOutTier(_tierIndex, *_rules.tierTimeout));
    }
}

// Keeps the index it was started for. If the waterfall has moved to another tier during the wait,
// the indices differ and nothing is skipped.
Routine AdWaterfall::TimeOutTier(std::size_t tierIndex, int seconds) {
    const std::string tier = TierName(CurrentUnit());
    Log::Info("[{}] Timeout coroutine started for tier {}", tag(), tier);
    co_await engine::Seconds(seconds);
    if (HighestReadyUnit()) {
        Log::Info("[{}] Timeout coroutine: ad became ready, no action needed.", tag());
    } else if (_tierIndex == tierIndex) {
        Log::Info("[{}] Timeout — tier {} not ready after {}s, advancing.", tag(), tier, seconds);
        Advance();
    }
}

bool AdWaterfall::TakeAnswer(const std::string& unit, std::string_view answer) {
    // `erase` gives 1 for the first answer and 0 for a repeat or a unit never asked for.
    if (_awaitingAnswer.erase(unit) == 0) {
        DropUnaskedAnswer(fmt::format("[{}]", tag()), fmt::format("{} of {}", answer, unit));
        return false;
    }
    return true;
}

bool AdWaterfall::HandleLoaded(const platform::AdInfo& ad, const std::string& position) {
    if (!TakeAnswer(ad.adUnitId, "load")) {
        return false;
    }
    _timeout.Stop();
    _retryCount = 0;
    if (_rules.tierTimeout) {
        _tierIndex = 0;  // The answer may be that of a tier already passed over.
    }
    Log::Info("[{}] Loaded successfully — tier: {}", tag(), TierName(ad.adUnitId));
    AdReport::Mediated(_rules.type, ad, position).Request(true, _loadStartTime);
    ActionHelper::Ad_LoadSuccess(_rules.type);
    return true;
}

bool AdWaterfall::HandleLoadFailed(const platform::AdInfo& ad, const platform::AdError& error,
                                   const std::string& position) {
    if (!TakeAnswer(ad.adUnitId, "failed load")) {
        return false;
    }
    _timeout.Stop();
    const std::string tier = TierName(ad.adUnitId);
    Log::Info("[{}] Load FAILED — tier: {}, error: {}", tag(), tier, error.message);
    AdReport::OfMediation(_rules.type, tier, position).Request(false, _loadStartTime);
    Advance();
    return true;
}

void AdWaterfall::Advance() {
    // The index rises first: 0 leads to tier 1, 1 to tier 2, and 2 to 3, which means that all have
    // failed.
    if (++_tierIndex < TierNames.size()) {
        LoadCurrentTier();
    } else {
        HandleAllTiersFailed();
    }
}

void AdWaterfall::HandleAllTiersFailed() {
    // With `maxRetries` at 3, the fourth full failure schedules nothing more.
    if (++_retryCount > _rules.maxRetries) {
        Log::Info("[{}] Max retries reached. Will retry on next show attempt.", tag());
        return;
    }
    const float delay = std::exp2(static_cast<float>(_retryCount));
    Log::Info("[{}] All tiers failed. Retry #{} in {}s", tag(), _retryCount, delay);
    _owner.Invoke("RestartWaterfall", delay, [this] { Restart(); });
}

// Walks the units in tier order, not in order of loading, so a dear tier that fills late still
// wins over a cheaper one.
std::optional<std::string> AdWaterfall::HighestReadyUnit() const {
    for (const std::string& unit : _rules.units()) {
        if (_requestedTiers.contains(unit) && format().IsReady(unit)) {
            return unit;
        }
    }
    return std::nullopt;
}

std::string AdWaterfall::CurrentUnit() const {
    // The index stands past the last tier once all have failed.
    return _rules.units().at(std::min(_tierIndex, TierNames.size() - 1));
}

std::string AdWaterfall::TierName(const std::string& unit) const {
    // Held in a local because `units()` returns a new array each time, and both iterators must
    // come from the same one. An unknown unit gives index 3, hence "UNKNOWN".
    const TierUnits units = _rules.units();
    const auto index = static_cast<std::size_t>(std::ranges::find(units, unit) - units.begin());
    return std::string(index < TierNames.size() ? TierNames.at(index) : "UNKNOWN");
}

}  // namespace game
