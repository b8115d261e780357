#pragma once

#include <string>
#include <string_view>

#include "core/Engine.h"
#include "core/util/conversions/DateRoutines.h"
#include "core/util/conversions/PictureRoutines.h"
#include "core/util/conversions/SceneRoutines.h"
#include "core/util/conversions/TextRoutines.h"
#include "services/ads/AdTypes.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// The door through which gameplay and screens ask for ads and consent, with the gates of level and remote
/// configuration; and a few small routines that they share.
class ActionHelper : public DateRoutines, public PictureRoutines, public SceneRoutines, public TextRoutines {
public:
    static constexpr std::string_view CanShowCMPKey = "CanShowCMPKey";
    static constexpr int NoLevel = -1;

    /// The scene now running, to read or to set.
    static TypeSceneCurrent& typeSceneCurrent();
    static bool& IsHasInternet();

    /// Answers true also when no interstitial is due, and false when the timers hold it back or none is ready.
    static void ShowInter(AdCallback callback, LocationRemoteInter location);
    static void ShowReward(const std::string& where, AdCallback callback);
    static void ShowAOA(AdCallback callback);

    static void ShowBanner();
    static void HideBanner();
    static void DestroyBanner();
    static void LoadBanner();

    /// The consent step. Whatever its outcome, it calls back and the ad SDKs start.
    static void ShowCMP(Callback callback);
    static bool IsCanShowCMP();
    static void SetCanShowCMP(bool canShow);

    /// The region rule: true selects native ads, false keeps to the mediation SDK's formats.
    static bool IsNotVietnam();
    static bool IsNativeDisabled() { return false; }

    /// Counts one more attempt and gives the seconds before it: 2, 4, 8, 16, 32, 32...
    static float GetTimeDelayReloadAds(int& retryAttempt);

    // Analytics events that are only a name.
    static void Ad_Impression(TypeAds type);
    static void Ad_Load(TypeAds type, std::string_view where = {}, int level = NoLevel);
    static void Ad_LoadSuccess(TypeAds type);
    static void Ad_Show(TypeAds type, std::string_view where = {}, int level = NoLevel);
    static void LogEvent(std::string_view name, bool hasVersion);
    static std::string SanitizeEventName(std::string_view name);
    static std::string SanitizeParamName(std::string_view name) { return SanitizeEventName(name); }

    // The game behaves as its Android build wherever it runs.
    static bool IsAndroid() { return true; }
    static bool IsIOS() { return false; }
    static bool IsEditor() { return false; }
    static std::string GetNamePlasform() { return "ANDROID"; }

    static void ConfigForAPK_MKT();

    /// The hook for debug settings that follow the remote configuration; there are none.
    static void ConfigDebug() {}

    /// `size` is a scale factor. It counts only with a sprite and with both components above 0; else the scale is 1.
    static void ApplySize(engine::Transform& transform, const engine::SpriteRenderer* renderer, Vec2 size);

    /// For the caller to start on one of its own objects.
    static Routine StartAction(Callback action, float delay, bool unscaled = false);

    template <class... Parameters, class... Args>
    static void SafeInvoke(const std::function<void(Parameters...)>& action, Args&&... args) {
        Call(action, std::forward<Args>(args)...);
    }

    static void SetVibration(int milliseconds);
    static void CancelVibration();
};

}  // namespace game
