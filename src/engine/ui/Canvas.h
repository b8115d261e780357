#pragma once

#include "engine/ui/UiElement.h"

namespace engine {

/// Shows the graphics below it over the world, parents before children. The outermost canvas of a tree covers the
/// screen, whatever its size; one inside it is only there to have a sorting order of its own.
class Canvas : public UiElement {
public:
    /// Higher is drawn later and touched first. It counts for an inner canvas only with `overrideSorting`.
    int sortingOrder = 0;
    bool overrideSorting = false;

    /// An outermost canvas covers the game area, or with this the whole screen, the reserved bottom included.
    bool coversReservedBottom = false;

    void Describe(Fields& fields) override;
    void Affect(UiState& state) const override;

    [[nodiscard]] bool IsRoot() const { return &root() == this; }

    /// Screen pixels to a canvas unit: 1, unless the outermost canvas has a `CanvasScaler`.
    [[nodiscard]] float scaleFactor() const;

    /// Lays an outermost canvas over the screen, or its game area, as it is now.
    void FitScreen();

    /// Lays out every canvas now instead of at the end of the frame.
    static void ForceLayout();

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    [[nodiscard]] const Canvas& root() const;
    [[nodiscard]] Rect Covered() const;
};

}  // namespace engine
