#pragma once

#include <set>
#include <vector>

#include "minigames/connect_points/LV86Data.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// The connect-the-points game. From the current point the finger draws a line that snaps to the first point that it
/// comes near; while every snap goes to the next point in the list, the picture follows the drawing. Everything it
/// makes is a child of its own object. It reads the finger itself, whatever the game state.
class LV86ConnectLineStep : public engine::Component {
public:
    void Init(const LV86Data::LV86Config& cfg);

    /// Wipes the lines and starts the drawing again, also a finished one.
    void ResetState();

    /// Removes the game's own object, with everything under it.
    void Cleanup();

    /// The first point in list order, neither current nor reached, within the snap radius of `finger`; else -1.
    [[nodiscard]] int FindSnapTarget(Vec2 finger) const;

    void UpdateSprite(int index);

    engine::SpriteRenderer& CreateLineSpriteObject(Vec2 start, Vec2 end);
    void UpdateLineSpriteObject(engine::SpriteRenderer& line, Vec2 start, Vec2 end) const;

    [[nodiscard]] int currentPointIndex() const { return _currentPointIndex; }
    [[nodiscard]] bool finished() const { return _finished; }

protected:
    void OnUpdate() override;

private:
    void TouchDown(Vec2 finger);
    void Drag(Vec2 finger);
    void TouchUp();
    void DropActiveLine();
    [[nodiscard]] Vec2 PointAt(int index) const;

    LV86Data::LV86Config _cfg;
    Ref<engine::Camera> _cam;
    Ref<engine::SpriteRenderer> _spriteRenderer;
    std::vector<Ref<engine::Object>> _pointMarkers;
    std::vector<Ref<engine::Object>> _completedLines;
    int _currentPointIndex = 0;
    bool _isDragging = false;
    Ref<engine::SpriteRenderer> _activeLine;
    bool _finished = false;
    bool _correctStreakBroken = false;
    std::set<int> _snappedPointIndices{0};
};

}  // namespace game
