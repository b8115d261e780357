#pragma once

#include "minigames/animal_feed/AnimalFeedConfig.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace game {

class DraggableItem;

/// A bubble that carries one food across the scene, bobbing, and hovers until it is pressed. A quick tap lets the food
/// fall; a press held a moment puts it straight under the finger. It reads the finger itself, whatever the game's
/// state.
class BubbleItem : public engine::Component {
public:
    enum class State { Flying, Hovering, Popped };

    /// How long a press lasts before the food is held.
    static constexpr float HoldThreshold = 0.15F;

    /// With the bubble and the food that it let out.
    Event<BubbleItem&, DraggableItem&> OnPopped;

    /// Makes the bubble's three pictures: the bubble, its food and its bottom.
    void Init(const AnimalFoodItemData& data, const AnimalFeedConfig& cfg);

    /// From `spawnPos` towards the stop point; its depth stays.
    void StartFly(Vec2 spawnPos);

    void Pop(bool startDragging);

    [[nodiscard]] int FoodID() const { return _itemData.foodID; }
    [[nodiscard]] State state() const { return _state; }

protected:
    void OnUpdate() override;

private:
    engine::SpriteRenderer& CreateChild(std::string name, const engine::SpriteRef& sprite, int sortingOrder,
                                        Vec2 offset, Vec2 size);
    [[nodiscard]] float Bob(float seconds) const;
    void FlightStep(float dt);
    void HoverStep(float dt);
    void PressTest(float dt);
    void PlayPopEffect() const;
    DraggableItem& ReleaseFood(bool startDragging);

    AnimalFeedConfig _cfg;
    AnimalFoodItemData _itemData;
    Ref<engine::SpriteRenderer> _srBubble;
    Ref<engine::SpriteRenderer> _srFood;
    Ref<engine::SpriteRenderer> _srBottom;
    State _state = State::Flying;
    Ref<engine::Camera> _cam;
    float _flyTime = 0;
    float _hoverTime = 0;
    float _phaseOffset = 0;
    Vec2 _originPos{0};
    Vec2 _stopPos{0};
    bool _touchDown = false;
    float _touchDownTime = 0;
};

}  // namespace game
