#pragma once

#include "core/Engine.h"

namespace game {

struct LV107Phase3Config;

/// The room behind the crates, which stays.
class LV107Phase3Controller : public engine::Component {
public:
    static void Init(const LV107Phase3Config& config, engine::Object& root);
    void Cleanup() {}
};

}  // namespace game
