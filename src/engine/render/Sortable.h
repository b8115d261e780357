#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {

/// A component with a place in the order of drawing: by sorting layer, then order, then depth (far first), then
/// creation.
class Sortable : public Component {
public:
    void Describe(Fields& fields) override;

    /// From back to front: "Background", "Default" or "Foreground".
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    /// Rises towards the front; an unknown layer counts as "Default".
    [[nodiscard]] int LayerRank() const;
};

}  // namespace engine
