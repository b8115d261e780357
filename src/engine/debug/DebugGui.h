#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/debug/GuiStyle.h"
#include "engine/scene/System.h"
#include "engine/scene/World.h"

namespace engine {

class GuiContext;

/// The immediate-mode GUI for developers' panels, drawn over everything. A component listens to `OnGui` and calls the
/// widgets there, every frame anew. Until the first widget is called it costs nothing.
class DebugGui : public System, public Referable {
public:
    DebugGui();
    ~DebugGui() override;

    /// Raised once a frame, before the updates. Its subscribers may change the world.
    Event<DebugGui&> OnGui;

    // Both hold for the widgets that follow, until the end of the frame.
    float scale = 1;  ///< Screen pixels to a unit.
    Color tint;       ///< A transparent button still takes presses.

    /// The style's background. A touch on it reaches no canvas and counts as over the UI.
    void Box(const GuiArea& area, const GuiStyle& style);

    /// Plain white without a texture.
    void Picture(const GuiArea& area, const TextureRef& texture);
    void Label(const GuiArea& area, std::string_view text, const GuiStyle& style);

    /// The width and height that a label needs for the text on one line, padding included, in the GUI's units.
    [[nodiscard]] static Vec2 Measure(std::string_view text, const GuiStyle& style);

    /// True in the frame in which the finger that pressed it is lifted on it. Transparent or not, it stops touches
    /// as a box does.
    bool Button(const GuiArea& area, std::string_view text, const GuiStyle& style, bool enabled = true);
    void TextField(const GuiArea& area, std::string& text, int maxCharacters, const GuiStyle& style);

    /// Whether the last pass put a box, a button or a field there: a touch there is the GUI's alone.
    [[nodiscard]] bool Covers(Vec2 screenPoint) const;

    void Run(Phase phase) override;

private:
    GuiContext& Begun();
    [[nodiscard]] Rect ToScreen(const GuiArea& area) const;
    void AddBackground(const Rect& rect, const GuiStyle& style, bool hovered, bool active, Color color);
    void AddText(const GuiArea& area, std::string_view text, const GuiStyle& style, Color color);

    std::unique_ptr<GuiContext> _context;
    std::vector<Rect> _boxes;
};

inline DebugGui& TheDebugGui() { return PerWorld<DebugGui>(); }

}  // namespace engine
