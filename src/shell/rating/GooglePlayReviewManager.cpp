/*
 * Runs the store's in-app review as a coroutine. `RequestInAppReview` turns away a request while
 * one is running and, in a production build, one that comes too soon; `AndroidFlow` then asks for
 * a review info, pauses briefly and launches it. Refusals answer the callback at once, while the
 * flow's exits go through `EndFlow`, which frees the busy flag first. The last request is
 * remembered twice, in game time for this run and in the preferences for later ones.
 */
#include "shell/rating/GooglePlayReviewManager.h"

#include <exception>

#include "core/events/SoleInstance.h"
#include "engine/assets/Preferences.h"
#include "platform/device/Device.h"
#include "services/project/KeepObject.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<GooglePlayReviewManager>("GooglePlayReviewManager")
                            .Method("ForceResetCooldown", &GooglePlayReviewManager::ForceResetCooldown)
                            .Method("TestShowReview", &GooglePlayReviewManager::TestShowReview)
                            .Method("PrintDebugInfo", &GooglePlayReviewManager::PrintDebugInfo);

// Far enough below 0 for the first request to pass the session check: at game time 0 the gap is
// 999 seconds, over the 5 needed. A start value of 0 would refuse requests in the first five
// seconds.
constexpr double NoRequest = -999;
constexpr double LaunchPause = 0.15;

struct LastRequest {
    double time = NoRequest;
};

double WallSeconds() { return std::chrono::duration<double>(Time().Now().time_since_epoch()).count(); }

}  // namespace

double& GooglePlayReviewManager::lastRequestTime() { return PerWorld<LastRequest>().time; }

GooglePlayReviewManager* GooglePlayReviewManager::Instance() { return SoleInstance<GooglePlayReviewManager>::Get(); }

GooglePlayReviewManager& GooglePlayReviewManager::CreateIfNeeded() {
    if (GooglePlayReviewManager* existing = Instance()) {
        return *existing;
    }
    engine::Object& holder = engine::CreateObject("GooglePlayReviewManager");
    return holder.AddComponent<GooglePlayReviewManager>();
}

void GooglePlayReviewManager::OnCreated() {
    // An instance that loses the claim is not kept and stays tied to its scene.
    if (SoleInstance<GooglePlayReviewManager>::Claim(*this)) {
        object().KeepAcrossScenes();
    }
}

void GooglePlayReviewManager::RequestInAppReview(ReviewCallback onComplete) {
    LogHeader();
    if (_isBusy) {
        LogWarn("Review flow already running.");
        SafeCallback(onComplete, false);
        return;
    }
    const bool production = IsProductionBuild();
    Log(fmt::format("Production Build: {}", BoolText(production)));
    if (production) {
        if (!CheckCooldown()) {
            SafeCallback(onComplete, false);
            return;
        }
        // Saved before the outcome is known, so a flow that fails uses up the cooldown too.
        SaveCooldown();
    }
    StartRoutine(AndroidFlow(std::move(onComplete)));
}

// The mode on the `KeepObject` decides whenever there is one, and the app's debug flag counts only
// without it. A build without the debug flag but in another mode therefore skips the cooldowns.
bool GooglePlayReviewManager::IsProductionBuild() {
    if (const KeepObject* keep = KeepObject::Instance()) {
        return keep->mode == TypeMode::Release;
    }
    return !platform::Device::Current().app().debugBuild;
}

// The session check comes first and needs no preferences. After a request at 100 seconds, one at
// 103 is refused with 2.0 seconds left. One stored an hour ago by the wall clock is refused with
// (86400 - 3600) / 3600 = 23.0 hours left. A stored time of 0 or less means there was none.
bool GooglePlayReviewManager::CheckCooldown() {
    if (const double since = Time().time() - lastRequestTime(); since < SESSION_COOLDOWN) {
        LogWarn(fmt::format("Session cooldown active ({:.1f}s)", SESSION_COOLDOWN - since));
        return false;
    }
    const double last = engine::Prefs().GetFloat(PREF_LAST_TIME, 0);
    if (last <= 0) {
        return true;
    }
    const double elapsed = WallSeconds() - last;
    if (elapsed >= PERSISTENT_COOLDOWN) {
        return true;
    }
    // Also when the clock has gone back.
    LogWarn(fmt::format("Persistent cooldown active ({:.1f}h)", (PERSISTENT_COOLDOWN - elapsed) / 3600));
    return false;
}

void GooglePlayReviewManager::SaveCooldown() {
    lastRequestTime() = Time().time();
    // If the clock counts from 1970, a float holds today's seconds in steps of 128, so the stored
    // time can be about a minute off, which is little against a day.
    engine::Prefs().SetFloat(PREF_LAST_TIME, static_cast<float>(WallSeconds()));
    engine::Prefs().Save();
}

Routine GooglePlayReviewManager::AndroidFlow(ReviewCallback onComplete) {
    _isBusy = true;
    Log("Android review flow started.");
    // The service is fetched once and kept. When fetching throws, the pointer stays null and the
    // next request tries again.
    if (reviewManager == nullptr) {
        try {
            reviewManager = &platform::ReviewService::Current();
            Log("ReviewManager created.");
        } catch (const std::exception& error) {
            LogError(std::string("Create ReviewManager failed: ") + error.what());
            OpenGooglePlayStore();
            EndFlow(onComplete, false);
            co_return;
        }
    }

    Log("RequestReviewFlow...");
    struct Answer {
        bool arrived = false;
        platform::ReviewErrorCode code = platform::ReviewErrorCode::NoError;
        platform::ReviewInfoRef info;
    };
    // Shared with the service, which may answer after this routine has stopped.
    const auto request = std::make_shared<Answer>();
    reviewManager->RequestReviewFlow([request](platform::ReviewErrorCode code, platform::ReviewInfoRef info) {
        *request = {true, code, std::move(info)};
    });
    // The coroutine's own `request` keeps the answer alive across the wait, so this reference and
    // the condition that captures it stay valid.
    const Answer& requested = *request;
    co_await engine::Until([&requested] { return requested.arrived; });
    if (requested.code != platform::ReviewErrorCode::NoError) {
        LogReviewError("RequestReviewFlow", requested.code);
        OpenGooglePlayStore();
        EndFlow(onComplete, false);
        co_return;
    }
    playReviewInfo = requested.info;
    // An answer without an error code does not prove that an info came with it, and the launch
    // needs one.
    if (!playReviewInfo) {
        LogWarn("PlayReviewInfo null.");
        OpenGooglePlayStore();
        EndFlow(onComplete, false);
        co_return;
    }

    co_await engine::Seconds(LaunchPause);
    Log("LaunchReviewFlow...");
    // A fresh answer is needed: the first already has `arrived` set and would end this wait at
    // once.
    const auto launch = std::make_shared<Answer>();
    reviewManager->LaunchReviewFlow(playReviewInfo, [launch](platform::ReviewErrorCode code) {
        *launch = {true, code, nullptr};
    });
    const Answer& launched = *launch;
    co_await engine::Until([&launched] { return launched.arrived; });
    // Dropped whether or not the launch worked, so the next flow asks for an info of its own.
    playReviewInfo = nullptr;
    if (launched.code != platform::ReviewErrorCode::NoError) {
        LogReviewError("LaunchReviewFlow", launched.code);
        OpenGooglePlayStore();
        EndFlow(onComplete, false);
        co_return;
    }
    Log("Review flow finished successfully.");
    // True says only that the launch ended without an error; Google Play does not tell whether the
    // user left a review.
    EndFlow(onComplete, true);
}

// The web page is tried only when the market link throws. If that throws as well, the error is
// logged and goes no further, so the flow still reaches `EndFlow`.
void GooglePlayReviewManager::OpenGooglePlayStore() {
    platform::Device& device = platform::Device::Current();
    const std::string& id = device.app().identifier;
    try {
        device.OpenUrl("market://details?id=" + id);
        Log("Open Play Store: " + id);
    } catch (const std::exception& /*error*/) {
        try {
            device.OpenUrl(device.StorePageUrl());
            Log("Open Browser Store: " + id);
        } catch (const std::exception& error) {
            LogError(std::string("Open Browser Store failed: ") + error.what());
        }
    }
}

void GooglePlayReviewManager::EndFlow(const ReviewCallback& callback, bool result) {
    // Cleared before the callback runs, so the callback may itself request a review without being
    // refused as busy.
    _isBusy = false;
    SafeCallback(callback, result);
}

// An empty callback is allowed; `TestShowReview` passes one. A standard exception thrown by the
// callback is logged and stops here, so it cannot unwind into the routine or the requester.
void GooglePlayReviewManager::SafeCallback(const ReviewCallback& callback, bool value) {
    if (!callback) {
        return;
    }
    try {
        callback(value);
    } catch (const std::exception& error) {
        LogError(std::string("Callback exception: ") + error.what());
    }
}

void GooglePlayReviewManager::LogReviewError(std::string_view step, platform::ReviewErrorCode code) {
    LogError(fmt::format("{} failed: {}", step, engine::NameOf(code)));
    for (const std::string_view cause :
         {"Possible causes:", "- App not installed from Google Play", "- User not logged in Google account",
          "- Quota exceeded", "- Internal test track not ready", "- Device unsupported"}) {
        LogWarn(cause);
    }
}

// Both memories are cleared, as either one alone could still refuse the next request.
void GooglePlayReviewManager::ForceResetCooldown() {
    lastRequestTime() = NoRequest;
    engine::Prefs().DeleteKey(PREF_LAST_TIME);
    engine::Prefs().Save();
    Log("Cooldown reset.");
}

void GooglePlayReviewManager::TestShowReview() {
    // With the cooldowns gone, only a flow already running can refuse the request.
    ForceResetCooldown();
    RequestInAppReview({});
}

void GooglePlayReviewManager::PrintDebugInfo() const {
    const platform::AppFacts& app = platform::Device::Current().app();
    Log("========== REVIEW DEBUG ==========");
    Log("Platform: " + app.platformName);
    Log("Identifier: " + app.identifier);
    Log(fmt::format("Debug Build: {}", BoolText(app.debugBuild)));
    Log(fmt::format("Is Busy: {}", BoolText(_isBusy)));
    Log(fmt::format("Production: {}", BoolText(IsProductionBuild())));
    Log(fmt::format("KeepObject Exists: {}", BoolText(KeepObject::Instance() != nullptr)));
    Log("==================================");
}

void GooglePlayReviewManager::LogHeader() {
    Log("==================================");
    Log("Request In-App Review");
    Log("==================================");
}

void GooglePlayReviewManager::Log(std::string_view msg) { game::Log::Info("[ReviewManager] {}", msg); }
void GooglePlayReviewManager::LogWarn(std::string_view msg) { game::Log::Warning("[ReviewManager] {}", msg); }
void GooglePlayReviewManager::LogError(std::string_view msg) { game::Log::Error("[ReviewManager] {}", msg); }

}  // namespace game
