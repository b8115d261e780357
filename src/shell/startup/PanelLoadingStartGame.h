#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Engine.h"
#include "engine/tween/Keys.h"

namespace engine {
class SceneLoad;
class UiImage;
class UiText;
}  // namespace engine

namespace game {

struct LevelDatabaseSO;

/// The title screen, which covers the app from its first frame until a story or the first level shows. Its bar is a
/// timeline, not a measure of the load: it paces the consent step, the launch's one ad slot and the switch to the main
/// scene. Every wait and limit counts game time, but for the release of a bar held for 15 s, which counts real time.
class PanelLoadingStartGame : public engine::Component {
public:
    /// The remote configuration lists the slots by these numbers.
    enum class SlotType { None = 0, Native = 1, Inter = 2, Aoa = 3 };

    static constexpr float MaxProgressBeforeATT = 0.85F;
    static constexpr std::string_view PrefKeySlot = "StartGameAdsSlotIndex";
    static constexpr float NativeBarStart = 0.5F;
    static constexpr float NativeBarSpan = 0.3F;

    void Describe(engine::Fields& fields) override;

    /// Goes on from where the bar stands; neither the consent step nor the ad slot repeats.
    void StartLoadingProgress();
    void StopLoadingProgress();

    /// Puts `message` in place of the loading text: the start-up cannot go on.
    void ShowFailure(std::string message);

    /// Appends the slots of a list such as "1, 2, 3", leaving out what names none.
    static void ParseAdSequenceInto(std::string_view raw, std::vector<SlotType>& target);

    /// Tells `result` whether the device's ping address answered within 2 s.
    static Routine IE_QuickPing(std::function<void(bool)> result);

    /// Pings every 2 s until one is answered.
    static Routine IE_PollUntilInternet(Callback onRestored);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnAppPause(bool paused) override;

private:
    // Before the bar.
    Routine IE_LoadingText();
    Routine IE_Bootstrap();
    static Routine IE_EnsureInternetAndInitIAP();
    Routine IE_PreloadCurrentLevel();
    Routine IE_RequestATTThenLoad();

    // The bar.
    Routine IE_Loading();
    void CountFrozenTime(double& frozenTime);
    bool RunBar();  ///< One frame of it; true when the main scene may come.
    void AdvanceBar();
    [[nodiscard]] float BarTarget(float paced) const;
    [[nodiscard]] bool IsSceneLoaded() const;
    bool TriggerConsentIfDue();
    void TriggerAdSlotIfDue();
    Callback Resumer(std::string_view logLine);

    // After the bar.
    Routine HandOver();
    void OnMainSceneReady() { _mainSceneReady = true; }
    void LoadScene();

    // The ad slot, in PanelLoadingStartGameAds.cpp.
    void PrecalculateAdCycle();
    Routine IE_ShowAdsCycle(Callback callback);
    Routine IE_ShowNativeSequence();
    static Routine IE_ShowInter();
    static Routine IE_ShowAoa();
    [[nodiscard]] float NativeCheckpoint(int nativeIndex) const;
    void OnNativeFailed() { _nativeLoadFailed = true; }
    static bool IsInterReady();

    engine::AssetRef<LevelDatabaseSO> levelDatabaseSO;
    Ref<engine::UiText> txtLoading;
    Ref<engine::UiText> txtFailure;
    Ref<engine::UiImage> imgBar;
    engine::Keys<float> curve;  ///< From the share of `timeLoading` that has passed to the bar's target.

    // Bar times, in seconds.
    float timeLoading = 0;
    float timeShowAoa = 0;
    float timeShowCMP = 4;
    float _countTime = 0;

    bool isEditor = false;  ///< Shortens the bar, in an editor only.
    float timeWaitRemoteTarget = 3;

    std::shared_ptr<engine::SceneLoad> _asyncOperation;
    engine::RoutineHandle _ieLoading;
    engine::RoutineHandle _ieLoadingText;
    bool isContinueLoading = true;  ///< Cleared by whoever holds the bar, set by whoever lets it go.
    bool _attRequestDone = false;
    bool _isShowCMP = false;
    bool _isShowAOA = false;
    bool _mainSceneReady = false;

    std::vector<SlotType> _adCycle;
    SlotType _upcomingAdSlot = SlotType::None;
    int _nativeCount = 0;
    bool _nativeSlotActive = false;
    float _currentNativeCap = 1;
    bool _nativeLoadFailed = false;
};

constexpr auto EnumNames(PanelLoadingStartGame::SlotType /*member*/) {
    using enum PanelLoadingStartGame::SlotType;
    return engine::Names<PanelLoadingStartGame::SlotType>(
        {{"None", None}, {"Native", Native}, {"Inter", Inter}, {"Aoa", Aoa}});
}

}  // namespace game
