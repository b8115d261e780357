#pragma once

#include <optional>

#include "core/Engine.h"

namespace engine {
class Collider;
}

namespace game {

/// A thing in a story scene that answers one tap by leading into a level or into another scene. It looks under every
/// press itself, so whatever lies above its collider does not matter. Needs a collider on its own object.
class TapToTransition : public engine::Component {
public:
    enum class TransitionType { ToGameplay, ToStory };

    TapToTransition() = default;
    TapToTransition(TransitionType type, int targetIndex) : _transitionType(type), _targetIndex(targetIndex) {}

    void Describe(engine::Fields& fields) override;

    void Execute();

    /// Where this frame's press came down, on the screen; none without one.
    static std::optional<Vec2> TryGetInputPosition();

    /// Answers the next tap too.
    void ResetTap() { SetEnabled(true); }

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    TransitionType _transitionType = TransitionType::ToGameplay;
    int _targetIndex = 0;  ///< A level index to go to, or a scene number.
    bool _debugLog = true;
    Ref<engine::Collider> _col;
};

constexpr auto EnumNames(TapToTransition::TransitionType) {
    using enum TapToTransition::TransitionType;
    return engine::Names<TapToTransition::TransitionType>({{"ToGameplay", ToGameplay}, {"ToStory", ToStory}});
}

}  // namespace game
