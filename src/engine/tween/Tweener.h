#pragma once

#include <memory>
#include <vector>

#include "engine/scene/System.h"
#include "engine/tween/Motion.h"

namespace engine::tween {

/// A world's running tweens, advanced in the order in which they were started.
class Tweener : public System {
public:
    Motion& Add(std::unique_ptr<Motion> motion) { return *_motions.emplace_back(std::move(motion)); }

    /// Hands a motion over to a sequence; null when it is not one of those running by themselves.
    std::unique_ptr<Motion> Take(const Motion* motion);

    void Kill(Lifetime target);
    [[nodiscard]] bool IsTweening(Lifetime target) const;

    void Run(Phase phase) override;

private:
    std::vector<std::unique_ptr<Motion>> _motions;  ///< With gaps where one was taken.
};

}  // namespace engine::tween
