#pragma once

#include <vector>

#include "core/Engine.h"

namespace game {

class Level111_Bird;
class Level111_MiniGame;
class Level111_Point;

/// A branch with its points in order from the first, where birds gather, to the last. Its collider takes the taps
/// that send the selected bird here.
class Level111_Branch : public engine::Component {  // NOLINT(readability-identifier-naming)
public:
    static constexpr float CloseUpSeconds = 0.5F;

    std::vector<Ref<Level111_Point>> points;
    Ref<Level111_MiniGame> level111_MiniGame;  // NOLINT(readability-identifier-naming)
    bool isSorting = false;
    bool isWaitingFly = false;

    void Describe(engine::Fields& fields) override;

    /// Neither closing up nor waiting for a bird to land.
    [[nodiscard]] bool IsInteractive() const { return !isSorting && !isWaitingFly; }

    void Init(Level111_MiniGame& game);
    [[nodiscard]] bool IsFull() const;

    /// The first point that is not full.
    [[nodiscard]] Level111_Point* GetAvailablePoint() const;
    [[nodiscard]] std::vector<Level111_Bird*> GetBirds() const;

    /// Whether a bird stands beyond an empty point.
    [[nodiscard]] bool IsNeedSorting() const;

    /// Moves each bird up to the first empty point before it; `onDone` once all have slid there.
    void SortingShow(Callback onDone);

protected:
    void OnCreated() override;
};

}  // namespace game
