#pragma once

#include <vector>

#include "minigames/common/CompletionPictures.h"
#include "minigames/hat_drop/HatDropConfig.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class DraggableItem;

/// The hat drop: items come in one at a time from above, and each is dragged onto the hat of its own id. A wrong hat
/// sends the same item in again; when all are in, the completion pictures fade in. Everything it makes is a child of
/// its object and ends with it; it reports nothing.
class HatDropController : public engine::Component {
public:
    void StartGame(const HatDropConfig& config);

    void HandleDropped(DraggableItem& item, Vec2 dropPosition);

    /// The index of the hat that catches the point, or -1.
    [[nodiscard]] int GetHatAtPosition(Vec2 pos) const;

    /// The items placed so far.
    [[nodiscard]] int correctCount() const { return _correctCount; }

private:
    Routine DropNextItem();
    Routine ResolveDropOnHat(Ref<DraggableItem> item, int hatIndex, bool correct);
    Routine PlayDropAnimation(engine::SpriteRef sprite, int sortingOrder, Vec3 localScale, HatSlotData hat);
    Routine FadeInAndMoveCompletionObjects();
    Routine FadeInAndMoveOne(std::size_t index);
    void LogDrop(Vec2 dropPosition, int hit) const;

    HatDropConfig _config;
    std::size_t _currentItemIndex = 0;
    int _correctCount = 0;
    Ref<DraggableItem> _activeItem;
    bool _waitingForDrop = false;
    CompletionPictures _completion;
};

}  // namespace game
