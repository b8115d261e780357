#pragma once

#include <span>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

/// Finds where a frame's picture may differ from the last one drawn, by comparing their draw lists shape by shape. A
/// pixel shows the same when the shapes over it are the same, in the same order: so each shape that came, went or
/// changed marks its box, and one that moved marks both its places. The render device owns one, for its own picture.
class ChangedAreas {
public:
    /// Compares `list` with the one last kept. The areas are blocks of the list's screen, in pixels from its bottom
    /// left; none when nothing changed.
    void Find(const DrawList& list);

    /// True when the whole screen is to be drawn again: for the first list, another screen or background, a list that
    /// asks for it, or changes over most of the screen.
    [[nodiscard]] bool whole() const { return _whole; }
    [[nodiscard]] std::span<const PixelRect> areas() const { return _areas; }
    [[nodiscard]] bool IsUnchanged() const { return !_whole && _areas.empty(); }
    /// The first shape of the list compared that differs from the one kept in its place: those before it are the same
    /// shapes as before, in the same order. The list's count of shapes when none differs, and 0 when it is drawn whole.
    [[nodiscard]] std::size_t firstChanged() const { return _firstChanged; }

    /// Remembers `list` as what the picture now shows.
    void Keep(const DrawList& list);

    /// Has the next list drawn whole, as when the picture has been lost.
    void Forget() { _hasKept = false; }

private:
    using Shape = DrawList::Shape;
    using ScreenVertex = DrawList::ScreenVertex;

    [[nodiscard]] bool IsSame(const Shape& kept, const DrawList& list, const Shape& shape) const;
    void Mark(const Rect& bounds);
    void FindInOrder(const DrawList& list);

    bool _whole = true;
    std::vector<PixelRect> _areas;
    std::size_t _firstChanged = 0;

    bool _hasKept = false;
    Rect _screen;
    Color _background;
    bool _drawnWhole = false;
    std::vector<Shape> _shapes;
    std::vector<ScreenVertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine
