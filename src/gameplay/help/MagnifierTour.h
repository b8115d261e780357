#pragma once

#include <vector>

#include "core/Engine.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class CodeButton;

/// The search's large magnifier: it fades in over one key and hops along others, each swelling beneath it. Without a
/// magnifier object every routine ends at once. It is a part of `SearchFeature`, whose routines run it.
class MagnifierTour {
public:
    using Keys = std::vector<Ref<CodeButton>>;

    void Describe(engine::Fields& fields);

    /// Visits the keys in order and stays on the last.
    Routine Visit(Keys waypoints) const;
    Routine FadeOut() const;
    void Hide() const;

private:
    [[nodiscard]] engine::CanvasGroup& group() const;
    [[nodiscard]] Vec2 GetButtonWorldPos(const CodeButton& button) const;
    Routine FadeInMagnifierWithFirstButton(Ref<CodeButton> firstBtn) const;
    Routine MoveMagnifierWithScale(Ref<CodeButton> prevBtn, Ref<CodeButton> destBtn, float duration) const;

    Ref<engine::Object> _magnifierBig;
    float _moveToDecoyDuration = 0.18F;
    float _decoyPauseDuration = 0.06F;
    float _moveToTargetDuration = 0.28F;
    float _magnifierAppearDelay = 0.1F;
    float _magnifierFadeDuration = 0.2F;
    float _magnifierFadeOutDuration = 0.25F;
    float _scaleSpeed = 10;  ///< Per second.
    float _buttonProximityMaxScale = 1.4F;

    // In screen pixels, which are a canvas's world units.
    Vec2 _magnifierOffset{0};
    float _enterDistance = 30;  ///< Within it, the key ahead swells.
    float _exitDistance = 50;   ///< Beyond it, the key behind shrinks back.
};

}  // namespace game
