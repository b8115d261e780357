/*
 * Runs a small state machine over _step, from dragging a piece through typing the code to pressing
 * check. Loading the level at index 0 starts it after a short delay, unless a story is being
 * played. Game events and the frame update move it on, and a code reset sends it back to the start
 * of the typing. Every step sets which keys and buttons can be pressed and points the one reusable
 * finger at the next target. A resize shows the current step again, since the finger's points are
 * worked out from screen positions.
 */
#include "gameplay/help/TutorialManager.h"

#include <algorithm>

#include "core/config/RemoteConfig.h"
#include "core/data/LevelDataSO.h"
#include "core/levels/LevelManager.h"
#include "engine/assets/Preferences.h"
#include "engine/base/Text.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/code/CodeButtonPool.h"
#include "gameplay/help/GhostShadow.h"
#include "gameplay/help/TutorialFinger.h"
#include "gameplay/pieces/PuzzlePiece.h"
#include "gameplay/spawning/LevelSpawner.h"
#include "minigames/story/StoryManager.h"
#include "shell/hud/UIManager.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<TutorialManager>("TutorialManager");

constexpr float StartDelay = 0.5F;

// Null while there is no live bar, so callers test the result before they use it.
engine::Button* CheckButton() {
    const BottomInGameLayout* bar = UIManager::LiveBar();
    return bar != nullptr ? bar->checkButton.get() : nullptr;
}

void SetCheckInteractable(bool interactable) {
    if (engine::Button* check = CheckButton()) {
        check->interactable = interactable;
    }
}

void SetKeysAndCheckInteractable(bool interactable) {
    for (const Ref<CodeButton>& key : CodeButtonPool::LiveButtons()) {
        key->SetInteractable(interactable);
    }
    SetCheckInteractable(interactable);
}

// With no live keys this is true, so a wait for it ends at once.
bool AllKeysAreBack() {
    return std::ranges::none_of(CodeButtonPool::LiveButtons(), [](const auto& key) { return key->IsFadedOut(); });
}

}  // namespace

void TutorialManager::Describe(engine::Fields& fields) {
    fields.Required("fingerPrefab", _fingerPrefab);
    // An unset prefab passes here, because the Required line above already covers it.
    fields.Check(!_fingerPrefab || _fingerPrefab->root().GetComponent<TutorialFinger>() != nullptr,
                 "the finger prefab has no TutorialFinger");
    fields.Required("uiCanvas", _uiCanvas);
    fields("levelSpawner", _levelSpawner);
    fields("worldCamera", _worldCamera);
    fields("dragTargetWorldTransform", _dragTargetWorldTransform);
    fields("dragTargetWorldTransform_New", _dragTargetWorldTransform_New);
    fields("dragCompleteRadiusWorld", _dragCompleteRadiusWorld);
    fields("dragAnimDuration", _dragAnimDuration);
    fields("dragAnimLoopDelay", _dragAnimLoopDelay);
    fields("fingerOffsetPiece", _fingerOffsetPiece);
    fields("fingerOffsetButton", _fingerOffsetButton);
    fields("ghostVisibleAlpha", _ghostVisibleAlpha);
    fields("ghostFadeInDuration", _ghostFadeInDuration);
    fields("ghostDragEndPause", _ghostDragEndPause);
    fields("ghostResetFadeDuration", _ghostResetFadeDuration);
}

engine::Transform* TutorialManager::DragTargetWorldTransform() const {
    return (RemoteConfig::Values().IsStoryNew ? _dragTargetWorldTransform_New : _dragTargetWorldTransform).get();
}

void TutorialManager::OnEnabled() {
    Listen(GameEventBus::OnLevelLoaded(), &TutorialManager::HandleLevelLoaded);
    Listen(GameEventBus::OnCodeButtonPressed(), &TutorialManager::HandleCodeButtonPressed);
    Listen(GameEventBus::OnCodeReset(), &TutorialManager::HandleCodeReset);
    Listen(GameEventBus::OnPopupOpened(), &TutorialManager::HandlePopupOpened);
    Listen(GameEventBus::OnPopupClosed(), &TutorialManager::HandlePopupClosed);
    Listen(PuzzlePiece::OnLevel1MagnetSnapped(), &TutorialManager::HandleMagnetSnapped);
    Listen(engine::CurrentWorld().OnResized, &TutorialManager::HandleResized);
}

// Everything left from the level before is cleared ahead of the early returns, so neither an old
// routine nor an old step can act on the new level.
void TutorialManager::HandleLevelLoaded(const LevelRef& data) {
    StopAllRoutines();
    if (_step != TutorialStep::Done) {
        SetCheckInteractable(true);  // Let go of the check that a step on the level before held.
    }
    SetStep(TutorialStep::Done);
    if (_finger) {
        // Taken out of _finger and destroyed without a fade. The next SpawnFinger then makes a new
        // one.
        std::exchange(_finger, nullptr)->object().Destroy();
    }
    // Tested before the level index, so a story leaves this object active and still listening for
    // the next level, where the branch below switches it off.
    if (const StoryManager* story = StoryManager::Registered(); story != nullptr && story->IsPlayingStory()) {
        Log::Info("[TutorialManager] Đang trong Story → bỏ qua HandleLevelLoaded");
        return;
    }
    if (const LevelManager* levels = LevelManager::Instance(); levels == nullptr || levels->CurrentLevelIndex() != 0) {
        object().SetActive(false);
        return;
    }
    // Split into characters, so that _codeIndex counts characters of the code.
    _targetCode = engine::text::Characters(data->GetStrippedCode());
    StartRoutine(DelayedStart());
}

void TutorialManager::SetStep(TutorialStep step) {
    _step = step;
    if (engine::Button* check = CheckButton()) {
        // Dropped before it is added, so entering Check again, as a resize does, still leaves one
        // subscription and one call per press.
        check->onClick.Unsubscribe(*this);
        if (step == TutorialStep::Check) {
            check->onClick.Subscribe(*this, &TutorialManager::OnCheckPressed);
        }
    }
}

Routine TutorialManager::DelayedStart() {
    co_await engine::NextFrame();
    co_await engine::Seconds(StartDelay);
    GoToDragStep();
}

void TutorialManager::GoToDragStep() {
    SetStep(TutorialStep::DragPiece);
    // The first piece in the list is the one that is taught. With no pieces at all the tutorial
    // goes straight to the code.
    _trackedPiece = PuzzlePiece::AllPieces().empty() ? nullptr : PuzzlePiece::AllPieces().front();
    if (!_trackedPiece) {
        Log::Warning("[Tutorial] Không có PuzzlePiece nào, bỏ qua drag step.");
        GoToCodeStep();
        return;
    }
    const engine::Transform* target = DragTargetWorldTransform();
    _dragStartWorldPos = _trackedPiece->transform().position();
    // Without a target the piece's own start stands in. The distance in OnUpdate is then 0, within
    // the default radius of 1.2, and the step ends as soon as it is measured.
    _dragTargetWorldPos = target != nullptr ? target->position() : _dragStartWorldPos;
    // Keys and check stay locked until the piece has been dragged, so the code cannot be typed
    // ahead of its step.
    SetKeysAndCheckInteractable(false);
    _ghostShadow = _levelSpawner ? _levelSpawner->TutorialGhost : nullptr;
    ShowDrag();
}

void TutorialManager::ShowDrag() {
    if (_ghostShadow) {
        // The ghost keeps its own depth and takes only x and y from the piece and its target.
        const float depth = _ghostShadow->transform().position().z;
        _ghostShadow->PlayDragToTargetAnimation(
            Vec3(Vec2(_dragStartWorldPos), depth), Vec3(Vec2(_dragTargetWorldPos), depth), _dragAnimDuration,
            _ghostFadeInDuration, _ghostVisibleAlpha, _ghostDragEndPause, _ghostResetFadeDuration, _dragAnimLoopDelay);
    }
    const Vec2 start = WorldToCanvas(_dragStartWorldPos) + _fingerOffsetPiece;
    const Vec2 end = WorldToCanvas(_dragTargetWorldPos) + _fingerOffsetPiece;
    // The finger is created or placed here first, as the next line uses _finger without a test.
    SpawnFinger(start);
    _finger->PlayDragToTargetAnimation(start, end, _dragAnimDuration, _dragAnimLoopDelay);
}

// Coming near enough ends the step even without a snap. Because depth is part of the distance, a
// piece 1 unit off in x and 1 in z is about 1.41 away and does not yet count with the default
// radius of 1.2.
void TutorialManager::OnUpdate() {
    if (_step == TutorialStep::DragPiece && _trackedPiece &&
        glm::distance(_trackedPiece->transform().position(), _dragTargetWorldPos) <= _dragCompleteRadiusWorld) {
        GoToCodeStep();
    }
}

void TutorialManager::HandleMagnetSnapped() {
    // The snap and the distance test can both report the same drag. Whichever comes first changes
    // the step, and the other then does nothing.
    if (_step == TutorialStep::DragPiece) {
        GoToCodeStep();
    }
}

// Also the way back after a code reset, so the index starts again at 0. Only check is locked here,
// as the keys get their locks once the next one is found.
void TutorialManager::GoToCodeStep() {
    FadeOutGhost();
    SetStep(TutorialStep::CodeButtons);
    _codeIndex = 0;
    SetCheckInteractable(false);
    ShowFingerOnCurrentCodeButton();
}

// Stops at the first character from _codeIndex on that has an unused key, and skips those that
// have none. For A, B, C without a key for B, pressing A moves the index to 1, B is logged and
// skipped, and the finger goes to C at index 2. When the characters run out, or there is no key
// pool, the check step follows.
void TutorialManager::ShowFingerOnCurrentCodeButton() {
    const CodeButtonPool* pool = CodeButtonPool::Live();
    for (; _codeIndex < _targetCode.size(); ++_codeIndex) {
        const std::string& character = _targetCode[_codeIndex];
        if (const CodeButton* key = pool != nullptr ? pool->FindUnusedButton(character) : nullptr) {
            ApplyCodeButtonLocks();
            MoveFinger(*key);
            return;
        }
        Log::Warning("[Tutorial] Không tìm thấy button '{}', skip.", character);
    }
    GoToCheckStep();
}

bool TutorialManager::IsNextKey(const CodeButton& key) const {
    return _codeIndex < _targetCode.size() && key.Carries(_targetCode[_codeIndex]);
}

// Keys are matched by character, so two keys that carry the next character are both left open,
// though the finger points at one.
void TutorialManager::ApplyCodeButtonLocks() const {
    for (const Ref<CodeButton>& key : CodeButtonPool::LiveButtons()) {
        key->SetInteractable(IsNextKey(*key));
    }
}

void TutorialManager::HandleCodeButtonPressed(CodeButton* button) {
    // The index moves only on a press of the expected character during this step, so other presses
    // leave the finger where it is.
    if (_step == TutorialStep::CodeButtons && button != nullptr && IsNextKey(*button)) {
        ++_codeIndex;
        ShowFingerOnCurrentCodeButton();
    }
}

void TutorialManager::HandleCodeReset() {
    // A reset during the check step counts too, since the typed code is gone and has to be entered
    // again.
    if (_step == TutorialStep::CodeButtons || _step == TutorialStep::Check) {
        StartRoutine(RestartCodeStep());
    }
}

// The finger points only at a key that is back, so the step starts again once all have faded in.
Routine TutorialManager::RestartCodeStep() {
    // Locked for the length of the wait, so that no key is pressed before the index is back at 0.
    SetKeysAndCheckInteractable(false);
    co_await engine::Until([] { return AllKeysAreBack(); });
    GoToCodeStep();
}

void TutorialManager::GoToCheckStep() {
    SetStep(TutorialStep::Check);
    // Lifts the locks that the code step put on the other keys.
    SetKeysAndCheckInteractable(true);
    if (const engine::Button* check = CheckButton()) {
        MoveFinger(*check);
    } else {
        // With no check button to point at there is nothing to wait for, so the tutorial ends
        // here.
        FinishTutorial();
    }
}

void TutorialManager::FinishTutorial() {
    // Going to Done first also drops the check button's subscription, so a later press does not
    // finish the tutorial twice.
    SetStep(TutorialStep::Done);
    FadeOutGhost();
    HideFinger();
    SetKeysAndCheckInteractable(true);
    engine::Prefs().SetInt("TutorialDone", 1);
    engine::Prefs().Save();
    Log::Info("[Tutorial] Hoàn thành.");
}

void TutorialManager::FadeOutGhost() {
    if (_ghostShadow) {
        // The member is emptied before the ghost fades, so a second call finds nothing to do.
        std::exchange(_ghostShadow, nullptr)->FadeOutAndDestroy();
    }
}

void TutorialManager::HandlePopupOpened() {
    // Remembered as well as applied, because a finger that is spawned while the popup is open must
    // start hidden.
    _isPopupOpen = true;
    if (_finger) {
        _finger->object().SetActive(false);
    }
}

void TutorialManager::HandlePopupClosed() {
    _isPopupOpen = false;
    if (_finger && _step != TutorialStep::Done) {
        _finger->object().SetActive(true);
    }
}

void TutorialManager::HandleResized() { StartRoutine(PointAgainAfterLayout()); }

// Waits until the end of the following frame, so that the new layout is in place before positions
// are read from it. The code step keeps its _codeIndex, so characters already typed are not asked
// for again.
Routine TutorialManager::PointAgainAfterLayout() {
    co_await engine::NextFrame();
    co_await engine::EndOfFrame();
    switch (_step) {
        case TutorialStep::DragPiece: ShowDrag(); break;
        case TutorialStep::CodeButtons: ShowFingerOnCurrentCodeButton(); break;
        case TutorialStep::Check: GoToCheckStep(); break;
        case TutorialStep::Done: break;
    }
}

// Reuses the finger if there is one. Position comes before any gesture, because the tap loop takes
// the current position as its base.
void TutorialManager::SpawnFinger(Vec2 canvasPos) {
    if (!_finger) {
        engine::Object& copy = engine::Instantiate(*_fingerPrefab, &_uiCanvas->object());
        copy.name = "TutorialFinger";
        _finger = copy.GetComponent<TutorialFinger>();
    }
    _finger->rectTransform().SetAnchoredPosition(canvasPos);
    _finger->object().SetActive(!_isPopupOpen);
    _finger->FadeIn();
}

void TutorialManager::MoveFinger(const engine::UiElement& button) {
    // Runs at once or after a fade, and by then either object may be gone, hence the test of both.
    // The button's position is read only at that moment, so the finger lands where the button is
    // then.
    const auto tapThere = [self = Ref(this), button = Ref(button)] {
        if (self && button) {
            const Vec2 centre = button->rectTransform().ScreenBounds().center();
            self->SpawnFinger(self->ScreenToCanvas(centre) + self->_fingerOffsetButton);
            self->_finger->PlayTapAnimation();
        }
    };
    // A finger already on show fades out at the old place before it appears at the new one. Its
    // loop is stopped first, so it does not go on tapping meanwhile.
    if (_finger) {
        _finger->StopLoopAnimation();
        _finger->FadeOut(tapThere);
    } else {
        tapThere();
    }
}

void TutorialManager::HideFinger() {
    // The callback holds its own reference, since _finger is already empty while the old finger
    // fades.
    if (const Ref<TutorialFinger> finger = std::exchange(_finger, nullptr)) {
        finger->FadeOut([finger] { finger->object().Destroy(); });
    }
}

Vec2 TutorialManager::WorldToCanvas(Vec3 world) const {
    const engine::Camera* camera = _worldCamera ? _worldCamera.get() : engine::Camera::Main();
    // Without any camera the result is the canvas origin, and the finger offset is then added to
    // that.
    return camera != nullptr ? ScreenToCanvas(camera->WorldToScreenPoint(Vec2(world))) : Vec2(0);
}

Vec2 TutorialManager::ScreenToCanvas(Vec2 screen) const { return _uiCanvas->rectTransform().ScreenToLocal(screen); }

}  // namespace game
