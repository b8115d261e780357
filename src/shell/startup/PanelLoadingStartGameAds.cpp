// The start-up panel's ad slot: which kind of ad this launch gets, and how each kind is waited for and shown.
#include <fmt/format.h>

#include "core/config/RemoteConfig.h"
#include "core/save/VariableSystem.h"
#include "engine/assets/Preferences.h"
#include "engine/base/Text.h"
#include "engine/routine/WaitAtMost.h"
#include "engine/ui/UiImage.h"
#include "services/ads/ActionHelper.h"
#include "services/ads/AdsConfig.h"
#include "services/ads/NativeInterstitial.h"
#include "services/ads/QP_Interface.h"
#include "services/ads/QP_Max.h"
#include "services/project/KeepObject.h"
#include "shell/canvas/CanvasAllScene.h"
#include "shell/startup/PanelLoadingStartGame.h"

namespace game {
namespace {

using SlotType = PanelLoadingStartGame::SlotType;
using Natives = std::vector<Ref<NativeInterstitial>>;

constexpr double NativeLoadSeconds = 6;
constexpr double NativeShowSeconds = 10;
constexpr int InterReadySeconds = 6;
constexpr double InterPollSeconds = 0.5;
constexpr double InterShowSeconds = 10;
constexpr double AoaShowSeconds = 5;
// Lets a checkpoint at 0.5 count as reached from 0.495, so that rounding in the fill cannot keep
// the sequence waiting.
constexpr float CheckpointTolerance = 0.005F;
constexpr const char* InterAdType = "INTER";

/// Whether an ad request has been answered. The answer may come after the waiting has been given up.
class Answer {
public:
    // The callback shares the flag instead of pointing to this object, so it may be called after
    // the Answer is gone. Its argument is ignored: an ad that was not shown counts as answered
    // too.
    [[nodiscard]] AdCallback callback() const {
        return [came = _came](bool /*shown*/) { *came = true; };
    }
    [[nodiscard]] bool HasCome() const { return *_came; }
    // The condition refers to this object, which must stay alive during the wait; the callers keep
    // it as a local of the waiting routine. HasCome tells afterwards whether it was the answer or
    // the time limit.
    [[nodiscard]] Routine Wait(double seconds) const {
        return engine::WaitAtMost(seconds, [this] { return HasCome(); });
    }

private:
    std::shared_ptr<bool> _came = std::make_shared<bool>(false);
};

/// The saved place in a cycle of `count` slots, whatever number was saved.
int PlaceInCycle(int saved, std::size_t count) {
    const int length = static_cast<int>(count);
    // The remainder of a negative number is negative in C++, hence the second step: for a length
    // of 3, saved -1 gives 2 and saved 7 gives 1. `count` must not be 0, so the callers check for
    // an empty cycle first.
    return (saved % length + length) % length;
}

std::string NamesOf(const std::vector<SlotType>& slots) {
    std::vector<std::string_view> names(slots.size());
    std::ranges::transform(slots, names.begin(), &engine::NameOf<SlotType>);
    return fmt::format("{}", fmt::join(names, ", "));
}

Ref<NativeInterstitial> FirstLoaded(const Natives& natives) {
    // Takes the first loaded ad in list order, and gives null when there is none yet.
    const auto found = std::ranges::find_if(natives, [](const auto& native) { return native->IsNativeFullLoaded(); });
    return found != natives.end() ? *found : nullptr;
}

/// For the chores around a slot, whose failure must not hold up the start.
void Attempt(std::string_view logPrefix, const Callback& chore) {
    try {
        chore();
    } catch (const std::exception& failure) {
        Log::Warning("{}{}", logPrefix, failure.what());
    }
}

void PrepareForSlot() {
    // Two separate attempts, so that a failed configuration check does not keep the banners from
    // being hidden.
    Attempt("[AdsCycle] ", [] { RemoteConfig::Instance().CheckRemoteConfigValues(); });
    Attempt("[AdsCycle] ", [] {
        if (KeepObject* root = KeepObject::Instance()) {
            root->HideAllBannerMrec();
        }
    });
}

void HideSpinner() {
    if (const CanvasAllScene* canvas = CanvasAllScene::Instance()) {
        canvas->panelLoading->Hide();
    }
}

}  // namespace

// Picks the slot before the bar starts, since its kind decides when it is triggered. The saved
// place is only read here; IE_ShowAdsCycle moves it on. With the list "2, 3" and a saved 3, the
// place is 1 and the slot Aoa.
void PanelLoadingStartGame::PrecalculateAdCycle() {
    _adCycle.clear();
    if (ActionHelper::IsNotVietnam()) {
        const std::string& raw = RemoteConfig::Values().SplashAdSequence;
        ParseAdSequenceInto(raw, _adCycle);
        Log::Info("[AdsCycle] Non-VN sequence parsed from \"{}\": {}", raw, NamesOf(_adCycle));
    } else {
        _adCycle = {SlotType::Inter, SlotType::Aoa};
        Log::Info("[AdsCycle] Vietnam override: Inter + Aoa.");
    }
    if (_adCycle.empty()) {
        _upcomingAdSlot = SlotType::None;
        Log::Info("[AdsCycle] No ads in cycle.");
        return;
    }
    const int saved = engine::Prefs().GetInt(PrefKeySlot);
    const int place = PlaceInCycle(saved, _adCycle.size());
    _upcomingAdSlot = _adCycle[place];
    Log::Info("[AdsCycle] savedIndex={}, count={}, currentIndex={}, slot={}", saved, _adCycle.size(), place,
              engine::NameOf(_upcomingAdSlot));
}

void PanelLoadingStartGame::ParseAdSequenceInto(std::string_view raw, std::vector<SlotType>& target) {
    const bool nativeDisabled = RemoteConfig::Values().NumberNativeOpen <= 0 || ActionHelper::IsEditor();
    for (const std::string& piece : engine::text::Split(raw, ',')) {
        // Text that is not a number becomes 0, which is None and is dropped below, like numbers
        // above 3. So "1, x, 5, 3" gives Native and Aoa, or Aoa alone when native ads are
        // disabled.
        const auto slot = static_cast<SlotType>(engine::text::Parse<int>(engine::text::Trim(piece)).value_or(0));
        if (slot == SlotType::Native && nativeDisabled) {
            Log::Info("[AdsCycle] Native skipped (disabled by config or editor).");
        } else if (slot >= SlotType::Native && slot <= SlotType::Aoa) {
            target.push_back(slot);
        }
    }
}

// Calls `callback` after a skipped slot just as after a shown one, because for Inter, Aoa and an
// empty cycle the bar stays held until then.
Routine PanelLoadingStartGame::IE_ShowAdsCycle(Callback callback) {
    PrepareForSlot();
    if (_adCycle.empty() || _upcomingAdSlot == SlotType::None) {
        Call(callback);
        co_return;
    }
    engine::Preferences& prefs = engine::Prefs();
    const int place = PlaceInCycle(prefs.GetInt(PrefKeySlot), _adCycle.size());
    // Saved before the ad is shown, so a launch that ends during the ad still moves on to the next
    // slot. In a cycle of two, place 1 is followed by 0.
    prefs.SetInt(PrefKeySlot, PlaceInCycle(place + 1, _adCycle.size()));
    prefs.Save();

    Log::Info("[AdsCycle] Showing slot: {}", engine::NameOf(_upcomingAdSlot));
    if (_upcomingAdSlot == SlotType::Native) {
        co_await IE_ShowNativeSequence();
    } else if (_upcomingAdSlot == SlotType::Inter) {
        co_await IE_ShowInter();
    } else {
        co_await IE_ShowAoa();
    }
    // A failure here must not prevent the callback below, which lets the bar go.
    Attempt("[AdsCycle] panelLoading.Hide: ", &HideSpinner);
    Call(callback);
}

float PanelLoadingStartGame::NativeCheckpoint(int nativeIndex) const {
    // Spreads the checkpoints evenly from 0.5: three ads give steps of 0.1 and stops at 0.5, 0.6
    // and 0.7.
    const float step = _nativeCount > 0 ? NativeBarSpan / static_cast<float>(_nativeCount) : 0;
    return NativeBarStart + step * static_cast<float>(nativeIndex);
}

// Shows up to `_nativeCount` ads, one at each checkpoint: the bar runs up to the cap, is held
// while an ad loads and shows, and is let go for the next. The early return leaves the bar free,
// as TriggerAdSlotIfDue does not hold it for this kind.
Routine PanelLoadingStartGame::IE_ShowNativeSequence() {
    const KeepObject* root = KeepObject::Instance();
    if (root == nullptr || root->listNativeInter.empty() || RemoteConfig::Values().NumberNativeOpen <= 0) {
        co_return;
    }
    // A copy, so that the same ads are unsubscribed at the end even if the list changes during the
    // waits.
    const Natives natives = root->listNativeInter;
    _nativeLoadFailed = false;
    for (const Ref<NativeInterstitial>& native : natives) {
        native->OnNativeLoadFailed.Subscribe(*this, &PanelLoadingStartGame::OnNativeFailed);
    }
    _nativeSlotActive = true;
    _nativeCount = RemoteConfig::Values().NumberNativeOpen;

    for (int i = 0; i < _nativeCount; ++i) {
        // The cap is set before the bar is let go, so the bar cannot run past the checkpoint.
        _currentNativeCap = NativeCheckpoint(i);
        isContinueLoading = true;
        co_await engine::Until([this] { return imgBar->fillAmount >= _currentNativeCap - CheckpointTolerance; });
        isContinueLoading = false;

        Ref<NativeInterstitial> loaded;
        const auto isSettled = [&] {
            // One reported failure settles the wait even if another ad is loaded. Otherwise
            // whichever ad is loaded first is taken, not the one at place `i`.
            loaded = _nativeLoadFailed ? nullptr : FirstLoaded(natives);
            return _nativeLoadFailed || loaded;
        };
        co_await engine::WaitAtMost(NativeLoadSeconds, isSettled);
        if (_nativeLoadFailed || !loaded) {
            Log::Warning("[NativeSequence] Load failed or timeout — skipping.");
            // Leaves the loop but not the routine, as the clean-up below still has to run. The bar
            // is held at this point, and the callback in IE_ShowAdsCycle lets it go.
            break;
        }
        const Answer closed;
        loaded->ShowNativeFull(closed.callback());
        co_await closed.Wait(NativeShowSeconds);
        // An ad that does not answer in time is not waited for any longer, but the remaining
        // checkpoints still get their turn.
        if (!closed.HasCome()) {
            Log::Warning("[NativeSequence] ShowNativeFull timeout — skipping.");
        }
    }

    for (const Ref<NativeInterstitial>& native : natives) {
        native->OnNativeLoadFailed.Unsubscribe(*this);
    }
    // RunBar does not finish while this is set, and the cap would keep the bar at the last
    // checkpoint.
    _nativeSlotActive = false;
    _currentNativeCap = 1;
}

bool PanelLoadingStartGame::IsInterReady() { return QP_Max::IsDefaultInterstitialReady(); }

Routine PanelLoadingStartGame::IE_ShowInter() {
    Log::Info("[AdsCycle] Waiting for Interstitial…");
    double waited = 0;
    while (!IsInterReady()) {
        // Readiness is tested again before giving up: at 0, 0.5 and so on, up to and including 6
        // s.
        if (waited >= InterReadySeconds) {
            Log::Warning("[AdsCycle] Inter not ready after {}s — skipping.", InterReadySeconds);
            co_return;
        }
        waited += InterPollSeconds;
        co_await engine::Seconds(InterPollSeconds);
    }
    Log::Info("[AdsCycle] Inter ready after {:.1f}s.", waited);

    const Answer closed;
    QP_Interface::Instance().ShowInter(
        [markClosed = closed.callback()](bool shown) {
            AdsConfig::Instance().SetAdPlaying(false, InterAdType);
            markClosed(shown);
        },
        LocationRemoteInter::Loading);
    AdsConfig::Instance().SetAdPlaying(true, InterAdType);
    co_await closed.Wait(InterShowSeconds);
    if (!closed.HasCome()) {
        Log::Warning("[AdsCycle] Inter show timeout — forcing done.");
        // No callback has cleared the playing state by now, so it is cleared here.
        AdsConfig::Instance().SetAdPlaying(false, InterAdType);
    }
}

Routine PanelLoadingStartGame::IE_ShowAoa() {
    // The count rises by one with each finished start-up, so a setting of 2 skips the ad at counts
    // 0 and 1 and allows it from the third start on.
    if (const int starts = VariableSystem::CountShowAOA(); starts < RemoteConfig::Values().ShowAOATurn) {
        Log::Info("[ShowAoa] Skipped (CountShowAOA={} < ShowAOATurn={}).", starts, RemoteConfig::Values().ShowAOATurn);
        co_return;
    }
    const Answer closed;
    try {
        ActionHelper::ShowAOA(closed.callback());
    } catch (const std::exception& failure) {
        Log::Error("[ShowAoa] ShowAOA threw: {}", failure.what());
        co_return;
    }
    co_await closed.Wait(AoaShowSeconds);
    // Running out of time is only logged; the cycle then goes on as it does after an answer.
    if (!closed.HasCome()) {
        Log::Warning("[ShowAoa] Timeout waiting for AoA callback.");
    }
}

}  // namespace game
