#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Engine.h"
#include "core/data/LevelDataSO.h"
#include "engine/scene/Template.h"

namespace engine {
class Camera;
}

namespace platform {
class InScenePlacement;
}

namespace game {

class AdvertySRController;

/// The game's one door to the SDK that draws ads inside a level's world. It starts the SDK with its key and the
/// player's consent, follows the SDK's placements in the loaded scenes, lets them take clicks only from a level number
/// on, warns of a placement that gets no ad, reports what each ad is worth, and makes sure that a level which asks
/// for an in-scene ad has a frame to show it in. It lives on an object of the main scene and stays across scenes.
class AdvertyManager : public engine::Component {
public:
    static constexpr std::string_view LogTag = "[Adverty]";

    /// The registered one; else, unless the app is quitting, a new one without keys on an object of its own.
    static AdvertyManager* Instance();

    /// What the ad is worth goes to analytics and attribution, not to the revenue thresholds.
    static void TrackAdRevenue(double revenue, const std::string& adUnit);

    void Describe(engine::Fields& fields) override;

    void Initialize(bool consented, bool coppa);
    [[nodiscard]] bool IsInitialized() const;
    void RefreshCamera(engine::Camera* cam = nullptr);
    void TrackPlacements();
    void ApplyClickable();
    void ApplyClickableNextFrame();
    [[nodiscard]] bool IsClickAllowed() const;
    void EnableRefresh();
    void DisableRefresh();
    void Shutdown();

    bool IsEnabled = true;  // NOLINT(readability-identifier-naming): nothing switches it off.

    engine::Event<double, int, int> OnAdReady;
    engine::Event<int> OnAdViewed;
    engine::Event<> OnBrowserOpened;
    engine::Event<> OnBrowserClosed;
    engine::Event<platform::InScenePlacement&> OnPlacementFailed;
    engine::Event<platform::InScenePlacement&> OnNoAd;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnAppQuit() override;

private:
    void HandleSceneLoaded(const std::string& scene);
    void HandleLevelLoaded(const LevelRef& data);
    void EnsureLevelFrame();
    void SubscribeSdk();
    void UnsubscribeSdk();
    void Track(platform::InScenePlacement& placement);
    Routine CheckForAd(Ref<platform::InScenePlacement> placement);
    void StopCheck(const platform::InScenePlacement& placement);
    template <class... Args>
    void Debug(fmt::format_string<Args...> text, Args&&... args) const;

    std::string _androidApiKey;
    std::string _iosApiKey;
    engine::TemplateRef _advertySRPrefab;
    Ref<engine::Object> _advertySRParent;
    bool _debugLog = true;
    float _noAdTimeout = 5;
    Ref<AdvertySRController> _advertySR;
    std::vector<Ref<platform::InScenePlacement>> _trackedPlacements;
    std::map<const platform::InScenePlacement*, engine::RoutineHandle> _noAdChecks;
    engine::RoutineHandle _applyClickableCo;
    bool _registered = false;
};

}  // namespace game
