#pragma once

#include "core/Engine.h"

namespace game {

/// The root of the debug overlay, kept across scenes. It is switched on only while debug is enabled.
class KeepObjectDebug : public engine::Component {
public:
    /// Null until one has been created.
    static KeepObjectDebug* instance();

    void ConfigShowDebug();

protected:
    void OnCreated() override;
    void OnFirstFrame() override { ConfigShowDebug(); }
};

}  // namespace game
