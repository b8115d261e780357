/*
 * Gives the ad wrappers their way to the spinner, the touch overlay, the small ads and the remote
 * values. The canvas, the root object and the remote holder are looked up at each call, so no
 * pointer to them is kept here. It also settles stored callbacks and picks unit ids.
 */
#include "services/ads/AdSupport.h"

#include "core/config/RemoteConfig.h"
#include "engine/ui/UiImage.h"
#include "services/ads/ActionHelper.h"
#include "services/project/DataInfoSDK.h"
#include "services/project/KeepObject.h"
#include "shell/canvas/CanvasAllScene.h"

namespace game::ads {
namespace {

PanelLoading* Spinner() {
    const CanvasAllScene* canvas = CanvasAllScene::Instance();
    return canvas != nullptr ? canvas->panelLoading.get() : nullptr;
}

}  // namespace

// The pointer leads into the holder itself, so it must not be kept beyond the holder's life.
const ConfigData* RemoteIfAny() {
    const RemoteConfig* holder = RemoteConfig::Existing();
    return holder != nullptr ? &holder->allConfigData : nullptr;
}

void ShowSpinner() {
    if (PanelLoading* spinner = Spinner()) {
        spinner->Show();
    }
}

void HideSpinner() {
    if (PanelLoading* spinner = Spinner()) {
        spinner->Hide();
    }
}

void BlockTouches(bool blocked) {
    if (const CanvasAllScene* canvas = CanvasAllScene::Instance(); canvas != nullptr && canvas->imgFullOverlay) {
        canvas->imgFullOverlay->object().SetActive(blocked);
    }
}

void HideSmallAds() {
    // Needs no root object here, so the banner call is made even when the rectangles cannot be
    // reached.
    ActionHelper::HideBanner();
    if (KeepObject* root = KeepObject::Instance()) {
        root->HideAllBannerMrec();
    }
}

// The slot is emptied before the call. A callback that stores its successor would otherwise have
// it wiped, and a second answer would reach the same caller.
void AnswerOnce(AdCallback& pending, bool result) { Call(std::exchange(pending, nullptr), result); }

// The choice is made by `key.InUse()` alone; the mode and the other ids are only logged, and
// without a root object the mode is logged as `Release`.
std::string ChooseKey(std::string_view tag, const InfoKey& key) {
    const KeepObject* root = KeepObject::Instance();
    Log::Info("{}[InitKey] mode = {}", tag, engine::NameOf(root != nullptr ? root->mode : TypeMode::Release));
    Log::Info("{}[InitKey] keyAndroid     = {}", tag, key.keyAndroid);
    Log::Info("{}[InitKey] keyTestAndroid = {}", tag, key.keyTestAndroid);
    Log::Info("{}[InitKey] keyIOS         = {}", tag, key.keyIOS);
    Log::Info("{}[InitKey] keyTestIOS     = {}", tag, key.keyTestIOS);
    Log::Info("{}[InitKey] IsAndroid={} | IsIOS={}", tag, BoolText(ActionHelper::IsAndroid()),
              BoolText(ActionHelper::IsIOS()));
    const std::string& unit = key.InUse();
    Log::Info("{}[InitKey] → Using {} {} key: {}", tag, KeepObject::Project().isAdsTest ? "TEST" : "RELEASE",
              ActionHelper::IsAndroid() ? "Android" : "iOS", unit);
    Log::Info("{}[InitKey] Final _adUnitId = {}", tag, unit);
    return unit;
}

}  // namespace game::ads
