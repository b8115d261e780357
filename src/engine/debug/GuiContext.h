#pragma once

#include <vector>

#include <imgui.h>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// Dear ImGui tied to the current world: it feeds a frame the world's finger and keys, and hands the frame's triangles
/// to a draw list. Rectangles are in screen pixels from the bottom left, as everywhere in the engine.
class GuiContext {
public:
    GuiContext();
    ~GuiContext();
    GuiContext(const GuiContext&) = delete;
    GuiContext& operator=(const GuiContext&) = delete;

    /// Opens a frame, with one bare window over the whole screen, unless one is open.
    void Begin();

    /// What `Draw` shows from now on is the open frame, or nothing when there is none.
    void End();
    void Draw(DrawList& list);

    /// Puts the next widget at the rectangle's corner, and gives it a name of its own by its turn.
    [[nodiscard]] std::string PlaceWidget(const Rect& rect);

    void AddPicture(const Rect& rect, const TextureRef& texture, Color color);

    /// Text goes through the engine's own lettering, since Dear ImGui's stops short of the emoji.
    void AddText(std::string_view text, const TextStyle& style, const Affine& toScreen, Color color, float thickening);

    /// Has the widgets that follow write at this font size.
    static void SetFontSize(float pixels);

private:
    struct Text {
        TextLayout layout;
        Affine toScreen;
        Color color;
        float thickening = 0;
    };

    void LoadFont();
    void DrawTriangles(const ImDrawList& source, const ImDrawCmd& command, DrawList& list);

    ImGuiContext* _context;
    TextureRef _fontTexture;
    bool _open = false;
    bool _hasFrame = false;
    int _widgetCount = 0;
    std::vector<TextureRef> _textures;  ///< Kept alive until the frame has been drawn.
    std::vector<Text> _texts;           ///< Reused from frame to frame.
    std::size_t _textCount = 0;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine
