#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "minigames/common/PressDraggable.h"
#include "minigames/rabbit_journey/LV103Config.h"

namespace game {

/// A slot of the rabbit game while it plays.
struct LV103SlotRuntime {
    LV103SnapSlot data;
    Ref<engine::SpriteRenderer> sr;
    bool isSnapped = false;
};

/// An item of the rabbit game. It follows the finger from a press on it and clicks into the first free slot of its
/// number that it comes near, even before the finger lifts; there it is locked.
class LV103DraggableRuntime : public PressDraggable {
public:
    using SnapCallback = std::function<void(int snapID, LV103DraggableRuntime& item)>;

    LV103DraggableRuntime() : PressDraggable(HeldLift) {}

    /// The slots of the game that was built last, for all its items.
    static std::vector<std::shared_ptr<LV103SlotRuntime>>& AllSlots();

    void Setup(int snapID, engine::SpriteRenderer& renderer, SnapCallback onSnapped);
    void Unlock() { _isLocked = false; }
    void SetSprite(const engine::SpriteRef& sprite);

    [[nodiscard]] bool IsLocked() const { return _isLocked; }

protected:
    [[nodiscard]] bool CanDrag() const override { return !_isLocked; }
    void DragTo(Vec2 target) override;
    void OnDropped() override { TrySnap(); }

private:
    static constexpr int HeldLift = 20;

    struct Shared {
        std::vector<std::shared_ptr<LV103SlotRuntime>> slots;
    };

    bool TrySnap();

    int _snapID = 0;
    SnapCallback _onSnapped;
    bool _isLocked = false;
};

}  // namespace game
