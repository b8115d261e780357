#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace platform {

/// A sprite in a level's world that the in-scene ad SDK fills with an ad. The SDK finds it once started, registers it,
/// and activates it when an ad has come; a sprite renderer on the same object shows the ad.
class InScenePlacement : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    int id = 0;

    [[nodiscard]] bool IsRegistered() const { return _registered; }
    [[nodiscard]] bool HasFailed() const { return _failed; }
    [[nodiscard]] bool IsActivated() const { return _activated; }

    engine::Event<InScenePlacement&> OnRegistered;
    engine::Event<InScenePlacement&> OnRegisterFailed;
    engine::Event<InScenePlacement&> OnActivated;

    /// Hands a click on `object` to the SDK, which opens the page of its ad; nothing when it carries no placement.
    static void ClickOn(const engine::Object& object);

    // What the SDK calls, each once.
    void MarkRegistered();
    void MarkFailed();
    void MarkActivated();

private:
    bool _registered = false;
    bool _failed = false;
    bool _activated = false;
};

}  // namespace platform
