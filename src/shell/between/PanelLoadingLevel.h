#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "core/events/Singleton.h"
#include "core/state/GameState.h"

namespace engine {
class Button;
class CanvasGroup;
class UiSkeleton;
}  // namespace engine

namespace game {

class FlowerProgressManager;
struct LevelDataSO;
class PanelRate;

/// The screen between a won level and the next: the player's reward. A win asks the level manager to advance, which
/// hands the load back through `ShowAndLoad`. The screen fades in over the finished level, grows the plant by a bud,
/// may ask for a rating, and waits for Next; then it asks for the win interstitial, covers the screen, lets the level
/// load and uncovers the new one. Winning the first level leads into the story instead.
class PanelLoadingLevel : public Singleton<PanelLoadingLevel> {
public:
    static constexpr std::string_view FullName = "PuzzleGame.Core.PanelLoadingLevel";

    /// The level manager sets it when the load that `onComplete` started has ended.
    bool isPassCondition = false;

    void Describe(engine::Fields& fields) override;

    /// Ignored during a transition, but for clearing `isPassCondition` when asked to wait for it.
    void ShowAndLoad(float overrideDuration, Callback onComplete, bool hasCondition);

    /// From within `ShowAndLoad` until the new level shows.
    [[nodiscard]] bool IsTransitioning() const { return _isTransitioning; }

    /// The level recorded at the win, or by the debug panel before a jump; only for the log.
    void SetPendingLevelID(int levelID) { _pendingLevelID = levelID; }

    // The container and skeleton of the other intro story, when the remote configuration asks for it. A transition
    // keeps the set it began with.
    [[nodiscard]] engine::Object* Contain() const;
    [[nodiscard]] engine::UiSkeleton* FlowerSkeleton() const;

    void HandleGameStateChanged(GameState state);
    void OnFlowerNextPressed();

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    /// The whole transition, from the fade-in to the new level.
    engine::Routine Routine(Callback onComplete, bool hasCondition);
    engine::Routine ShowRatePanelAfterDelay(float delay);
    engine::Routine ShowNextButtonRoutine(float delay);
    engine::Routine FadeRoutine(float from, float to, float duration);

    /// The scenery and the plant of the story in use. The plant is not below its scenery, so that it can go alone.
    void SwitchOnTheSetInUse();
    void OpenRatePanel();
    [[nodiscard]] int CurrentLevelIndex() const;
    /// Reads the pictures of the screen's scenery in the background while a level is played, so that they are in
    /// when the level is won. After the first level the story plays instead.
    void PrepareScenery(const std::shared_ptr<const LevelDataSO>& level);
    /// Behind the opaque cover: the scenery in place, once its pictures are in.
    engine::Routine PutSceneryInPlace();
    [[nodiscard]] bool UsesNewStory() const;

    Ref<engine::Object> contain;
    Ref<engine::UiSkeleton> flowerSkeleton;
    Ref<engine::Object> newContain;
    Ref<engine::UiSkeleton> newFlowerSkeleton;
    Ref<engine::Object> blackBG;
    Ref<engine::Object> stateOj;
    Ref<engine::CanvasGroup> _globalFadeCanvas;  ///< Not below this object, which is scaled to nothing.
    float _fadeInDuration = 0.35F;
    float _fadeOutDuration = 0.6F;
    Ref<FlowerProgressManager> _flowerProgress;
    Ref<engine::Button> _flowerNextButton;
    float _nextButtonShowDelay = 1;
    float _nextButtonDelay = 0;
    float _nextButtonFadeDuration = 0.5F;
    Ref<PanelRate> _panelRate;

    int _pendingLevelID = -1;
    engine::RoutineHandle _activeRoutine;
    bool _isTransitioning = false;
    bool _nextPressed = false;
    bool _rateDismissed = false;
    std::optional<bool> _newSetOfTransition;  ///< A fetch during a transition may change the variant.
};

}  // namespace game
