#pragma once

#include "engine/ui/Anchor.h"
#include "engine/ui/UiElement.h"

namespace engine {

/// Sizes and places the active children of its object in rows of equal cells, from the top left.
class GridLayout : public UiElement {
public:
    Vec2 cellSize{100};
    Vec2 spacing{0};
    int columns = 0;                    ///< 0 for as many as fit.
    Anchor alignment = Anchor::Center;  ///< Of the rows within the rectangle; a short last row follows it too.

    void Describe(Fields& fields) override;

protected:
    void OnEnabled() override;

private:
    void Arrange();
    [[nodiscard]] int ColumnsIn(float width) const;
    [[nodiscard]] Vec2 SizeOf(int columnCount, int rowCount) const;
};

}  // namespace engine
