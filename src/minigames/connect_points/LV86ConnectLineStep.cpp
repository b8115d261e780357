/*
 * Runs a connect-the-points drawing. Init places the scenery, the markers and the first picture;
 * then OnUpdate turns the pointer into world points for TouchDown, Drag and TouchUp. A press near
 * the current point starts a line and a drag stretches it; a snap makes the reached point the
 * current one and ends the drag, so the next line needs a new press. The current index, the
 * reached points and the broken-streak flag decide where a line may go and whether the picture
 * advances. Init must come first, since it supplies the records and the camera.
 */
#include "minigames/connect_points/LV86ConnectLineStep.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Input.h"
#include "minigames/common/Placing.h"
#include "services/ads/ActionHelper.h"

namespace game {

void LV86ConnectLineStep::Init(const LV86Data::LV86Config& cfg) {
    _cfg = cfg;
    _cam = engine::Camera::Main();
    engine::Object& self = object();
    if (_cfg.background) {
        PlaceSprite(self,
                    {"LV82_Background", _cfg.background, Vec3(_cfg.backgroundPosition, 0), _cfg.backgroundSortOrder});
    }
    if (_cfg.pointMarkerSprite) {
        for (std::size_t i = 0; i < _cfg.points.size(); ++i) {
            engine::SpriteRenderer& marker =
                PlaceSprite(self, {fmt::format("LV82_Point_{}", i), _cfg.pointMarkerSprite,
                                   Vec3(_cfg.points[i].position, 0), _cfg.pointMarkerSortOrder});
            marker.transform().SetLocalScale(Vec3(_cfg.pointMarkerSize, _cfg.pointMarkerSize, 1));
            _pointMarkers.emplace_back(marker.object());
        }
    }
    // Starts without a picture; UpdateSprite(0) fills it below, before the size is applied. Later
    // steps change the sprite alone, so the scale set here stays.
    _spriteRenderer = PlaceSprite(self, {"LV82_Sprite", nullptr, Vec3(_cfg.spritePosition, 0), _cfg.spriteSortOrder});
    if (_cfg.points.empty()) {
        Log::Warning("[LV86] The drawing has no points; only its scenery shows");
        return;
    }
    UpdateSprite(0);
    if (!IsUnset(_cfg.spriteSize)) {
        ActionHelper::ApplySize(_spriteRenderer->transform(), _spriteRenderer.get(), _cfg.spriteSize);
    }
}

void LV86ConnectLineStep::ResetState() {
    DropActiveLine();
    for (const Ref<engine::Object>& line : std::exchange(_completedLines, {})) {
        if (line) {
            line->Destroy();
        }
    }
    _currentPointIndex = 0;
    _isDragging = false;
    _finished = false;
    _correctStreakBroken = false;
    // Point 0 counts as reached from the start, since the first line leaves from it; no later line
    // can snap back to it.
    _snappedPointIndices = {0};
    UpdateSprite(0);
}

void LV86ConnectLineStep::Cleanup() { object().Destroy(); }

int LV86ConnectLineStep::FindSnapTarget(Vec2 finger) const {
    for (int i = 0; i < static_cast<int>(_cfg.points.size()); ++i) {
        if (i != _currentPointIndex && !_snappedPointIndices.contains(i) &&
            engine::Distance2D(finger, PointAt(i)) <= _cfg.snapRadius) {
            return i;
        }
    }
    return -1;
}

void LV86ConnectLineStep::UpdateSprite(int index) {
    // The range check lets ResetState ask for index 0 even when the list is empty.
    if (index >= 0 && index < static_cast<int>(_cfg.points.size()) && _spriteRenderer && _cfg.points[index].sprite) {
        _spriteRenderer->sprite = _cfg.points[index].sprite;
    }
}

engine::SpriteRenderer& LV86ConnectLineStep::CreateLineSpriteObject(Vec2 start, Vec2 end) {
    engine::SpriteRenderer& line =
        PlaceSprite(object(), {"LV82_Line", _cfg.lineSprite, Vec3(start, 0), _cfg.lineSortOrder});
    UpdateLineSpriteObject(line, start, end);
    return line;
}

void LV86ConnectLineStep::UpdateLineSpriteObject(engine::SpriteRenderer& line, Vec2 start, Vec2 end) const {
    const Vec2 along = end - start;
    const float length = glm::length(along);
    engine::Transform& placement = line.transform();
    // A line from (0, 0) to (3, 4) is 5 long: it is centred at (1.5, 2) and turned by about 53
    // degrees. A sprite of 2 by 0.5 with a thickness of 0.1 then gets the scale 2.5 by 0.2.
    // Without a sprite the size counts as 1 by 1.
    placement.SetPosition(Vec3((start + end) / 2.0F, 0));
    placement.SetRotation(glm::degrees(std::atan2(along.y, along.x)));
    const Vec2 picture = line.sprite ? line.sprite->size() : Vec2(1);
    placement.SetLocalScale(Vec3(length / picture.x, _cfg.lineThickness / picture.y, 1));
}

void LV86ConnectLineStep::OnUpdate() {
    const engine::Input& input = engine::TheInput();
    if (_finished || _cfg.points.empty() || !_cam) {
        return;
    }
    const Vec2 finger = _cam->ScreenToWorldPoint(input.pointerPosition());
    if (input.WasPressed()) {
        TouchDown(finger);
    } else if (input.IsHeld() && _isDragging) {
        Drag(finger);
    } else if (input.WasReleased() && _isDragging) {
        TouchUp();
    }
}

void LV86ConnectLineStep::TouchDown(Vec2 finger) {
    const Vec2 from = PointAt(_currentPointIndex);
    if (engine::Distance2D(finger, from) <= _cfg.snapRadius) {
        _isDragging = true;
        DropActiveLine();
        _activeLine = CreateLineSpriteObject(from, finger);
    }
}

void LV86ConnectLineStep::Drag(Vec2 finger) {
    const Vec2 from = PointAt(_currentPointIndex);
    if (!_activeLine) {
        _activeLine = CreateLineSpriteObject(from, finger);
    }
    UpdateLineSpriteObject(*_activeLine, from, finger);
    const int target = FindSnapTarget(finger);
    if (target < 0) {
        return;
    }
    UpdateLineSpriteObject(*_activeLine, from, PointAt(target));
    // The line changes hands here: once _activeLine is cleared, the next DropActiveLine cannot
    // destroy it, and ResetState removes it through the list.
    _completedLines.emplace_back(_activeLine->object());
    _activeLine = nullptr;
    _snappedPointIndices.insert(target);
    // Compares with the old index, so it must come before the index moves on. With four points,
    // the order 0, 1, 2, 3 finishes the drawing; 0, 1, 3 breaks the streak, after which lines can
    // still be drawn but neither the picture nor the finish follows until ResetState.
    if (target != _currentPointIndex + 1) {
        _correctStreakBroken = true;
    } else if (!_correctStreakBroken) {
        UpdateSprite(target);
        _finished = target == static_cast<int>(_cfg.points.size()) - 1;
    }
    _currentPointIndex = target;
    _isDragging = false;
}

void LV86ConnectLineStep::TouchUp() {
    _isDragging = false;
    DropActiveLine();
}

void LV86ConnectLineStep::DropActiveLine() {
    if (_activeLine) {
        std::exchange(_activeLine, nullptr)->object().Destroy();
    }
}

Vec2 LV86ConnectLineStep::PointAt(int index) const { return _cfg.points[index].position; }

}  // namespace game
