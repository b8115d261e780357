// A piece that stays in its place and turns, by steps or after the finger.
#include "core/data/MovableObjectData.h"
#include "gameplay/pieces/PuzzlePiece.h"

namespace game {
namespace {

float AngleAround(const engine::Transform& center, Vec3 finger) {
    return engine::AngleOf(Vec2(finger - center.position()));
}

}  // namespace

void PuzzlePiece::BeginRotation(Vec3 finger) {
    if (_data->tapRotate) {
        _tapSoundPlayed = false;  // No drag step follows a turn by a tap, and each turn is heard.
        ShowRotation(_currentRotationZ + _data->tapRotateDegrees);
        CheckFinalMoveableCondition();
        return;
    }
    _rotateStartAngle = AngleAround(transform(), finger);
    _rotateStartZ = transform().rotation();
    Lift();
}

void PuzzlePiece::RotateTowards(Vec3 finger) {
    ShowRotation(_rotateStartZ + engine::DeltaAngle(_rotateStartAngle, AngleAround(transform(), finger)));
}

void PuzzlePiece::ShowRotation(float degrees) {
    _currentRotationZ = degrees;
    transform().SetRotation(degrees);
}

}  // namespace game
