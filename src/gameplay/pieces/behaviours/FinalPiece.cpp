// The level's hidden last piece, and the condition on all the others that brings it out.
#include "core/data/LevelDataSO.h"
#include "core/levels/LevelManager.h"
#include "gameplay/pieces/PuzzlePiece.h"
#include "gameplay/spawning/LevelSpawner.h"

namespace game {
namespace {

// Degrees to either side of a target, the bounds included: a target of 90 accepts 85 to 95.
constexpr float RotationTolerance = 5;

bool IsInPlace(const MovableObjectData& record, Vec3 position) {
    return engine::Distance2D(position, record.conditionTargetPosition) <= record.conditionPositionThreshold;
}

// A filled list replaces the single target, which is then not looked at. With targets 0 and 180, a
// piece at 177 passes by the second, being 3 degrees off.
bool IsTurnedRight(const MovableObjectData& record, float rotation) {
    const auto matches = [&](float target) {
        return std::abs(engine::DeltaAngle(rotation, target)) <= RotationTolerance;
    };
    return record.targetRotationZs.empty() ? matches(record.targetRotationZ)
                                           : std::ranges::any_of(record.targetRotationZs, matches);
}

}  // namespace

// Each of the two single modes skips the other test, and any other mode needs both. The angle is
// the stored _currentRotationZ, not the transform's, so code that turns a piece must keep that
// field up to date, as ShowRotation does.
bool PuzzlePiece::MeetsCondition() const {
    if (!_data) {
        return false;
    }
    const ConditionCheckMode mode = _data->conditionCheckMode;
    return (mode == ConditionCheckMode::RotationOnly || IsInPlace(*_data, transform().position())) &&
           (mode == ConditionCheckMode::PositionOnly || IsTurnedRight(*_data, _currentRotationZ));
}

// The final piece is passed over, or it would have to meet a condition while still hidden. A piece
// without a record fails and so holds the final one back.
void PuzzlePiece::CheckFinalMoveableCondition() {
    Shared& level = Level();
    const auto passes = [](const Ref<PuzzlePiece>& piece) {
        return piece->_isFinalMoveable || piece->MeetsCondition();
    };
    if (!level._levelHasFinalMoveable || !std::ranges::all_of(level._allPieces, passes)) {
        return;
    }
    const LevelManager* levels = LevelManager::Registered();
    if (level._spawnerRef && levels != nullptr && levels->CurrentLevel()) {
        level._spawnerRef->ApplyConditionSpriteSwaps(*levels->CurrentLevel());
    }
    // The callback leaves the shared state before it runs, so a later check that passes finds none
    // and the final piece is not brought out twice.
    Call(std::exchange(level._onFinalConditionMet, nullptr));
}

void PuzzlePiece::FadeInAsFinal(float duration) {
    _isHiddenFinal = false;
    // Made transparent before it is activated, or it would show at full strength before the fade.
    // Touch comes back only when the fade has ended.
    _spriteRenderer->color = Color{}.WithAlpha(0);
    object().SetActive(true);
    tween::Kill(*_spriteRenderer);
    tween::Fade(*_spriteRenderer, 1, duration).Ease(Ease::OutQuad).OnComplete(*this, [this] { SetTouchable(true); });
}

void PuzzlePiece::DisableAllNonFinal() {
    for (const Ref<PuzzlePiece>& piece : AllPieces()) {
        if (!piece->_isFinalMoveable && !piece->IsLocked()) {
            piece->Lock();
        }
    }
}

}  // namespace game
