/*
 * Runs a pooled keypad button through its life. Setup gives it a character, picture, sound and
 * callback, and shows it; a click then plays its effects and calls back. Fading goes through the
 * canvas group, whose touch flags also record whether the button counts as faded out. Returning to
 * the pool stops the tweens and drops what Setup gave.
 */
#include "gameplay/code/CodeButton.h"

#include "core/audio/AudioManager.h"
#include "engine/base/Text.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"
#include "shell/hud/UIParticlePool.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<CodeButton>("CodeButton");

constexpr int PunchVibrato = 1;
constexpr float PunchElasticity = 0.5F;

}  // namespace

void CodeButton::Describe(engine::Fields& fields) {
    fields.Required("backgroundImage", _backgroundImage);
    fields("uiCamera", _uiCamera);
    fields("pressScale", _pressScale);
    fields("pressDuration", _pressDuration);
    fields("fadeDuration", _fadeDuration);
}

void CodeButton::OnCreated() {
    UiElement::OnCreated();
    object().GetOrAddComponent<engine::Button>().onClick.Subscribe(*this, &CodeButton::HandleClick);
}

engine::CanvasGroup& CodeButton::canvasGroup() const { return object().GetOrAddComponent<engine::CanvasGroup>(); }

void CodeButton::Setup(std::string character, engine::SpriteRef sprite, engine::AudioClipRef resolvedClip,
                       ClickCallback clickCallback) {
    _character = std::move(character);
    _resolvedClip = std::move(resolvedClip);
    OnButtonClicked = std::move(clickCallback);
    // Without a sprite the present picture stays.
    if (sprite) {
        _backgroundImage->sprite = std::move(sprite);
    }
    ShowAtOnce();
}

void CodeButton::Setup(std::string character, engine::SpriteRef sprite, ClickCallback clickCallback) {
    Setup(std::move(character), std::move(sprite), nullptr, std::move(clickCallback));
}

void CodeButton::Setup(std::string character, ClickCallback clickCallback) {
    Setup(std::move(character), nullptr, nullptr, std::move(clickCallback));
}

engine::SpriteRef CodeButton::picture() const { return _backgroundImage->sprite; }

bool CodeButton::Carries(std::string_view character) const {
    return engine::text::EqualsIgnoreCase(_character, character);
}

// Separate from SetTouchable: this governs clicks on the button, that one whether the group takes
// touches. FadeIn restores only the latter.
void CodeButton::SetInteractable(bool interactable) {
    _isInteractable = interactable;
    object().GetOrAddComponent<engine::Button>().interactable = interactable;
}

void CodeButton::SetTouchable(bool touchable) {
    canvasGroup().interactable = touchable;
    canvasGroup().blocksRaycasts = touchable;
}

void CodeButton::ShowAtOnce() {
    // A fade still running would go on writing over the alpha set here.
    tween::Kill(canvasGroup());
    canvasGroup().alpha = 1;
    SetTouchable(true);
    SetInteractable(true);
}

void CodeButton::FadeOut() {
    // Touches stop at once, not when the fade ends.
    SetTouchable(false);
    // Also ends a running fade-in, whose completion would make the button touchable again.
    tween::Kill(canvasGroup());
    tween::Fade(canvasGroup(), 0, _fadeDuration);
}

void CodeButton::FadeIn() {
    tween::Kill(canvasGroup());
    // Touches come back only once the button is fully visible.
    tween::Fade(canvasGroup(), 1, _fadeDuration).OnComplete(*this, [this] { SetTouchable(true); });
}

// True from the start of FadeOut until FadeIn completes, so not a test of the alpha.
bool CodeButton::IsFadedOut() const { return !canvasGroup().blocksRaycasts; }

void CodeButton::HandleClick() {
    if (!_isInteractable) {
        return;
    }
    tween::Kill(transform());
    // The punch is an offset from the resting scale: a press scale of 0.9 gives -0.1, a dip.
    tween::PunchScale(transform(), Vec3(_pressScale - 1), 2 * _pressDuration, PunchVibrato, PunchElasticity);
    // Particles and sound are optional; the callback runs without them.
    if (UIParticlePool* particles = UIParticlePool::Instance()) {
        particles->Play(&rectTransform(), _uiCamera.get());
    }
    if (AudioManager* audio = AudioManager::Registered()) {
        audio->PlayCodeButtonSound(_resolvedClip);
    }
    Call(OnButtonClicked, this);
}

void CodeButton::OnSpawnFromPool() {
    // Killing a punch midway can leave an odd scale, so it is reset before reuse.
    transform().SetLocalScale(1);
    ShowAtOnce();
}

void CodeButton::OnReturnToPool() {
    tween::Kill(transform());
    tween::Kill(*_backgroundImage);
    tween::Kill(canvasGroup());
    // Dropping the callback also releases whatever it captured, and keeps a pooled button from
    // calling its former user.
    OnButtonClicked = nullptr;
    _resolvedClip = nullptr;
    _backgroundImage->sprite = nullptr;
}

}  // namespace game
