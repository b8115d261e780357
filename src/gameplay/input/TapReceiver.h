#pragma once

#include <vector>

#include "core/Engine.h"

namespace engine {
class Collider;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// A tap target: the puzzle input hands it the touches that land on its collider and on no piece. The object must
/// carry the collider before the receiver is added.
class TapReceiver : public engine::Component {
public:
    /// Called as the finger comes down. It may replace itself.
    Callback OnTapped;

    /// The one drawn highest at that point; among equals, the one enabled first.
    static TapReceiver* GetTopAtPoint(Vec2 worldPos);

    void NotifyTap() const { Call(Callback(OnTapped)); }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct Registry {
        std::vector<Ref<TapReceiver>> _all;
    };

    Ref<engine::Collider> _collider;
    Ref<engine::SpriteRenderer> _sr;
};

}  // namespace game
