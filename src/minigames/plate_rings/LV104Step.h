#pragma once

#include <map>

#include "core/Engine.h"
#include "minigames/plate_rings/LV104Config.h"

namespace game {

class LV104DraggableRuntime;

/// Snap, then turn: each piece is dragged to its own place, and once the last one has clicked in, some pieces go,
/// the others turn, and the rings appear to be turned as well. Nothing is checked after that.
class LV104Step : public engine::Component {
public:
    void Init(const LV104Config& config, engine::Object& worldParent);

    /// What `Init` builds: the background and the pieces.
    void SpawnAll();

    void OnItemSnapped(int snapID);
    void TriggerAllSnapped();
    void SpawnRotatables();

    /// Makes an object turn by its sprite's outline in place of its box.
    static void AddRotatableBehaviour(engine::Object& object, const engine::SpriteRef& sprite);

    void Cleanup() { _draggables.clear(); }

private:
    void SpawnPiece(const LV104DraggableData& data);

    LV104Config _cfg;
    Ref<engine::Object> _parent;
    std::map<int, Ref<LV104DraggableRuntime>> _draggables;
    int _snappedCount = 0;
    bool _allSnappedTriggered = false;
};

}  // namespace game
