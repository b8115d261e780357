/*
 * Runs a draggable test panel whose buttons reach their handlers by method name. ShowPanel()
 * activates the object and calls Init(), which adds the Ad Inspector button once and colours the
 * flag buttons. The toggles write the new value through VariableSystem and then call Init() again,
 * so the colours follow the stored flags and the panel holds no copy of its own. The ad handlers
 * pass straight on to the ad services or platform SDKs, some after logging the unit ids in use.
 */
#include "shell/dev/PanelHack.h"

#include "core/save/VariableSystem.h"
#include "engine/assets/Preferences.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "platform/ads/MediationSdk.h"
#include "platform/ads/MobileAdsSdk.h"
#include "services/ads/BannerMrec.h"
#include "services/ads/QP_Interface.h"
#include "services/ads/QP_Max.h"
#include "services/project/DataInfoSDK.h"
#include "services/project/KeepObject.h"
#include "services/project/KeepObjectDebug.h"

namespace game {
namespace {

using engine::Among;
using engine::Button;

// Shared by the registration and by the search in OpensMediationDebugger(), so the two cannot
// drift apart. The click event stored in the scene must carry the same text.
constexpr const char* MediationDebuggerMethod = "_OnClickShowMediationDebugger";
constexpr Color FlagOn{1, 0, 0, 1};
constexpr Color FlagOff{1, 1, 1, 1};

// The scene's click events find their handlers through these strings, so renaming one here without
// changing the scene leaves its button without a handler.
const auto registered = engine::ComponentType<PanelHack>("PanelHack")
                            .Method("Show", &PanelHack::Show)
                            .Method("Hide", &PanelHack::Hide)
                            .Method("_OnClickExit", &PanelHack::_OnClickExit)
                            .Method("_OnClickWin", &PanelHack::_OnClickWin)
                            .Method("_OnClickLose", &PanelHack::_OnClickLose)
                            .Method("_OnClickBackHome", &PanelHack::_OnClickBackHome)
                            .Method("_OnClickOnOffUI", &PanelHack::_OnClickOnOffUI)
                            .Method("_OnClickOnOffBG", &PanelHack::_OnClickOnOffBG)
                            .Method("_OnClickHint", &PanelHack::_OnClickHint)
                            .Method("_OnClickDebug", &PanelHack::_OnClickDebug)
                            .Method("_OnClickReload", &PanelHack::_OnClickReload)
                            .Method(MediationDebuggerMethod, &PanelHack::_OnClickShowMediationDebugger)
                            .Method("_OnClickShowAdInspector", &PanelHack::_OnClickShowAdInspector)
                            .Method("_OnClickShowInter", &PanelHack::_OnClickShowInter)
                            .Method("_OnClickShowInterNative", &PanelHack::_OnClickShowInterNative)
                            .Method("_OnClickShowNativeNative", &PanelHack::_OnClickShowNativeNative)
                            .Method("_OnClickShowReward", &PanelHack::_OnClickShowReward)
                            .Method("_OnClickShowBanner", &PanelHack::_OnClickShowBanner)
                            .Method("_OnClickShowAoa", &PanelHack::_OnClickShowAoa)
                            .Method("_OnClickShowMrec", &PanelHack::_OnClickShowMrec)
                            .Method("_OnClickHideMrec", &PanelHack::_OnClickHideMrec)
                            .Method("_OnClickClear", &PanelHack::_OnClickClear);

// A missing button, or one without a UiImage, is passed over: btnOnOffUI and btnOnOffBG are not
// required fields, so a scene may leave them out.
void ShowFlag(const Ref<Button>& button, bool isOn) {
    if (auto* image = button ? button->object().GetComponent<engine::UiImage>() : nullptr) {
        image->color = isOn ? FlagOn : FlagOff;
    }
}

// Recognises the button by what its click is authored to call, not by its object name or label, so
// either of those can change freely.
bool OpensMediationDebugger(const Button* button) {
    return std::ranges::count(button->onClick.calls(), MediationDebuggerMethod, &engine::AuthoredCall::method) > 0;
}

// Writes one line per native unit with its index and both platforms' keys, whichever platform is
// running; an empty list logs nothing.
void LogNativeUnits() {
    const std::vector<InfoKey>& keys = DataInfoSDK::GetInfo().listKeyNativeAd;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        Log::Info("[AdDebug] NativeInter Key[{}] Android={} | iOS={}", i, keys[i].keyAndroid, keys[i].keyIOS);
    }
}

}  // namespace

int PanelHack::LevelCurrent() { return VariableSystem::LevelCurrent(); }

void PanelHack::SetLevelCurrent(int level) { VariableSystem::SetLevelCurrent(level); }

void PanelHack::Describe(engine::Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("btnDebug", btnDebug);
    fields("btnOnOffUI", btnOnOffUI);
    fields("btnOnOffBG", btnOnOffBG);
    fields.Required("rectTransform", rectTransform);
    fields.Required("canvas", canvas);
}

// Init() runs on every opening, so flags that changed while the panel was closed show their
// present state.
void PanelHack::ShowPanel() {
    object().SetActive(true);
    Init();
}

void PanelHack::Init() {
    CreateAdInspectorButton();
    ShowFlag(btnDebug, VariableSystem::IsDebug());
    ShowFlag(btnOnOffUI, VariableSystem::OnOffUI());
    ShowFlag(btnOnOffBG, VariableSystem::OnOffBG());
}

void PanelHack::CreateAdInspectorButton() {
    // The flag is set before the search, so a panel without a matching button logs the warning
    // once and does not search again on later Init() calls. It also prevents a second clone each
    // time a toggle refreshes the panel.
    if (std::exchange(_adInspectorBtnCreated, true)) {
        return;
    }
    const std::vector<Button*> buttons = object().GetComponentsInChildren<Button>(Among::All);
    const auto found = std::ranges::find_if(buttons, &OpensMediationDebugger);
    if (found == buttons.end()) {
        Log::Warning("[AdMobMediation] Không tìm thấy nút Mediation Debugger để clone nút Ad Inspector.");
        return;
    }
    const engine::Object& original = (*found)->object();
    engine::Object& clone = engine::Instantiate(original, original.parent());
    clone.name = "BtnAdInspector";
    // Places the clone directly after its source among the siblings: a source at index 4 puts it
    // at 5.
    clone.SetSiblingIndex(original.siblingIndex() + 1);

    engine::EditorEvent<>& onClick = clone.GetComponent<Button>()->onClick;
    // The clone brings along the source's authored call. Without this reset, one click would open
    // the mediation debugger as well as the ad inspector.
    onClick = {};
    onClick.Subscribe(*this, &PanelHack::_OnClickShowAdInspector);
    // The label is optional; without one the button still works, with the source's look.
    if (auto* label = clone.GetComponentInChildren<engine::UiText>(Among::All)) {
        label->text = "Ad Inspector";
    }
}

void PanelHack::OnDrag(const engine::PointerEvent& eventData) {
    // The pointer moves in screen pixels but the anchored position is in canvas units, hence the
    // division: at a scale factor of 1.5, a 30 pixel drag moves the panel 20 units and it stays
    // under the finger.
    rectTransform->SetAnchoredPosition(rectTransform->anchoredPosition() + eventData.delta / canvas->scaleFactor());
}

// Deactivates the object without destroying it, so the cloned button and its flag are still there
// at the next opening.
void PanelHack::_OnClickExit() { object().SetActive(false); }

void PanelHack::_OnClickOnOffUI() {
    SoundClickButton();
    // Flipped before Init(), which reads the stored value back to choose the colour.
    VariableSystem::SetOnOffUI(!VariableSystem::OnOffUI());
    Init();
}

void PanelHack::_OnClickOnOffBG() {
    SoundClickButton();
    VariableSystem::SetOnOffBG(!VariableSystem::OnOffBG());
    Init();
}

void PanelHack::_OnClickHint() {
    SoundClickButton();
    VariableSystem::SetCountHintCurrent(VariableSystem::CountHintCurrent() + 1);
}

void PanelHack::_OnClickDebug() {
    SoundClickButton();
    VariableSystem::SetIsDebug(!VariableSystem::IsDebug());
    // The overlay may not exist. The flag is flipped all the same, and the button colour follows
    // it.
    if (const KeepObjectDebug* overlay = KeepObjectDebug::instance()) {
        // Takes the stored flag, not the overlay's own active state, so the two agree after the
        // click even if they differed before.
        overlay->object().SetActive(VariableSystem::IsDebug());
    }
    Init();
}

void PanelHack::_OnClickReload() {
    SoundClickButton();
    // Afresh, or the kept managers would stay and destroy the scene's new copies, which would then build no level.
    PerWorld<engine::SceneLoader>().ReloadAsync();
}

void PanelHack::_OnClickShowMediationDebugger() {
    SoundClickButton();
    platform::MediationSdk::Current().ShowMediationDebugger();
}

void PanelHack::_OnClickShowAdInspector() {
    SoundClickButton();
    // The callback receives an error only on failure, and an empty optional logs nothing. It
    // captures nothing, so it does not depend on the panel still being alive when it runs.
    platform::MobileAdsSdk::Current().OpenAdInspector([](const std::optional<platform::AdError>& error) {
        if (error) {
            Log::Warning("[AdMobMediation] Ad Inspector error: {}", error->message);
        }
    });
}

void PanelHack::_OnClickShowInter() {
    SoundClickButton();
    // Differs from the next two handlers in the TypeAdsInter value, which selects the interstitial
    // variant to request.
    QP_Max::Instance().ShowInterstitial({}, TypeAdsInter::Inter);
}

void PanelHack::_OnClickShowInterNative() {
    SoundClickButton();
    // The ids are logged before the request, so the log names the configured units even if no ad
    // appears.
    Log::Info("[AdDebug] InterAdUnitId = {}", QP_Max::Instance().GetInterAdUnitId());
    LogNativeUnits();
    QP_Max::Instance().ShowInterstitial({}, TypeAdsInter::Inter_Native);
}

void PanelHack::_OnClickShowNativeNative() {
    SoundClickButton();
    LogNativeUnits();
    QP_Max::Instance().ShowInterstitial({}, TypeAdsInter::Native_Native);
}

void PanelHack::_OnClickShowReward() {
    SoundClickButton();
    QP_Interface::Instance().ShowReward("", {});
}

void PanelHack::_OnClickShowBanner() {
    SoundClickButton();
    QP_Interface::Instance().ShowBanner();
}

void PanelHack::_OnClickShowAoa() {
    Log::Info("Show App Open Ad");
    SoundClickButton();
    QP_Interface::Instance().ShowAppOpenAd({});
}

void PanelHack::_OnClickShowMrec() {
    Log::Info("Show Mrec");
    SoundClickButton();
    // Without a KeepObject the click leaves just the log line and the sound.
    if (KeepObject* root = KeepObject::Instance()) {
        root->ShowBannerMrec({}, LocationMrec::None);
    }
}

void PanelHack::_OnClickHideMrec() {
    SoundClickButton();
    // Both the root and its banner can be absent, in which case there is nothing to take down.
    if (const KeepObject* root = KeepObject::Instance(); root != nullptr && root->bannerMrec) {
        root->bannerMrec->DestroyMrec();
    }
}

void PanelHack::_OnClickClear() {
    SoundClickButton();
    // Nothing that the way out saves may bring any of it back.
    engine::Prefs().Wipe();
    // Comes after the wipe, so the stored data is already gone when the shutdown starts.
    engine::CurrentWorld().RequestQuit();
}

}  // namespace game
