#pragma once

#include <functional>

#include "minigames/common/PressDraggable.h"
#include "minigames/plate_rings/LV104Config.h"

namespace game {

/// A piece that follows the finger until it comes within its snap radius of its place, where it locks for good.
/// The object carries its sprite renderer and its box collider before this is added.
class LV104DraggableRuntime : public PressDraggable {
public:
    static constexpr int Lift = 20;  ///< Added to the sorting order while the piece is held.

    LV104DraggableRuntime() : PressDraggable(Lift) {}

    void Setup(const LV104DraggableData& data, std::function<void(int)> onSnapped);

    /// Locks the piece onto its place when it is near enough.
    bool TrySnap();
    [[nodiscard]] bool IsLocked() const { return _isLocked; }

protected:
    [[nodiscard]] bool CanDrag() const override { return !_isLocked; }
    void DragTo(Vec2 target) override;
    void OnDropped() override { TrySnap(); }

private:
    LV104DraggableData _data;
    std::function<void(int)> _onSnapped;
    bool _isLocked = false;
};

}  // namespace game
