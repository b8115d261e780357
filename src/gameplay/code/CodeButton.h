#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/Engine.h"
#include "core/util/IPoolable.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiElement.h"

namespace engine {
class Camera;
class CanvasGroup;
class UiImage;
}  // namespace engine

namespace game {

/// One of the nine keys. Its pool sets it up afresh for every level.
class CodeButton : public engine::UiElement, public IPoolable {
public:
    using ClickCallback = std::function<void(CodeButton*)>;

    void Describe(engine::Fields& fields) override;

    /// Without a clip the key makes the default sound.
    void Setup(std::string character, engine::SpriteRef sprite, engine::AudioClipRef resolvedClip,
               ClickCallback clickCallback);
    void Setup(std::string character, engine::SpriteRef sprite, ClickCallback clickCallback);
    void Setup(std::string character, ClickCallback clickCallback);

    [[nodiscard]] const std::string& Character() const { return _character; }
    [[nodiscard]] engine::SpriteRef picture() const;

    /// Whether it types `character`, in either case.
    [[nodiscard]] bool Carries(std::string_view character) const;

    /// The key's own switch, which a new level turns on and the tutorial steers; fading leaves it alone.
    [[nodiscard]] bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable);

    /// From fading out until it has faded in again, the key takes no touches, whatever its own switch says.
    void FadeOut();
    void FadeIn();
    [[nodiscard]] bool IsFadedOut() const;

    void HandleClick();

    void OnSpawnFromPool() override;
    void OnReturnToPool() override;

    ClickCallback OnButtonClicked;

protected:
    void OnCreated() override;

private:
    [[nodiscard]] engine::CanvasGroup& canvasGroup() const;
    void ShowAtOnce();
    void SetTouchable(bool touchable);

    Ref<engine::UiImage> _backgroundImage;
    Ref<engine::Camera> _uiCamera;
    float _pressScale = 0.85F;
    float _pressDuration = 0.08F;  ///< Half of the punch.
    float _fadeDuration = 0.25F;

    std::string _character;
    engine::AudioClipRef _resolvedClip;
    bool _isInteractable = true;
};

}  // namespace game
