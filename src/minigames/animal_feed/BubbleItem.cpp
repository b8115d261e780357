/*
 * Moves a bubble from its spawn point to its stop point, lets it hover there, and turns a press on
 * it into a released food. Each frame first moves the bubble and then reads the finger, until the
 * state becomes Popped, which is final. Popping hides the bubble's pictures and makes a separate
 * food object that takes over from the carried one. Init must run first, since the pictures and
 * the config that the other steps use come from it.
 */
#include "minigames/animal_feed/BubbleItem.h"

#include <numbers>

#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Input.h"
#include "minigames/common/Placing.h"
#include "minigames/hat_drop/DraggableItem.h"
#include "minigames/hat_drop/HatDropConfig.h"
#include "services/ads/ActionHelper.h"

namespace game {
namespace {

constexpr float FullTurn = 2 * std::numbers::pi_v<float>;
constexpr float SlowestFlight = 0.01F;  ///< Units a second, so that a flight always ends.

}  // namespace

void BubbleItem::Init(const AnimalFoodItemData& data, const AnimalFeedConfig& cfg) {
    _itemData = data;
    _cfg = cfg;
    _cam = engine::Camera::Main();
    // A random start in the swing, so that bubbles don't all bob alike.
    _phaseOffset = engine::CurrentWorld().random().Range(0.0F, FullTurn);
    // With a sort order of 10, the bottom is drawn at 10, the bubble at 11 and the food at 12, so
    // the food shows in front of its bubble.
    _srBubble = CreateChild("Bubble", data.bubbleSprite, data.sortOrder + 1, Vec2(0), data.size);
    _srFood = CreateChild("Food", data.foodSprite, data.sortOrder + 2, cfg.foodOffset, data.size);
    _srBottom = CreateChild("Bottom", data.bubbleBottomSprite, data.sortOrder, cfg.bubbleBottomOffset, data.size);
}

engine::SpriteRenderer& BubbleItem::CreateChild(std::string name, const engine::SpriteRef& sprite, int sortingOrder,
                                                Vec2 offset, Vec2 size) {
    engine::SpriteRenderer& renderer =
        engine::CreateObject(std::move(name), &object()).AddComponent<engine::SpriteRenderer>();
    renderer.transform().SetLocalPosition(Vec3(offset, 0));
    renderer.sprite = sprite;
    renderer.sortingOrder = sortingOrder;
    ActionHelper::ApplySize(renderer.transform(), &renderer, size);
    return renderer;
}

void BubbleItem::StartFly(Vec2 spawnPos) {
    _originPos = spawnPos;
    _stopPos = _cfg.bubbleStopPosition;
    transform().SetPosition(spawnPos);
    _flyTime = 0;
    _hoverTime = 0;
    _state = State::Flying;
}

void BubbleItem::OnUpdate() {
    const float dt = Time().deltaTime();
    switch (_state) {
        case State::Flying:
            FlightStep(dt);
            PressTest(dt);
            break;
        case State::Hovering:
            HoverStep(dt);
            PressTest(dt);
            break;
        case State::Popped: break;
    }
}

float BubbleItem::Bob(float seconds) const {
    // The offset is added to the seconds, before the frequency is applied. At 0.8 bobs a second
    // one bob takes 1.25 seconds, so a sum of 0.3125 is a quarter turn and gives the full
    // amplitude, 0.3 by default.
    return _cfg.bubbleFloatAmplitude * std::sin((seconds + _phaseOffset) * _cfg.bubbleFloatFrequency * FullTurn);
}

/// The flight is timed by the distance across alone.
void BubbleItem::FlightStep(float dt) {
    _flyTime += dt;
    // From x = -8 to 0 at 2 units a second the flight takes 4 seconds, so after one second s is
    // 0.25 and x is -6. The height follows the same share of the way, plus the bob. With no
    // distance across, the division is skipped and the bubble hovers at once.
    const float flight = std::abs(_stopPos.x - _originPos.x) / std::max(_cfg.bubbleFlySpeed, SlowestFlight);
    const float s = flight > 0 ? engine::Clamp01(_flyTime / flight) : 1;
    const Vec2 along = engine::Lerp(_originPos, _stopPos, s);
    transform().SetPosition(Vec2(along.x, along.y + Bob(_flyTime)));
    if (s >= 1) {
        _hoverTime = 0;
        _state = State::Hovering;
    }
}

void BubbleItem::HoverStep(float dt) {
    _hoverTime += dt;
    transform().SetPosition(Vec2(_stopPos.x, _stopPos.y + Bob(_hoverTime)));
}

/// A press must begin on the bubble; it may end anywhere. One that is cancelled, by a popup that comes up over it or by
/// the phone, pops nothing.
void BubbleItem::PressTest(float dt) {
    const engine::Input& input = engine::TheInput();
    // The position matters only in the frame in which the press begins; after that the finger may
    // leave the bubble, or the bubble the finger. Without a camera no press can begin.
    if (input.WasPressed() && _cam && _srBubble->bounds().Contains(_cam->ScreenToWorldPoint(input.pointerPosition()))) {
        _touchDown = true;
        _touchDownTime = 0;
    }
    if (!_touchDown) {
        return;
    }
    // The frame of the press counts too: at 0.04 seconds a frame the sum reaches 0.16 in the
    // fourth frame, and a finger still down then takes the food.
    _touchDownTime += dt;
    if (input.IsHeld()) {
        if (_touchDownTime >= HoldThreshold) {
            Pop(true);
        }
    } else if (input.WasCancelled()) {
        // Tested before the release, so that a press that shows both signs pops nothing.
        _touchDown = false;
    } else if (input.WasReleased()) {
        Pop(_touchDownTime >= HoldThreshold);
    }
}

void BubbleItem::Pop(bool startDragging) {
    // A bubble lets out one food, however often it is popped.
    if (_state == State::Popped) {
        return;
    }
    // Set before the event goes out, so that a listener that calls Pop again changes nothing.
    _state = State::Popped;
    _touchDown = false;
    PlayPopEffect();
    _srBubble->object().SetActive(false);
    _srBottom->object().SetActive(false);
    // The food is released while the carried picture is still in place, as its position is where
    // the new food starts.
    DraggableItem& food = ReleaseFood(startDragging);
    OnPopped.Raise(*this, food);
    _srFood->object().SetActive(false);
}

/// The effect stands at the top of the scene, so that it plays out even if the game has moved on.
void BubbleItem::PlayPopEffect() const {
    if (!_cfg.bubblePopVFX) {
        return;
    }
    engine::Object& effect = engine::Instantiate(*_cfg.bubblePopVFX, transform().position());
    if (auto* emitter = effect.GetComponent<engine::ParticleEmitter>()) {
        emitter->Play();
        // The effect is no child of the game, so it has to remove itself once it has played.
        effect.DestroyAfter(emitter->PlayTime());
    }
}

DraggableItem& BubbleItem::ReleaseFood(bool startDragging) {
    const Vec3 start = _srFood->transform().position();
    // The food becomes a sibling of the bubble, so it moves freely of it, yet still ends with the
    // game. It keeps the bubble's depth.
    engine::Object& host =
        PlaceObject(*object().parent(), fmt::format("Food_{}", FoodID()), Vec3(Vec2(start), transform().position().z));
    HatItemData data;
    data.itemID = FoodID();
    data.sprite = _itemData.foodSprite;
    data.size = _itemData.size;
    // The same layer as the carried picture, 12 for a sort order of 10, so the change from one to
    // the other doesn't show.
    data.sortOrder = _itemData.sortOrder + 2;
    DraggableItem& food = host.AddComponent<DraggableItem>();
    food.Init(data, Vec2(start), _cfg.fallSpeed, _cfg.bounceFactor, _cfg.floorY);
    if (startDragging) {
        food.StartFallDragging();
    } else {
        food.StartFall();
    }
    return food;
}

}  // namespace game
