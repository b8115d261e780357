#pragma once

#include <optional>
#include <string>

#include "core/Engine.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

/// A clue that counts the pieces near their targets, and is active while enough of them are. It fades in, fades and
/// slides in, or, when it is visible from the start, changes its picture and its place.
class DecorOverlay : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Takes the present place and picture as its own. An `activePosition` of zero keeps it in place.
    void Initialize(std::string decorID, Ref<engine::SpriteRenderer> sr, int totalPieceCount, bool requireAll,
                    bool useMoveTransition, Vec3 hiddenPosition, bool startVisible, engine::SpriteRef activeSprite,
                    Vec3 activePosition);

    [[nodiscard]] const std::string& DecorID() const { return _decorID; }
    [[nodiscard]] bool IsActive(int count) const { return count >= (_requireAll ? _totalPieceCount : 1); }

    void RegisterPieceInRange() { CountTo(_pieceInRangeCount + 1); }
    void UnregisterPieceInRange() { CountTo(std::max(_pieceInRangeCount - 1, 0)); }

    /// For a piece that starts within range: nothing is animated.
    void RegisterImmediate();
    void ResetCounter();

    void FadeIn() { Activate(); }
    void FadeOut() { Deactivate(); }

private:
    void CountTo(int count) { EvaluateTransition(std::exchange(_pieceInRangeCount, count), count); }
    void EvaluateTransition(int prevCount, int newCount);
    void EvaluateState(bool immediate);
    void Activate();
    void Deactivate();

    // For one that is visible from the start.
    void ChangeLookBehindFade(bool active);
    void TakeLook(bool active);

    void StopTweens();

    float _fadeInDuration = 0.4F;
    float _fadeOutDuration = 0.3F;

    Ref<engine::SpriteRenderer> _sr;
    std::string _decorID;
    int _pieceInRangeCount = 0;
    int _totalPieceCount = 1;
    bool _requireAll = false;
    bool _useMoveTransition = false;
    bool _startVisible = false;
    Vec3 _shownPosition{0};
    Vec3 _hiddenPosition{0};
    std::optional<Vec3> _activePosition;
    engine::SpriteRef _defaultSprite;
    engine::SpriteRef _activeSprite;
};

}  // namespace game
