#pragma once

#include <vector>

#include "minigames/bulbs/LV80Data.h"
#include "minigames/common/SpawnedObjects.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class TapReceiver;

/// The bulbs: they must be tapped in the order of the list. A right tap lights the bulb, fades in its number and turns
/// the arrow towards the next; any other tap puts them all out. Once the last is lit, taps end and the completion
/// callback follows. What it makes stands under the world parent.
class LV80Step : public engine::Component {
public:
    void Begin(const LV80Data::LV80Config& cfg, engine::Object& parent, Callback onComplete);

    void OnBulbTapped(int index);

    /// Stops the step and removes all that it made.
    void Cleanup();

    /// The index of the bulb that is wanted next.
    [[nodiscard]] int currentStep() const { return _currentStep; }

private:
    engine::Object& SpawnSr(std::string name, const engine::SpriteRef& sprite, Vec2 position, float positionZ,
                            Vec2 size, int sortingOrder);
    void PutAllOut();
    void Light(int index);
    Routine RotateArrow(int stepIndex);
    Routine FadeIn(Ref<engine::SpriteRenderer> renderer, float seconds);
    Routine DelayedComplete();

    LV80Data::LV80Config _cfg;
    Ref<engine::Object> _parent;
    Callback _onComplete;
    int _currentStep = 0;
    Ref<engine::SpriteRenderer> _arrowSr;
    Ref<engine::Transform> _arrowTransform;
    std::vector<Ref<engine::SpriteRenderer>> _bulbSrs;
    std::vector<Ref<engine::SpriteRenderer>> _numSrs;
    std::vector<Ref<TapReceiver>> _taps;
    SpawnedObjects _spawned;
};

}  // namespace game
