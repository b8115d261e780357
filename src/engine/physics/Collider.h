#pragma once

#include <optional>

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace engine {

class Sprite;

/// An area that moves, turns and scales with its object. Queries (see `Physics`) find it while it is active and
/// enabled; it pushes nothing.
class Collider : public Component {
public:
    void Describe(Fields& fields) override;

    Vec2 offset{0};          ///< Of its centre, in the object's own units.
    bool isTrigger = false;  ///< Queries find triggers too; see also `TriggerHandler`.

    /// Where it lies in the world now, enabled or not. Good until the next call.
    [[nodiscard]] const Shape& shape() const;
    [[nodiscard]] Rect bounds() const { return shape().bounds(); }

    /// False while it is switched off.
    [[nodiscard]] bool OverlapPoint(Vec2 world) const { return IsActiveAndEnabled() && shape().Contains(world); }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    /// The factor on what `Build` draws. The shape is built anew whenever this or the object's placement changes.
    [[nodiscard]] virtual Vec2 Stretch() const { return Vec2(1); }
    [[nodiscard]] virtual Shape Build(const Affine& toWorld) const = 0;
    void Invalidate() { _builtFor.reset(); }

    /// What a sprite renderer on the same object shows, if anything.
    [[nodiscard]] const Sprite* SpriteBeside() const;

private:
    mutable Shape _shape;
    mutable std::optional<Affine> _builtFor;
};

}  // namespace engine
