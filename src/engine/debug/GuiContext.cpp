/*
 * Runs a Dear ImGui frame for each pass that has widgets and replays its draw list into the
 * engine's. Begin feeds in the input and opens the window, the Add and Place calls fill it, End
 * renders it, and Draw may then show it until the next Begin. Text is kept aside in _texts, with a
 * mark in the draw list holding its place among the triangles. Points are flipped on the way in
 * and out, since Dear ImGui measures from the top.
 */
#include "engine/debug/GuiContext.h"

#include <cfloat>
#include <cstring>
#include <numeric>

#include "engine/assets/Assets.h"
#include "engine/scene/Input.h"
#include "engine/scene/Keyboard.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

constexpr float BakedLineHeight = 64;
// Dear ImGui needs a time step above zero, which a frame without elapsed time would not give.
constexpr float ShortestFrame = 1e-4F;

// Only keys that edit are passed on; letters come in as typed text.
constexpr std::array<std::pair<ImGuiKey, Key>, 8> EditingKeys{{{ImGuiKey_Backspace, Key::Backspace},
                                                               {ImGuiKey_Delete, Key::Delete},
                                                               {ImGuiKey_LeftArrow, Key::Left},
                                                               {ImGuiKey_RightArrow, Key::Right},
                                                               {ImGuiKey_Home, Key::Home},
                                                               {ImGuiKey_End, Key::End},
                                                               {ImGuiKey_Enter, Key::Enter},
                                                               {ImGuiKey_Escape, Key::Escape}}};

/// Between the engine's points and Dear ImGui's, either way.
Vec2 Flipped(Vec2 point) { return {point.x, ImGui::GetIO().DisplaySize.y - point.y}; }

ImVec2 ToGui(Vec2 point) { return {point.x, Flipped(point).y}; }

// The id is the bare pointer, which DrawTriangles casts back. It owns nothing, so someone must
// hold the texture until the frame is drawn.
ImTextureID IdOf(const TextureRef& texture) { return const_cast<Texture*>(texture.get()); }

/// Stands in the command list where the next text is to be drawn.
void TextMark(const ImDrawList* /*list*/, const ImDrawCmd* /*command*/) {}

/// The GUI lies over every canvas and every cover, so it follows the finger on the screen rather than the game's.
void FeedFinger(ImGuiIO& io) {
    const Input& input = TheInput();
    std::optional<Vec2> point = input.hoverPosition;
    const std::optional<Touch>& touch = input.screenTouch();
    if (touch) {
        // A canceled touch takes the pointer off the screen, so it cannot end as a press on the
        // widget beneath it.
        point = touch->phase == TouchPhase::Canceled ? std::nullopt : std::optional(touch->position);
    }
    io.MousePos = point ? ToGui(*point) : ImVec2(-FLT_MAX, -FLT_MAX);
    io.MouseDown[0] = touch && !touch->IsLifted();
}

void FeedKeys(ImGuiIO& io) {
    const Keyboard& keyboard = TheKeyboard();
    io.AddInputCharactersUTF8(keyboard.typed().c_str());
    for (const auto& [guiKey, key] : EditingKeys) {
        // Each key maps to its own number, so the array of held keys can be indexed by the Dear
        // ImGui key.
        io.KeyMap[guiKey] = guiKey;
        io.KeysDown[guiKey] = keyboard.WasPressed(key);
        io.KeysDownDuration[guiKey] = -1;  // The same key in two frames is two strokes, not one that is held.
    }
}

}  // namespace

GuiContext::GuiContext() : _context(ImGui::CreateContext()) {
    ImGui::GetIO().IniFilename = nullptr;
    // Without padding and border the window's contents, and so their clipping, reach to the edges
    // of the screen.
    ImGui::GetStyle().WindowPadding = {0, 0};
    ImGui::GetStyle().WindowBorderSize = 0;
    // A field's own frame is transparent, so the background drawn beneath it stays visible.
    ImGui::GetStyle().Colors[ImGuiCol_FrameBg] = {0, 0, 0, 0};
    LoadFont();
}

GuiContext::~GuiContext() { ImGui::DestroyContext(_context); }

void GuiContext::LoadFont() {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    std::string file = ReadFile(Font::File(), Font::File());
    ImFontConfig config;
    // The string owns the bytes, so the atlas must not free them. They have to last until
    // GetTexDataAsRGBA32 below has built the atlas.
    config.FontDataOwnedByAtlas = false;
    config.OversampleH = 1;
    atlas.AddFontFromMemoryTTF(file.data(), static_cast<int>(file.size()), BakedLineHeight, &config,
                               atlas.GetGlyphRangesVietnamese());
    unsigned char* pixels = nullptr;
    glm::ivec2 size(0);
    atlas.GetTexDataAsRGBA32(&pixels, &size.x, &size.y);

    // Its top row becomes row 0, so Dear ImGui's texture coordinates serve as they are.
    Image image(size.x, size.y);
    // Copied because the pixels belong to the atlas; both sides hold four bytes for each pixel of
    // the same size.
    std::memcpy(static_cast<void*>(image.pixels().data()), pixels, image.pixels().size_bytes());
    _fontTexture = Texture::Create(std::move(image), "debug font");
    atlas.SetTexID(IdOf(_fontTexture));
}

void GuiContext::Begin() {
    // Every widget comes through here, but only the first of a pass gets further.
    if (std::exchange(_open, true)) {
        return;
    }
    // Counting afresh gives the nth widget the same name in each frame, by which Dear ImGui knows
    // a held button or an edited field again. A widget that comes or goes therefore renames those
    // after it.
    _widgetCount = 0;
    _textCount = 0;
    // Last frame's pictures are let go only now, because Draw reads them after End.
    _textures.clear();

    ImGuiIO& io = ImGui::GetIO();
    // Must be set before the finger is fed, since flipping its position uses this height.
    io.DisplaySize = {CurrentWorld().screenSize().x, CurrentWorld().screenSize().y};
    io.DeltaTime = std::max(Time().unscaledDeltaTime(), ShortestFrame);
    FeedFinger(io);
    FeedKeys(io);
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("Screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoNav);
}

void GuiContext::End() {
    // True only if a widget opened a frame in this pass; without one there is nothing to render
    // and Draw shows nothing.
    _hasFrame = std::exchange(_open, false);
    if (_hasFrame) {
        ImGui::End();
        ImGui::Render();
    }
}

std::string GuiContext::PlaceWidget(const Rect& rect) {
    // Dear ImGui places an item by its top left corner, which is the least x and the greatest y on
    // the screen.
    ImGui::SetCursorScreenPos(ToGui({rect.min.x, rect.max.y}));
    // What follows the two hash signs counts for the id but is not shown.
    return fmt::format("##{}", _widgetCount++);
}

void GuiContext::AddPicture(const Rect& rect, const TextureRef& texture, Color color) {
    _textures.push_back(texture);
    // The bottom left corner goes first, so texture coordinate (0, 0) lands there and (1, 1) at
    // the top right.
    ImGui::GetWindowDrawList()->AddImage(IdOf(texture), ToGui(rect.min), ToGui(rect.max), {0, 0}, {1, 1},
                                         ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a}));
}

void GuiContext::AddText(std::string_view text, const TextStyle& style, const Affine& toScreen, Color color,
                         float thickening) {
    // Grows when needed and never shrinks, so the count, not the size, tells how many texts are
    // this frame's.
    _texts.resize(std::max(_texts.size(), _textCount + 1));
    Text& added = _texts[_textCount];
    added.layout.Set(text, style);
    added.toScreen = toScreen;
    added.color = color;
    added.thickening = thickening;
    ++_textCount;
    // The mark also splits the draw command, so triangles added before it stay below the text and
    // later ones come above.
    ImGui::GetWindowDrawList()->AddCallback(TextMark, nullptr);
}

void GuiContext::SetFontSize(float pixels) {
    // The atlas is baked by line height, so the size is first multiplied by the font's height. For
    // 32 pixels and a height of 1.2 the scale is 38.4 / 64 = 0.6. It applies to the current
    // window, so a frame must be open.
    ImGui::SetWindowFontScale(pixels * PerWorld<Font>().height() / BakedLineHeight);
}

void GuiContext::Draw(DrawList& list) {
    if (!_hasFrame) {
        return;
    }
    const ImDrawData& frame = *ImGui::GetDrawData();
    // Each AddText left one mark, in the same order, so stepping on at each mark finds the text
    // that belongs to it.
    auto text = _texts.begin();
    for (const ImDrawList* source : std::span(frame.CmdLists, frame.CmdListsCount)) {
        for (const ImDrawCmd& command : source->CmdBuffer) {
            if (command.UserCallback == nullptr) {
                DrawTriangles(*source, command, list);
                continue;
            }
            // The thickened letters go down first and the plain ones over them.
            if (text->thickening > 0) {
                text->layout.Draw(list, text->toScreen, text->color, text->thickening);
            }
            text->layout.Draw(list, text->toScreen, text->color);
            ++text;
        }
    }
}

void GuiContext::DrawTriangles(const ImDrawList& source, const ImDrawCmd& command, DrawList& list) {
    _vertices.clear();
    // Shared vertices are written out once per use, so the indices simply count up: a rectangle's
    // 6 indices become 6 vertices, numbered 0 to 5.
    for (const ImDrawIdx index : std::span(source.IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
        const ImDrawVert& vertex = source.VtxBuffer[index];
        const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
        _vertices.push_back(
            {Flipped({vertex.pos.x, vertex.pos.y}), {vertex.uv.x, vertex.uv.y}, {color.x, color.y, color.z, color.w}});
    }
    _indices.resize(_vertices.size());
    std::iota(_indices.begin(), _indices.end(), 0);

    const ImVec4 clip = command.ClipRect;
    // The clip holds left, top, right and bottom, and flipping swaps top and bottom. On a screen
    // 1000 high, (0, 100, 50, 300) becomes (0, 700) to (50, 900).
    list.PushClip({Flipped({clip.x, clip.w}), Flipped({clip.z, clip.y})});
    list.AddTriangles({.texture = static_cast<const Texture*>(command.TextureId)}, {}, _vertices, _indices);
    list.PopClip();
}

}  // namespace engine
