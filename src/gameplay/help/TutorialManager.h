#pragma once

#include <string>
#include <vector>

#include "core/events/GameEventBus.h"
#include "engine/scene/Template.h"

namespace engine {
class Camera;
class Canvas;
class UiElement;
}  // namespace engine

namespace game {

class GhostShadow;
class LevelSpawner;
class PuzzlePiece;
class TutorialFinger;

/// Teaches the first level's three gestures: drag the piece, type the code, press check. It blocks no touch, and steers
/// only by locking keys. On any other level it switches its object off for the rest of the run.
class TutorialManager : public engine::Component {
public:
    enum class TutorialStep { DragPiece, CodeButtons, Check, Done };

    void Describe(engine::Fields& fields) override;

    [[nodiscard]] TutorialStep step() const { return _step; }

    /// Where the first piece belongs in the variant of the level that is played; may be null.
    [[nodiscard]] engine::Transform* DragTargetWorldTransform() const;

protected:
    void OnEnabled() override;
    void OnUpdate() override;

private:
    void HandleLevelLoaded(const LevelRef& data);
    void HandleMagnetSnapped();
    void HandleCodeButtonPressed(CodeButton* button);
    void HandleCodeReset();
    void HandlePopupOpened();
    void HandlePopupClosed();
    void HandleResized();
    void OnCheckPressed() { FinishTutorial(); }

    /// Also listens to the check button for as long as the step is `Check`.
    void SetStep(TutorialStep step);

    Routine DelayedStart();
    Routine RestartCodeStep();
    Routine PointAgainAfterLayout();
    void GoToDragStep();
    void GoToCodeStep();
    void GoToCheckStep();
    void FinishTutorial();

    [[nodiscard]] bool IsNextKey(const CodeButton& key) const;
    void ApplyCodeButtonLocks() const;
    void ShowFingerOnCurrentCodeButton();
    void ShowDrag();
    void FadeOutGhost();

    void SpawnFinger(Vec2 canvasPos);
    void MoveFinger(const engine::UiElement& button);
    void HideFinger();
    [[nodiscard]] Vec2 WorldToCanvas(Vec3 world) const;
    [[nodiscard]] Vec2 ScreenToCanvas(Vec2 screen) const;

    engine::TemplateRef _fingerPrefab;
    Ref<LevelSpawner> _levelSpawner;
    Ref<engine::Canvas> _uiCanvas;
    Ref<engine::Camera> _worldCamera;  ///< The main camera when unset.
    Ref<engine::Transform> _dragTargetWorldTransform;
    Ref<engine::Transform> _dragTargetWorldTransform_New;
    float _dragCompleteRadiusWorld = 1.2F;  ///< Depth counts.
    float _dragAnimDuration = 1.2F;
    float _dragAnimLoopDelay = 1;
    Vec2 _fingerOffsetPiece{0, -60};
    Vec2 _fingerOffsetButton{0, -50};
    float _ghostVisibleAlpha = 0.5F;
    float _ghostFadeInDuration = 0.2F;
    float _ghostDragEndPause = 0.3F;
    float _ghostResetFadeDuration = 0.1F;

    TutorialStep _step = TutorialStep::Done;
    Ref<TutorialFinger> _finger;
    Ref<GhostShadow> _ghostShadow;
    Ref<PuzzlePiece> _trackedPiece;
    Vec3 _dragStartWorldPos{0};
    Vec3 _dragTargetWorldPos{0};
    std::vector<std::string> _targetCode;  ///< Its characters.
    std::size_t _codeIndex = 0;            ///< Of the next one to type.
    bool _isPopupOpen = false;
};

}  // namespace game
