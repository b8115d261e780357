/*
 * Matches layer names against a list, or against nothing at all once the mask stands for
 * everything.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"

namespace engine {

/// A choice of object layers, by name. It starts empty.
class LayerMask {
public:
    LayerMask() = default;
    LayerMask(std::initializer_list<std::string> layers) : _layers(layers) {}

    static LayerMask Everything() {
        LayerMask mask;
        mask._everything = true;
        return mask;
    }

    [[nodiscard]] bool Contains(std::string_view layer) const {
        return _everything || std::find(_layers.begin(), _layers.end(), layer) != _layers.end();
    }

    friend void ReadPlain(const JsonNode& node, LayerMask& mask) {
        // The flag outranks the list, so a mask that defaulted to Everything has to drop it before
        // the names it reads can narrow anything.
        mask._everything = false;
        Read(node, mask._layers);
    }

private:
    std::vector<std::string> _layers;
    bool _everything = false;
};

}  // namespace engine
