#pragma once

#include <vector>

#include "minigames/flip_cards/LV102Config.h"

namespace engine {
class BoxCollider;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// The flip-card game. A tap turns a card up as the anchor, and the next one a second card: the same face turns up its
/// whole group for good, another turns both down again. It has no end of its own, and makes everything under the
/// parent that it is given.
class LV102FlipCardStep : public engine::Component {
public:
    enum class FlipPhase { WaitingForAnchor, WaitingForMatch };

    struct CardState {
        Ref<engine::Object> go;
        Ref<engine::SpriteRenderer> sr;
        Ref<engine::BoxCollider> col;
        engine::SpriteRef faceSprite;
        bool isRevealed = false;  ///< Face up for good.
        bool isFaceUp = false;    ///< Showing its face now.
    };

    void Init(const LV102Config& cfg, engine::Object& parent);
    void OnCardTapped(std::size_t card);

    /// Stops any turn and removes the cards; the scenery stays.
    void Cleanup();

    [[nodiscard]] const std::vector<CardState>& cards() const { return _cards; }
    [[nodiscard]] FlipPhase phase() const { return _phase; }

private:
    void SpawnCard(const LV102CardEntry& entry, engine::Object& parent);
    Routine SetAnchor(std::size_t card);
    Routine EvaluateAgainstAnchor(std::size_t card);
    Routine RevealGroup(engine::SpriteRef face);
    Routine FlipAnim(std::size_t card, bool showFace);
    void EndTurn();

    LV102Config _cfg;
    std::vector<CardState> _cards;
    std::optional<std::size_t> _anchor;
    FlipPhase _phase = FlipPhase::WaitingForAnchor;
    bool _inputLocked = false;  ///< While a turn plays.
};

}  // namespace game
