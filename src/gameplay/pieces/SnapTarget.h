#pragma once

#include <string>

#include "core/Engine.h"

namespace game {

/// An author's note in a scene on where a piece belongs. Play does not read it.
class SnapTarget : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    Color _gizmoColor{0, 1, 0.5F, 0.35F};
    float _radius = 60;
    std::string _label = "Snap Zone";
};

}  // namespace game
