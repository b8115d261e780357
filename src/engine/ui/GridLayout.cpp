/*
 * Arranges cells whenever the UI raises its layout event. It counts the active children with a
 * RectTransform, derives columns and rows, then sizes and places each in child order. Other
 * children take up no cell.
 */
#include "engine/ui/GridLayout.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

const auto registered = ComponentType<GridLayout>("GridLayout");

RectTransform* AsCell(const std::unique_ptr<Object>& child) {
    return child->activeSelf() ? child->GetComponent<RectTransform>() : nullptr;
}

}  // namespace

void GridLayout::Describe(Fields& fields) {
    fields("cellSize", cellSize);
    fields("spacing", spacing);
    fields("columns", columns);
    fields("alignment", alignment);
}

void GridLayout::OnEnabled() { Listen(TheUi().OnLayout, &GridLayout::Arrange); }

void GridLayout::Arrange() {
    const Rect area = rectTransform().rect();
    const Vec2 towards = SpanOf(alignment).center();
    const int count = static_cast<int>(std::ranges::count_if(object().children(), AsCell));
    const int perRow = ColumnsIn(area.size().x);
    // Rounds up: 7 cells at 3 a row need 3 rows. ColumnsIn gives at least 1, so this cannot divide
    // by zero.
    const int rows = (count + perRow - 1) / perRow;

    int index = 0;
    for (const auto& child : object().children()) {
        if (RectTransform* cell = AsCell(child)) {
            const int row = index / perRow;
            const int column = index++ % perRow;
            // Measured per row, so a short one is aligned by itself: with 7 cells at 3 a row, the
            // last row is one cell wide.
            const Vec2 slack = area.size() - SizeOf(std::min(perRow, count - row * perRow), rows);
            // Y grows upwards, so row 0 gets the highest offset.
            const Vec2 corner = area.min + slack * towards + Vec2(column, rows - 1 - row) * (cellSize + spacing);
            cell->SetSize(cellSize);
            // The corner is the cell's bottom left, but its transform stands at the pivot.
            cell->transform().SetLocalPosition(corner + cellSize * cell->pivot());
        }
    }
}

int GridLayout::ColumnsIn(float width) const {
    constexpr float Tolerance = 0.01F;  // A width that fits exactly may have been rounded down.
    // Each cell but the last brings a gap, hence the extra spacing: a width of 320 with cells of
    // 100 and gaps of 10 gives 330 / 110, or 3.
    const float fitting = (width + spacing.x + Tolerance) / std::max(cellSize.x + spacing.x, 1.0F);
    return columns > 0 ? columns : std::max(1, static_cast<int>(fitting));
}

Vec2 GridLayout::SizeOf(int columnCount, int rowCount) const {
    return Vec2(columnCount, rowCount) * (cellSize + spacing) - spacing;
}

}  // namespace engine
