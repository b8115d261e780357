#pragma once

#include <string_view>
#include <vector>

#include "core/events/Singleton.h"
#include "core/state/GameState.h"
#include "shell/hud/BottomInGameLayout.h"
#include "shell/hud/HudEntrance.h"

namespace game {

/// The HUD. It switches its panels with the game's state, shows the level and the items, opens and closes popups, and
/// knows which bottom bar is live. A hidden panel stays switched on, at scale 0; a hidden popup is switched off.
class UIManager : public Singleton<UIManager> {
public:
    static constexpr std::string_view FullName = "PuzzleGame.Core.UIManager";

    /// The live bar of the registered HUD; null without either.
    static BottomInGameLayout* LiveBar();

    void Describe(engine::Fields& fields) override;

    /// The bar of this build. Asking for it switches it on, and the other one off.
    BottomInGameLayout& BottomInGameLayout_P();

    /// A curtain over the scene, for mini-games to draw.
    [[nodiscard]] engine::CanvasGroup* FadeInGameCG() const { return _fadeInGameCG.get(); }

    /// The marketing build's picture of that name, in either case; none when it has no such picture.
    [[nodiscard]] engine::SpriteRef GetZvCharacterSprite(std::string_view character) const;

    // A popup's first child is what pops.
    void ShowPopup(engine::Object* popup) const;
    static void HidePopup(engine::Object* popup);

    [[nodiscard]] bool IsIngamePanelActive() const { return _ingamePanel && _ingamePanel->activeSelf(); }

    void OnSettingsButtonPressed();
    void OnSettingsClosePressed();

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    enum class Pace { Animated, Instant };

    void HandleStateChanged(GameState state);
    void HandleLevelLoaded();
    void HandleCodeValidated(bool correct);
    void HandleSettingsOpened();
    void HandleSettingsClosed();
    void HandleGameResumed();

    void BeginLevel();
    void ShowPanel(engine::Object* panel, Pace pace) const;
    void HidePanel(engine::Object* panel, Pace pace) const;

    /// From a right code until the next level, the settings stay shut: their pause would outlive the level it paused.
    void SetSettingsReachable(bool reachable) const;

    void ResetCheckButton();
    Routine CorrectCheckButtonRoutine(Ref<engine::UiImage> image) const;

    void UpdateHintCountUI(int count);
    void UpdateSearchCountUI(int count);
    void ApplyHintIcon();
    void ApplySearchIcon();

    Ref<engine::Object> _loadingPanel;
    Ref<engine::Object> _ingamePanel;
    Ref<engine::Object> _winPanel;
    Ref<engine::Object> _settingsPopup;
    Ref<engine::Button> _settingsButton;
    Ref<engine::Object> _hintPopup;
    Ref<engine::UiText> _levelText;
    Ref<BottomInGameLayout> _bottomInGameLayout;
    Ref<BottomInGameLayout> _bottomInGameLayoutZv;
    std::vector<engine::SpriteRef> _characterZvSprites;
    Ref<engine::CanvasGroup> _fadeInGameCG;
    HudEntrance _entrance;

    float _checkBounceDuration = 0.2F;
    float _checkShrinkDuration = 0.35F;
    float _feedbackHoldDuration = 0.5F;
    float _panelDuration = 0.35F;

    bool _isResuming = false;  ///< The next switch to Playing only ends the pause of the settings.
    engine::RoutineHandle _entranceRoutine;
    engine::RoutineHandle _checkButtonRoutine;
};

}  // namespace game
