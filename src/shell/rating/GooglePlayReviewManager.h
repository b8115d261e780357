#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/Engine.h"
#include "platform/store/ReviewService.h"

namespace game {

/// Asks the store to show its review sheet after a high rating, one flow at a time. In a release build requests are
/// spaced by a few seconds within a run and by a day across runs; when the store cannot help, its page opens instead.
/// It stays across scenes; the rating prompt finds it through `Instance`.
class GooglePlayReviewManager : public engine::Component {
public:
    using ReviewCallback = std::function<void(bool)>;

    static constexpr float SESSION_COOLDOWN = 5;
    static constexpr float PERSISTENT_COOLDOWN = 86400;  ///< Seconds of the wall clock.
    static constexpr std::string_view PREF_LAST_TIME = "REVIEW_LAST_TIME";

    /// Null while none is registered.
    static GooglePlayReviewManager* Instance();

    /// Registers a new object when there is none. The game itself places one in its first scene.
    static GooglePlayReviewManager& CreateIfNeeded();

    /// `onComplete` hears true only when the sheet was launched and closed without an error.
    void RequestInAppReview(ReviewCallback onComplete);

    // For the developer's bindings.
    void ForceResetCooldown();
    void TestShowReview();
    void PrintDebugInfo() const;

    [[nodiscard]] bool isBusy() const { return _isBusy; }

protected:
    void OnCreated() override;

private:
    [[nodiscard]] static bool IsProductionBuild();
    [[nodiscard]] static bool CheckCooldown();
    static void SaveCooldown();
    Routine AndroidFlow(ReviewCallback onComplete);
    static void OpenGooglePlayStore();
    void EndFlow(const ReviewCallback& callback, bool result);
    static void SafeCallback(const ReviewCallback& callback, bool value);
    static void LogReviewError(std::string_view step, platform::ReviewErrorCode code);
    static void LogHeader();
    static void Log(std::string_view msg);
    static void LogWarn(std::string_view msg);
    static void LogError(std::string_view msg);

    /// Game time at the last request of this run.
    [[nodiscard]] static double& lastRequestTime();

    platform::ReviewService* reviewManager = nullptr;  ///< Not a scene object: the world's, for the run.
    platform::ReviewInfoRef playReviewInfo;
    bool _isBusy = false;
};

}  // namespace game
