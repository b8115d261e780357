#pragma once

#include "core/Engine.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace game {

/// Brings one sprite forward in the drawing order, by a step or in front of all that such components have brought
/// forward since the last of them started.
class SpriteRendererUtil : public engine::Component {
public:
    Ref<engine::SpriteRenderer> spriteRenderer;  ///< Its own object's when left out.

    void Describe(engine::Fields& fields) override;

    /// One step forward; the shared order moves on with it.
    void IncreaseOrder();

    /// In front of every sprite that was put on top before.
    void OnTopOrder();

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    /// The order that the last sprite put on top was given; shared by all of these components.
    struct AllOrder {
        int value = 0;
    };
};

}  // namespace game
