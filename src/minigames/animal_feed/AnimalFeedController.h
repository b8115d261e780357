#pragma once

#include <vector>

#include "minigames/animal_feed/AnimalFeedConfig.h"
#include "minigames/common/CompletionPictures.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class BubbleItem;
class DraggableItem;

/// The animal feed: one bubble at a time brings a food, which is popped and dragged to the animal of its own id. A
/// wrong animal sends the same food back and makes the animals peek: all of them the first time, later only the one
/// that was fed. When all have eaten, the completion pictures fade in. Everything but the pop effects is a child of its
/// object and ends with it; it reports nothing.
class AnimalFeedController : public engine::Component {
public:
    void StartGame(const AnimalFeedConfig& config);

    void HandlePopped(BubbleItem& bubble, DraggableItem& food);
    void HandleFoodDropped(DraggableItem& food, Vec2 dropPosition);

    /// The index of the animal whose feeding circle holds the point, or -1.
    [[nodiscard]] int GetAnimalAtPosition(Vec2 pos) const;

    /// Starts the single peek of that animal again.
    void TriggerPeekAt(std::size_t animal);

    /// Where that animal rises to, at its own depth.
    [[nodiscard]] Vec3 PeekUpPos(std::size_t animal) const;

    /// The foods eaten so far.
    [[nodiscard]] int correctCount() const { return _correctCount; }

protected:
    void OnDestroyed() override { StopAllRoutines(); }

private:
    Routine SpawnNextBubble();
    Routine ResolveDrop(Ref<DraggableItem> food, int animal, bool correct);
    Routine PeekAllAnimals();
    Routine PeekAnimal(std::size_t animal);
    engine::RoutineHandle MoveTransform(std::size_t animal, Vec3 from, Vec3 to, float seconds);
    Routine FadeInCompletionObjects();
    Routine FadeInAndMoveOne(std::size_t index);

    AnimalFeedConfig _config;
    std::size_t _currentItemIndex = 0;
    int _correctCount = 0;
    bool _waitingForDrop = false;
    bool _firstWrongDone = false;
    Ref<BubbleItem> _activeBubble;
    Ref<DraggableItem> _activeFood;
    std::vector<Ref<engine::SpriteRenderer>> _animalRenderers;
    std::vector<Vec3> _animalBasePos;
    CompletionPictures _completion;
    std::vector<engine::RoutineHandle> _peeks;  ///< The single peek running for each animal, if any.
};

}  // namespace game
