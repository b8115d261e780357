#pragma once

#include <map>
#include <memory>

#include "minigames/rabbit_journey/LV103DraggableRuntime.h"

namespace game {

/// The rabbit game: each item is dragged into the slot of its number. Once every slot is filled, the rabbit hops from
/// slot to slot by number, each item changing as the rabbit leaves it, ends on its own spot, and the items come loose.
/// It builds everything under the world parent, which stands at the world's origin.
class LV103Step : public engine::Component {
public:
    void Init(const LV103Config& cfg, engine::Object& parent);
    void OnItemSnapped(int snapID, LV103DraggableRuntime& item);

    /// Gives the item in that slot its after picture.
    void SwapItemAt(int snapID);
    void UnlockAllItems();
    Routine JumpTo(Vec2 targetPos, float verticalOffset, RabbitFlip flip);

    /// Stops the journey and forgets the slots; the objects go with the container.
    void Cleanup();

    [[nodiscard]] bool rabbitStarted() const { return _rabbitStarted; }

private:
    engine::SpriteRenderer& Show(const std::string& name, const engine::SpriteRef& sprite, Vec2 at, int order);
    Routine Journey();

    LV103Config _cfg;
    Ref<engine::Object> _parent;
    std::map<int, std::shared_ptr<LV103SlotRuntime>> _slots;
    std::map<int, Ref<LV103DraggableRuntime>> _snappedItems;
    Ref<engine::Object> _rabbitGO;
    Ref<engine::SpriteRenderer> _rabbitSR;
    int _snappedCount = 0;
    bool _rabbitStarted = false;
};

}  // namespace game
