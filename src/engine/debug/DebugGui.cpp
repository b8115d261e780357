/*
 * Turns the widget calls that subscribers make during OnGui into Dear ImGui items, pictures and
 * engine text. Run starts a pass by clearing what the last one left, raises OnGui and closes the
 * frame, which the compositor's event later draws. The first widget creates the context, and Begun
 * opens the frame for whichever widget comes first in a pass. Areas arrive in GUI units from the
 * top left and go through ToScreen before they reach the context.
 */
#include "engine/debug/DebugGui.h"

#include <imgui_internal.h>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/debug/GuiContext.h"
#include "engine/render/Compositor.h"

namespace engine {
namespace {

constexpr float DisabledAlpha = 0.4F;
constexpr float ItalicSlant = 0.2F;
constexpr float BoldThickening = 0.015F;  // In font sizes.
constexpr int MostBytesPerCharacter = 4;

/// Cuts what is being edited to the number of characters that its user data points to.
int LimitLength(ImGuiInputTextCallbackData* edit) {
    // The limit counts code points while Dear ImGui deletes bytes. With a limit of 3, "añbc" keeps
    // "añb", which is 4 of its 5 bytes, so one byte is deleted from position 4.
    const int most = *static_cast<const int*>(edit->UserData);
    const auto kept = static_cast<int>(text::Encode(text::Decode(edit->Buf).substr(0, most)).size());
    if (kept < edit->BufTextLen) {
        edit->DeleteChars(kept, edit->BufTextLen - kept);
    }
    return 0;
}

}  // namespace

DebugGui::DebugGui() {
    PerWorld<Compositor>().OnDrawDebugGui.Subscribe(*this, [this](DrawList& list) {
        if (_context) {
            _context->Draw(list);
        }
    });
}

// Defined here because the header only declares GuiContext, and the unique_ptr needs the whole
// type to delete it.
DebugGui::~DebugGui() = default;

void DebugGui::Run(Phase phase) {
    if (phase != Phase::Pointer) {
        return;
    }
    scale = 1;
    tint = {};
    // Cleared only here, so Covers keeps answering for this pass until the next one begins.
    _boxes.clear();
    Guarded([this] { OnGui.Raise(*this); });
    if (_context) {
        // Called also when no widget came in this pass; otherwise Draw would go on showing the
        // frame before.
        _context->End();
    }
}

void DebugGui::Box(const GuiArea& area, const GuiStyle& style) {
    // Recorded even when the style has no texture, so an invisible box still covers its area.
    _boxes.push_back(ToScreen(area));
    AddBackground(_boxes.back(), style, false, false, tint);
}

void DebugGui::Picture(const GuiArea& area, const TextureRef& texture) {
    // Not recorded in _boxes, so neither a picture nor a label covers anything.
    Begun().AddPicture(ToScreen(area), texture, tint);
}

void DebugGui::Label(const GuiArea& area, std::string_view text, const GuiStyle& style) {
    AddBackground(ToScreen(area), style, false, false, tint);
    AddText(area, text, style, tint);
}

Vec2 DebugGui::Measure(std::string_view text, const GuiStyle& style) {
    constexpr float Unbounded = 1e6F;
    TextLayout layout;
    layout.Set(text, {.box = Rect::Around(Vec2(0), Vec2(Unbounded)), .fontSize = style.fontSize, .wrap = false});
    // Padding counts on both sides: a text of 100 by 40 with padding (10, 5) needs 120 by 50.
    return layout.size() + 2.0F * style.padding;
}

bool DebugGui::Button(const GuiArea& area, std::string_view text, const GuiStyle& style, bool enabled) {
    const Rect rect = ToScreen(area);
    _boxes.push_back(rect);
    // Dear ImGui does not accept an invisible button without width or height.
    const Vec2 size = glm::max(rect.size(), 1.0F);
    // Taken for a disabled button too, so that the widgets after it keep their names when it is
    // switched on or off.
    const std::string name = Begun().PlaceWidget(rect);
    const bool pressed = enabled && ImGui::InvisibleButton(name.c_str(), {size.x, size.y});
    // Asks about the item placed last, so it has to follow the InvisibleButton directly. That
    // button draws nothing itself, which lets the background wait until its state is known.
    const bool hovered = enabled && ImGui::IsItemHovered();

    const Color color = enabled ? tint : tint.WithAlpha(tint.a * DisabledAlpha);
    AddBackground(rect, style, hovered, hovered && ImGui::IsItemActive(), color);
    AddText(area, text, style, color);
    return pressed;
}

void DebugGui::TextField(const GuiArea& area, std::string& text, int maxCharacters, const GuiStyle& style) {
    const Rect rect = ToScreen(area);
    _boxes.push_back(rect);
    const std::string name = Begun().PlaceWidget(rect);
    const ImGuiID id = ImGui::GetID(name.c_str());
    // The background must be in the draw list before InputText adds its letters, so the state is
    // looked up by id ahead of the widget.
    AddBackground(rect, style, ImGui::GetHoveredID() == id, ImGui::GetActiveID() == id, tint);

    GuiContext::SetFontSize(style.fontSize * scale);
    const Vec2 spare = rect.size() - Vec2(ImGui::CalcTextSize(text.c_str()).x, ImGui::GetFontSize());
    const Color color = style.textColor * tint;
    // Padding is what places the text in the field. A centered text 120 wide in a field of 200
    // leaves 80, so 40 go on the left; a text too wide falls back on the style's padding.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                        {std::max(style.centered ? spare.x / 2 : 0, style.padding.x * scale), spare.y / 2});
    ImGui::PushStyleColor(ImGuiCol_Text, {color.r, color.g, color.b, color.a});
    ImGui::SetNextItemWidth(rect.size().x);
    // InputText edits in the string's own storage, so there must be room for the longest text: 10
    // characters take 40 bytes. The extra byte passed below is the string's terminator.
    text.resize(std::max<std::size_t>(text.size(), maxCharacters * MostBytesPerCharacter));
    ImGui::InputText(name.c_str(), text.data(), text.size() + 1, ImGuiInputTextFlags_CallbackEdit, LimitLength,
                     &maxCharacters);
    // Cuts the string back to what was typed, without the zeros that filled the room.
    text.resize(std::char_traits<char>::length(text.c_str()));
    ImGui::PopStyleColor();
    ImGui::PopStyleVar();
}

bool DebugGui::Covers(Vec2 screenPoint) const {
    return std::ranges::any_of(_boxes, [screenPoint](const Rect& box) { return box.Contains(screenPoint); });
}

GuiContext& DebugGui::Begun() {
    if (!_context) {
        _context = std::make_unique<GuiContext>();
    }
    _context->Begin();
    return *_context;
}

Rect DebugGui::ToScreen(const GuiArea& area) const {
    // GUI y runs down and screen y up. On a screen 1000 high with scale 2, y 100 and height 50
    // give a top of 800 and a bottom of 700.
    const float top = CurrentWorld().screenSize().y - area.y * scale;
    return {{area.x * scale, top - area.height * scale}, {(area.x + area.width) * scale, top}};
}

void DebugGui::AddBackground(const Rect& rect, const GuiStyle& style, bool hovered, bool active, Color color) {
    // A held widget takes active, then hover, then normal, whichever is set first. With none set
    // nothing is drawn, rather than a white picture.
    const TextureRef& calm = (hovered || active) && style.hover ? style.hover : style.normal;
    if (const TextureRef& texture = active && style.active ? style.active : calm) {
        Begun().AddPicture(rect, texture, color);
    }
}

void DebugGui::AddText(const GuiArea& area, std::string_view text, const GuiStyle& style, Color color) {
    const GuiArea inner = area.Inset(style.padding.x, style.padding.y);
    const TextStyle layout{.box = Rect::Around(Vec2(0), {inner.width, inner.height}),
                           .alignment = {style.centered ? 0.5F : 0, 0.5F},
                           .fontSize = style.fontSize,
                           .wrap = false};
    // The layout box is centered on the origin, so scaling and slanting act about the middle of
    // the text. In italics a point 10 units above the middle moves 2 to the right.
    const Affine toScreen{{scale, 0}, {style.italic ? ItalicSlant * scale : 0, scale}, ToScreen(inner).center()};
    Begun().AddText(text, layout, toScreen, style.textColor * color, style.bold ? BoldThickening * style.fontSize : 0);
}

}  // namespace engine
