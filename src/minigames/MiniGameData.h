// PROVISIONAL
#pragma once

#include "engine/assets/Fields.h"

namespace game {

struct MiniGameData {
    bool enabled = false;

    void Describe(engine::Fields& fields) { fields("enabled", enabled); }
};

}  // namespace game
