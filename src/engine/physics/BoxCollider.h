#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A rectangle. Unless told, it keeps the size of the sprite that was beside it when it was created, else 1 by 1.
class BoxCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    /// In the object's own units.
    [[nodiscard]] Vec2 size() const;
    void SetSize(Vec2 size) { _size = size; }

protected:
    void OnCreated() override { _size = size(); }
    [[nodiscard]] Vec2 Stretch() const override { return size(); }
    [[nodiscard]] Shape Build(const Affine& toWorld) const override;

private:
    std::optional<Vec2> _size;
};

}  // namespace engine
