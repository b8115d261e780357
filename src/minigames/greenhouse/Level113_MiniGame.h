#pragma once

#include <vector>

#include "minigames/common/BaseMiniGame.h"

namespace engine {
class Collider;
}

namespace game {

/// A game made wholly of its template, whose parts call each other through editor events. Its colliders stay off
/// until the game has faded in.
class Level113_MiniGame : public BaseMiniGame {  // NOLINT(readability-identifier-naming)
public:
    Ref<engine::Object> charsOj;  ///< Shown once the first step is done.
    std::vector<Ref<engine::Collider>> colliders;

    void Describe(engine::Fields& fields) override;

    /// Switches the colliders; it does not note the state.
    void SetInteractive(bool isInteractive) override;
    void Step1Complete();

protected:
    void OnCreated() override;
};

}  // namespace game
