#pragma once

#include <vector>

#include "core/Engine.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiElement.h"

namespace engine {
class Camera;
class ParticleEmitter;
}  // namespace engine

namespace game {

/// Plays a burst over an element of the HUD. It takes turns with a few copies of one effect, so a press makes nothing.
class UIParticlePool : public engine::UiElement {
public:
    /// Null while no scene holds one.
    static UIParticlePool* Instance();

    void Describe(engine::Fields& fields) override;

    /// While every copy plays, there is a warning instead of a burst.
    void Play(const engine::RectTransform* source);

    /// The same without the warning. Canvases lie on the screen itself, so no camera has a say in the place.
    void Play(const engine::RectTransform* source, const engine::Camera* uiCamera);

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    struct Playing {
        Ref<engine::ParticleEmitter> effect;
        double expiry;  ///< In game time.
    };

    void TakeBack(engine::ParticleEmitter& effect);

    engine::TemplateRef _prefab;
    int _poolSize = 6;

    std::vector<Ref<engine::ParticleEmitter>> _free;  ///< The longest rested first.
    std::vector<Playing> _active;
};

}  // namespace game
