#pragma once

#include "engine/scene/Component.h"

namespace platform {

/// The same for a placement drawn in a canvas: its button calls `Click`, which counts only while this is enabled.
class UiClickablePlacement : public engine::Component {
public:
    void Click();
};

}  // namespace platform
