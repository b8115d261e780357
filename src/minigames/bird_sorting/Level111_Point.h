#pragma once

#include "core/Engine.h"

namespace game {

class Level111_Bird;
class Level111_Branch;

/// A place on a branch for one bird, which perches there as the point's child.
class Level111_Point : public engine::Component {  // NOLINT(readability-identifier-naming)
public:
    Ref<Level111_Bird> bird;
    bool isFull = false;
    Ref<Level111_Branch> branch;

    void Describe(engine::Fields& fields) override;

    /// Full exactly when a bird stands below it.
    void Init(Level111_Branch& owner);

protected:
    void OnCreated() override;
};

}  // namespace game
