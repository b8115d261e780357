/*
 * Runs the in-scene ads through one instance per world, placed in a scene or made on demand by
 * Instance. Initialize hands keys, consent and camera to the SDK, subscribes to its events and
 * starts it; after that, scene loads and levels with ads enabled trigger a new search for
 * placements. A tracked placement starts a timer when it registers, which ends in OnNoAd if no ad
 * arrives, while the SDK's ready events feed the revenue trackers. Apart from that, ApplyClickable
 * switches clicks on or off by level, and EnsureLevelFrame provides the frame that such levels
 * need.
 */
#include "services/placements/AdvertyManager.h"

#include <exception>
#include <ranges>

#include "core/config/ConfigData.h"
#include "core/config/RemoteConfig.h"
#include "core/levels/LevelManager.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Hierarchy.h"
#include "engine/scene/SceneLoader.h"
#include "platform/ads/InSceneAdsSdk.h"
#include "platform/ads/InScenePlacement.h"
#include "platform/ads/UiClickablePlacement.h"
#include "platform/ads/WorldClickablePlacement.h"
#include "platform/analytics/AnalyticsSdk.h"
#include "platform/analytics/Attribution.h"
#include "services/placements/AdvertySRController.h"
#include "services/project/DataInfoSDK.h"
#include "services/revenue/AdjustTracking.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<AdvertyManager>("AdvertyManager");

using platform::InScenePlacement;

// `quitting` is set by OnAppQuit and keeps Instance from creating a new holder for a late caller
// while the app closes.
struct Shared {
    Ref<AdvertyManager> instance;
    bool quitting = false;
};

// Empty text counts as blank, since all_of holds for an empty range. The unsigned parameter
// matters: std::isspace is undefined for negative values, which a plain char above 127 can have.
bool IsBlank(const std::string& text) {
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c) != 0; });
}

platform::InSceneAdsSdk& Sdk() { return platform::InSceneAdsSdk::Current(); }

}  // namespace

// The new component enters itself in `shared.instance` from OnCreated, so the result of
// AddComponent is not needed. Null when the app is quitting and no instance is left, so callers
// have to test it.
AdvertyManager* AdvertyManager::Instance() {
    Shared& shared = PerWorld<Shared>();
    if (!shared.instance && !shared.quitting) {
        engine::Object& holder = engine::CreateObject("[AdvertyManager]");
        holder.KeepAcrossScenes();
        holder.AddComponent<AdvertyManager>();
    }
    return shared.instance.get();
}

void AdvertyManager::Describe(engine::Fields& fields) {
    fields("_androidApiKey", _androidApiKey);
    fields("_iosApiKey", _iosApiKey);
    fields("_advertySRPrefab", _advertySRPrefab);
    fields("_advertySRParent", _advertySRParent);
    fields("_debugLog", _debugLog);
    fields("_noAdTimeout", _noAdTimeout);
}

template <class... Args>
void AdvertyManager::Debug(fmt::format_string<Args...> text, Args&&... args) const {
    if (_debugLog) {
        Log::Info("{} {}", LogTag, fmt::format(text, std::forward<Args>(args)...));
    }
}

void AdvertyManager::OnCreated() {
    Shared& shared = PerWorld<Shared>();
    // A second copy removes its whole object and returns before `_registered` is set. OnDestroyed
    // then skips its clean-up, as this copy has subscribed to nothing.
    if (shared.instance) {
        object().Destroy();
        return;
    }
    shared.instance = this;
    _registered = true;
    object().KeepAcrossScenes();
    // A real key is a setting; the scene's own is the house network's public name.
    if (const SdkKeys& keys = PerWorld<SdkKeys>(); !keys.inSceneKeyAndroid.empty()) {
        _androidApiKey = keys.inSceneKeyAndroid;
        _iosApiKey = keys.inSceneKeyIOS;
    }
    PerWorld<engine::SceneLoader>().OnSceneLoaded.Subscribe(*this, &AdvertyManager::HandleSceneLoaded);
    GameEventBus::OnLevelLoaded().Subscribe(*this, &AdvertyManager::HandleLevelLoaded);
}

void AdvertyManager::OnDestroyed() {
    if (!_registered) {
        return;
    }
    PerWorld<engine::SceneLoader>().OnSceneLoaded.Unsubscribe(*this);
    GameEventBus::OnLevelLoaded().Unsubscribe(*this);
    UnsubscribeSdk();
}

void AdvertyManager::OnAppQuit() { PerWorld<Shared>().quitting = true; }

bool AdvertyManager::IsInitialized() const { return Sdk().IsInitialized(); }

// Once the SDK is initialized a further call returns at once, so changed values of `consented` or
// `coppa` do not reach it this way.
void AdvertyManager::Initialize(bool consented, bool coppa) {
    if (IsInitialized()) {
        return;
    }
    if (!IsEnabled) {
        Log::Info("[Adverty] Bị tắt (IsEnabled = false), bỏ qua Init.");
        return;
    }
    if (IsBlank(_androidApiKey)) {
        Log::Error("[Adverty] Chưa điền API key cho platform hiện tại trên AdvertyManager (Inspector), bỏ qua Init.");
        return;
    }
    try {
        platform::InSceneAdsSdk& sdk = Sdk();
        sdk.SetApiKeys({.android = _androidApiKey, .ios = _iosApiKey, .other = ""});
        sdk.SetConsent(consented);
        sdk.SetCoppa(coppa);
        // Camera and handlers are in place before Start, so an event raised during the start is
        // not missed.
        RefreshCamera();
        SubscribeSdk();
        sdk.Start();
        const engine::Camera* camera = engine::Camera::Main();
        Log::Info("{} Init xong (consented={}, coppa={}, sandbox={}, impViz={}, apiKey={}, camera={}).", LogTag,
                  BoolText(consented), BoolText(coppa), BoolText(sdk.sandbox()), BoolText(sdk.impressionVisibility()),
                  sdk.HasApiKey() ? "ok" : "EMPTY!", camera != nullptr ? camera->object().name : "null");
        TrackPlacements();
    } catch (const std::exception& error) {
        // The handlers may already be attached when a step throws. They come off here, and a later
        // Initialize attaches them anew.
        UnsubscribeSdk();
        Log::Error("{} Init lỗi: {}", LogTag, error.what());
    }
}

// A null `cam` stands for the main camera. If there is none either, the SDK keeps the camera it
// had, and the next scene load tries again.
void AdvertyManager::RefreshCamera(engine::Camera* cam) {
    engine::Camera* camera = cam != nullptr ? cam : engine::Camera::Main();
    if (camera == nullptr) {
        Log::Warning("[Adverty] Không có Main Camera trong scene, ad chưa đo viewability được.");
        return;
    }
    Sdk().SetCamera(camera);
}

void AdvertyManager::SubscribeSdk() {
    // Removing the old handlers first keeps one per event; a second OnAdReady handler would book
    // the same revenue twice.
    UnsubscribeSdk();
    platform::InSceneAdsSdk& sdk = Sdk();
    sdk.OnAdReady.Subscribe(*this, [this](double price, int width, int height) {
        Debug("Ad ready {}x{}, price={}.", width, height, price);
        // Revenue is booked when an ad is ready, not when it is viewed. The size serves as the
        // unit name, so 300 by 250 becomes "300x250".
        TrackAdRevenue(price, fmt::format("{}x{}", width, height));
        OnAdReady.Raise(price, width, height);
    });
    sdk.OnAdViewed.Subscribe(*this, [this](int placementId) {
        Debug("Ad viewed placementId={}.", placementId);
        OnAdViewed.Raise(placementId);
    });
    sdk.OnBrowserOpened.Subscribe(*this, [this] {
        Debug("Browser opened (user click ad).");
        OnBrowserOpened.Raise();
    });
    sdk.OnBrowserClosed.Subscribe(*this, [this] {
        Debug("Browser closed.");
        OnBrowserClosed.Raise();
    });
    sdk.OnPreviewOpened.Subscribe(*this, [this](float x, float y, float width, float height) {
        Debug("Preview opened ({},{},{}x{}).", x, y, width, height);
    });
    sdk.OnPreviewClosed.Subscribe(*this, [this] { Debug("Preview closed."); });
}

void AdvertyManager::UnsubscribeSdk() {
    platform::InSceneAdsSdk& sdk = Sdk();
    sdk.OnAdReady.Unsubscribe(*this);
    sdk.OnAdViewed.Unsubscribe(*this);
    sdk.OnBrowserOpened.Unsubscribe(*this);
    sdk.OnBrowserClosed.Unsubscribe(*this);
    sdk.OnPreviewOpened.Unsubscribe(*this);
    sdk.OnPreviewClosed.Unsubscribe(*this);
}

// Destroyed placements are dropped first, then those not yet listed are subscribed. Without the
// search in the list, each scene or level load would add another set of handlers to placements
// that live on. ApplyClickable follows, so that newly found ones get the current click state as
// well.
void AdvertyManager::TrackPlacements() {
    std::erase_if(_trackedPlacements, [](const Ref<InScenePlacement>& placement) { return !placement; });
    for (InScenePlacement* placement : engine::FindComponents<InScenePlacement>(engine::Among::All)) {
        if (std::ranges::find(_trackedPlacements, Ref(placement)) == _trackedPlacements.end()) {
            Track(*placement);
        }
    }
    ApplyClickable();
}

void AdvertyManager::Track(InScenePlacement& placement) {
    _trackedPlacements.emplace_back(&placement);
    placement.OnRegistered.Subscribe(*this, [this](InScenePlacement& registeredOne) {
        Debug("Placement registered '{}' id={}.", registeredOne.object().name, registeredOne.id);
        // Registering again restarts the wait. An older routine left running would erase the new
        // one's entry, as both use the same key, and StopCheck could then no longer reach the new
        // one.
        StopCheck(registeredOne);
        _noAdChecks[&registeredOne] = StartRoutine(CheckForAd(Ref(&registeredOne)));
    });
    placement.OnRegisterFailed.Subscribe(*this, [this](InScenePlacement& failed) {
        Log::Warning("[Adverty] Placement FAILED to register '{}' (sai tỉ lệ/size, SDK chưa init?).",
                     failed.object().name);
        StopCheck(failed);
        OnPlacementFailed.Raise(failed);
    });
    placement.OnActivated.Subscribe(*this, [this](InScenePlacement& activated) {
        Debug("Placement activated (đã nhận ad) '{}' id={}.", activated.object().name, activated.id);
        // The ad has arrived, so the timer must not go on to raise OnNoAd.
        StopCheck(activated);
    });
    Debug("Track placement '{}' (active={}, id={}).", placement.object().name,
          BoolText(placement.object().activeInHierarchy()), placement.id);
}

Routine AdvertyManager::CheckForAd(Ref<InScenePlacement> placement) {
    // The raw pointer serves only as the map key and is not dereferenced, so the entry can be
    // erased even when the placement was destroyed during the wait. Whether it still exists is
    // asked of the Ref.
    const InScenePlacement* key = placement.get();
    co_await engine::RealSeconds(_noAdTimeout);
    _noAdChecks.erase(key);
    // A placement that is inactive at this moment is not reported, even though it has no ad.
    if (placement && !placement->IsActivated() && placement->object().activeInHierarchy()) {
        Log::Warning("{} Không có ad cho placement '{}' id={} sau {}s.", LogTag, placement->object().name,
                     placement->id, _noAdTimeout);
        OnNoAd.Raise(*placement);
    }
}

// Does nothing when no timer is running, so it may be called for a placement that failed before it
// ever registered.
void AdvertyManager::StopCheck(const InScenePlacement& placement) {
    if (const auto found = _noAdChecks.find(&placement); found != _noAdChecks.end()) {
        found->second.Stop();
        _noAdChecks.erase(found);
    }
}

// The setting is the last level without clicks, counted from 1. With 5, index 4 is level 5 and 5 <
// 5 refuses, while index 5 is level 6 and allows. Without a remote config the default of
// ConfigData applies, and without a level manager clicks need a setting of 0 or less.
bool AdvertyManager::IsClickAllowed() const {
    const int disabledUpTo = RemoteConfig::Existing() != nullptr ? RemoteConfig::Values().LevelDisableClickAdverty
                                                                 : ConfigData{}.LevelDisableClickAdverty;
    if (const LevelManager* levels = LevelManager::Registered()) {
        return disabledUpTo < levels->CurrentLevelIndex() + 1;
    }
    return disabledUpTo <= 0;
}

void AdvertyManager::ApplyClickable() {
    const bool allowed = IsClickAllowed();
    for (auto* clickable : engine::FindComponents<platform::WorldClickablePlacement>(engine::Among::All)) {
        for (const auto& component : clickable->object().components()) {
            // The colliders on the same object follow the component, so a placement that takes no
            // clicks does not catch rays either. Colliders on child objects are left alone.
            if (auto* collider = dynamic_cast<engine::Collider*>(component.get())) {
                collider->SetEnabled(allowed);
            }
        }
        clickable->SetEnabled(allowed);
    }
    for (auto* clickable : engine::FindComponents<platform::UiClickablePlacement>(engine::Among::All)) {
        clickable->SetEnabled(allowed);
    }
    const LevelManager* levels = LevelManager::Registered();
    Debug("Click Adverty {} (level {}).", allowed ? "BẬT" : "TẮT",
          levels != nullptr ? levels->CurrentLevelIndex() + 1 : 0);
}

// Applies the state at once and again a frame later, which also reaches placements that appear in
// between. Stopping the pending repeat first means that several calls within a frame lead to one
// repeat.
void AdvertyManager::ApplyClickableNextFrame() {
    ApplyClickable();
    _applyClickableCo.Stop();
    // `self` is a parameter and not a capture on purpose: parameters are moved into the
    // coroutine's frame, while captures would die with the temporary lambda at the end of this
    // statement.
    _applyClickableCo = StartRoutine([](Ref<AdvertyManager> self) -> Routine {
        co_await engine::NextFrame();
        if (self) {
            self->_applyClickableCo = {};
            self->ApplyClickable();
        }
    }(Ref(this)));
}

// Before the SDK is initialized the request is dropped and not remembered, so it has to be made
// again afterwards.
void AdvertyManager::EnableRefresh() {
    if (IsInitialized()) {
        Sdk().SetRefresh(true);
    }
}

void AdvertyManager::DisableRefresh() {
    if (IsInitialized()) {
        Sdk().SetRefresh(false);
    }
}

// The frames are refreshed even if the SDK was never started. The SDK's handlers come off before
// Terminate, so events raised while it shuts down no longer reach this class.
void AdvertyManager::Shutdown() {
    for (AdvertySRController* frame : engine::FindComponents<AdvertySRController>(engine::Among::All)) {
        frame->Refresh();
    }
    if (!IsInitialized()) {
        return;
    }
    try {
        UnsubscribeSdk();
        Sdk().Terminate();
        Log::Info("[Adverty] Đã Terminate.");
    } catch (const std::exception& error) {
        Log::Error("{} Terminate lỗi: {}", LogTag, error.what());
    }
}

void AdvertyManager::HandleSceneLoaded(const std::string& /*scene*/) {
    if (IsInitialized()) {
        // The main camera may have gone with the old scene, so the SDK is given the current one
        // before new placements are tracked.
        RefreshCamera();
        TrackPlacements();
    }
}

void AdvertyManager::HandleLevelLoaded(const LevelRef& data) {
    if (!data || !data->adverty.enabled) {
        return;
    }
    // The frame is set up even while the SDK is not running, so its placements are there to be
    // found when Initialize calls TrackPlacements later.
    EnsureLevelFrame();
    ApplyClickable();
    if (IsInitialized()) {
        TrackPlacements();
    } else {
        Debug("Level cần Adverty nhưng SDK chưa init (IsEnabled={}).", BoolText(IsEnabled));
    }
}

// Looks for a frame in order of cost: the one remembered, one below this object, one anywhere, and
// only then a new one from the prefab. The Ref turns empty when its frame is destroyed, so the
// search starts over for the next level that needs it.
void AdvertyManager::EnsureLevelFrame() {
    if (_advertySR) {
        return;
    }
    _advertySR = object().GetComponentInChildren<AdvertySRController>(engine::Among::All);
    if (!_advertySR) {
        _advertySR = engine::FindComponent<AdvertySRController>(engine::Among::All);
    }
    if (_advertySR) {
        return;
    }
    if (!_advertySRPrefab) {
        Log::Warning("[Adverty] Level cần Adverty nhưng chưa gán _advertySRPrefab.");
        return;
    }
    // Without a parent of its own the frame goes under this object, which is kept across scenes,
    // and so it serves later levels too.
    engine::Object& parent = _advertySRParent ? *_advertySRParent : object();
    engine::Object& frame = engine::Instantiate(*_advertySRPrefab, &parent);
    frame.name = _advertySRPrefab->root().name;
    _advertySR = frame.GetComponent<AdvertySRController>();
}

void AdvertyManager::TrackAdRevenue(double revenue, const std::string& adUnit) {
    // Written as a negation so that NaN is turned away along with zero and negative prices;
    // `revenue <= 0` would let NaN through.
    if (!(revenue > 0)) {
        return;
    }
    // An exception from one tracker skips those after it but goes no further, so the ready handler
    // still raises OnAdReady for its listeners.
    try {
        // The same price goes out under three event names, so a total has to be taken over one of
        // them, not over all three.
        for (const char* name : {"ad_impression", "ad_impression_mediation", "paid_ad_impression"}) {
            platform::AnalyticsSdk::Current().LogEvent(name, {{"ad_platform", std::string("Adverty")},
                                                              {"ad_source", std::string("Adverty")},
                                                              {"ad_unit_name", adUnit},
                                                              {"ad_format", std::string("InPlay")},
                                                              {"value", revenue},
                                                              {"currency", std::string("USD")}});
        }
        AdjustTracking::TrackingEvent(TypeAds::Impression, TypeTracking::Rev, revenue, "USD");
        // Attribution is optional: a world without it still gets the analytics and AdjustTracking
        // reports above.
        if (auto* attribution = engine::CurrentWorld().Find<platform::Attribution>()) {
            attribution->TrackAdRevenue({.source = "publisher_sdk",
                                         .revenue = revenue,
                                         .currency = "USD",
                                         .network = "Adverty",
                                         .unit = adUnit});
        }
        Log::Info("{} TrackAdRevenue unit={} = {}", LogTag, adUnit, revenue);
    } catch (const std::exception& error) {
        Log::Error("{} TrackAdRevenue lỗi: {}", LogTag, error.what());
    }
}

}  // namespace game
