/*
 * Runs the root object that holds the project's settings and passes ad calls on to the native ads
 * and the banners. OnCreated prepares the settings, registers the object for its world and keeps
 * it across scenes. InitAds then gives the native ads their keys and starts the banners. Showing a
 * native ad takes the first loaded one, while banner shows are counted in listMrecShow, so that
 * one hide does not end another's show. Callers get their callback even when there is nothing to
 * show.
 */
#include "services/project/KeepObject.h"

#include "services/ads/AdsConfig.h"
#include "services/ads/BannerMrec.h"
#include "services/ads/NativeBanner.h"
#include "services/ads/NativeInterstitial.h"
#include "services/project/DataInfoSDK.h"
#include "services/project/KeepObjectDebug.h"

namespace game {
namespace {

constexpr int FrameRate = 120;

const auto registered = engine::ComponentType<KeepObject>("KeepObject");

// One set for each world. The debug unlock is held here and not in the component, so it doesn't
// depend on a particular root object.
struct Shared {
    Ref<KeepObject> instance;
    bool isDebugUnlocked = false;
    InformationProjectDataBase defaults;
};

}  // namespace

KeepObject* KeepObject::Instance() { return PerWorld<Shared>().instance.get(); }
bool& KeepObject::IsDebugUnlocked() { return PerWorld<Shared>().isDebugUnlocked; }

// The root's pointer needs no null check, because OnCreated fills it before registering the
// instance. Until then the defaults serve.
const InformationProjectDataBase& KeepObject::Project() {
    const KeepObject* root = Instance();
    return root != nullptr ? *root->informationProjectDataBase : PerWorld<Shared>().defaults;
}

void KeepObject::Describe(engine::Fields& fields) {
    fields("mode", mode);
    fields("informationProjectDataBase", informationProjectDataBase);
    fields("objDebug", objDebug);
    fields("btnHack", btnHack);
    fields("listNativeInter", listNativeInter);
    fields("bannerMrec", bannerMrec);
    fields("nativeBanner", nativeBanner);
}

void KeepObject::OnCreated() {
    engine::CurrentWorld().targetFrameRate = FrameRate;
    // Works on a copy, so that stamping the date leaves the loaded asset untouched. Without an
    // asset, it copies what Project() gives: the registered root's settings or the defaults.
    InformationProjectDataBase project = informationProjectDataBase ? *informationProjectDataBase : Project();
    project.UpdateDateBuildApp();
    informationProjectDataBase = std::make_shared<InformationProjectDataBase>(std::move(project));
    // When a root is already in place, this one destroys its object and stops before it can
    // replace the shared instance.
    if (isReady()) {
        object().Destroy();
        return;
    }
    PerWorld<Shared>().instance = this;
    object().KeepAcrossScenes();
    // Only a debug object without a parent needs keeping by itself.
    if (objDebug && objDebug->parent() == nullptr) {
        objDebug->KeepAcrossScenes();
    }
    if (IsDebugEnabled()) {
        ShowDebugObjects();
    }
}

bool KeepObject::IsDebugEnabled() const { return informationProjectDataBase->showDebugLog || IsDebugUnlocked(); }

// Does nothing when debugging is already on, whether by the project's flag or an earlier unlock.
// The overlay is told last, once the flag is set and the objects are shown.
void KeepObject::UnlockDebug() {
    if (IsDebugEnabled()) {
        return;
    }
    IsDebugUnlocked() = true;
    ShowDebugObjects();
    if (KeepObjectDebug* overlay = KeepObjectDebug::instance()) {
        overlay->ConfigShowDebug();
    }
}

void KeepObject::ShowDebugObjects() const {
    for (const Ref<engine::Object>& shown : {objDebug, btnHack}) {
        if (shown) {
            shown->SetActive(true);
        }
    }
}

void KeepObject::InitAds() {
    Log::Info("[Native] SDK Initializing...");
    const std::vector<InfoKey>& keys = DataInfoSDK::GetInfo().listKeyNativeAd;
    if (keys.size() < listNativeInter.size()) {
        Log::Error("[KeepObject] listKeyNativeAd has {} keys for {} native ads", keys.size(), listNativeInter.size());
    }
    // Keys and ads are paired by position, up to the shorter list. With two keys and three ads,
    // the error is logged, the first two are initialised and the third is left without a key.
    for (std::size_t i = 0; i < std::min(keys.size(), listNativeInter.size()); ++i) {
        listNativeInter[i]->Init(keys[i]);
    }
    if (nativeBanner) {
        nativeBanner->Init();
    }
    if (bannerMrec) {
        bannerMrec->Init();
    }
    isInitedComplete = true;
}

// The order of the list is the order of preference: a later ad is used only when none before it is
// loaded.
NativeInterstitial* KeepObject::FirstLoadedNative() {
    const auto found = std::ranges::find_if(listNativeInter, [](const auto& ad) { return ad->IsNativeFullLoaded(); });
    return found != listNativeInter.end() ? found->get() : nullptr;
}

// With no ad loaded, the callback gets true at once and the playing flag is never touched.
// Otherwise the flag is raised before the show and lowered before the caller's callback, which
// therefore already sees no ad playing.
void KeepObject::ShowNativeFull(AdCallback callback) {
    NativeInterstitial* ad = FirstLoadedNative();
    if (ad == nullptr) {
        Call(callback, true);
        return;
    }
    AdsConfig::Instance().SetAdPlaying(true, "unknown");
    ad->ShowNativeFull([callback = std::move(callback)](bool result) {
        AdsConfig::Instance().SetAdPlaying(false, "unknown");
        Call(callback, result);
    });
}

bool KeepObject::IsNativeFullLoaded() {
    const bool loaded = FirstLoadedNative() != nullptr;
    if (!loaded) {
        Log::Info("[KeepObject] IsNativeFullLoaded: false");
    }
    return loaded;
}

void KeepObject::LoadNativeFull() {
    for (const Ref<NativeInterstitial>& ad : listNativeInter) {
        ad->LoadNativeAd();
    }
}

void KeepObject::SetControlParram(bool v1, bool v2, bool v3, const std::string& ctaPos,
                                  const std::string& setCloseButtonSize) {
    for (const Ref<NativeInterstitial>& ad : listNativeInter) {
        ad->SetControlParram(v1, v2, v3, ctaPos, setCloseButtonSize);
    }
}

// Each successful show adds an entry for the same banner, so the list's length counts the shows
// still open. A banner that isn't loaded adds none and answers true at once.
void KeepObject::ShowBannerMrec(const AdCallback& callback, LocationMrec where) {
    const std::string location(engine::NameOf(where));
    Log::Info("Show banner mrec = {}", location);
    if (bannerMrec && bannerMrec->IsLoadBannerMrec()) {
        bannerMrec->ShowMrec(callback, location);
        listMrecShow.push_back(bannerMrec);
    } else {
        Call(callback, true);
    }
}

void KeepObject::HideAllBannerMrec(const AdCallback& callback) {
    // The list is emptied before the loop, so nothing called from HideMrec can disturb the
    // iteration.
    for (const Ref<BannerMrec>& shown : std::exchange(listMrecShow, {})) {
        shown->HideMrec();
    }
    if (bannerMrec) {
        bannerMrec->HideMrec();
    }
    Call(callback, true);
}

void KeepObject::HideBannerMrec(const AdCallback& callback) {
    // With two shows open, the first hide drops one entry, answers false and leaves the banner up;
    // the second answers true and hides it.
    if (listMrecShow.size() > 1) {
        listMrecShow.erase(listMrecShow.begin());
        Call(callback, false);
        return;
    }
    Call(callback, true);
    if (bannerMrec) {
        bannerMrec->HideMrec();
    }
    listMrecShow.clear();
}

}  // namespace game
