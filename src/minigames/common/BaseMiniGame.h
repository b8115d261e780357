#pragma once

#include "core/Engine.h"

namespace game {

/// Base of the component at the root of a mini-game that is authored as one template.
class BaseMiniGame : public engine::Component {
public:
    bool isTest = false;  ///< The template is being tried on its own, and takes input from the start.
    bool interactive = false;

    void Describe(engine::Fields& fields) override { fields("isTest", isTest); }

    /// Called with true once the game has faded in.
    virtual void SetInteractive(bool isInteractive) { interactive = isInteractive; }
    virtual void Cleanup() { object().Destroy(); }

protected:
    [[nodiscard]] bool TakesInput() const { return interactive || isTest; }
};

}  // namespace game
