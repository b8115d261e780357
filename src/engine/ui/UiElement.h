#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

/// What an object of the interface inherits from those above it.
struct UiState {
    Affine toScreen;           ///< As it is drawn, which for a pressed button is smaller than it stands.
    Color tint;                ///< Multiplies every graphic's colour.
    std::optional<Rect> clip;  ///< In screen pixels.
    int sortingOrder = 0;
    bool blocksRaycasts = true;
    bool covers = false;  ///< A touch on it reaches nothing of the game beneath.
};

/// A component that lives in a rectangle on a canvas. On an object without a `RectTransform` it adds one that fills
/// the parent.
class UiElement : public Component {
public:
    [[nodiscard]] RectTransform& rectTransform() const;

    /// While enabled: changes what its own object and all below it inherit.
    virtual void Affect(UiState& /*state*/) const {}

protected:
    /// An override calls this one.
    void OnCreated() override;

private:
    mutable Ref<RectTransform> _rectTransform;
};

}  // namespace engine
