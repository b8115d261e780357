/*
 * Draws a DrawList through SDL, either whole or only in the areas that changed. Changes go
 * straight into the window's buffer where that can be presented in parts, and otherwise into a
 * picture kept in a texture and copied to the window. Both ways find the changes, draw them and
 * only then keep the list for the next comparison. Shapes at the bottom of the list that have long
 * stayed the same are held in a second texture, described by _under, so that an area can start
 * from them. TakeVertices must run before batches are drawn, as they read the shared _vertices.
 */
#include "engine/render/RenderDevice.h"

#include <optional>
#include <stdexcept>

#include <SDL_hints.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

// How many frames the shapes under the changes must stay as they are before a picture of them is drawn: it costs as
// much as drawing them whole.
constexpr int FramesUnderRests = 30;

SDL_Vertex Between(const SDL_Vertex& from, const SDL_Vertex& to, float share) {
    const auto channel = [share](Uint8 a, Uint8 b) {
        // The channels are mixed as floats so that a falling one works too: from 200 to 100 at a
        // share of 0.25 gives 175.
        return static_cast<Uint8>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - a) * share));
    };
    const auto mix = [share](float a, float b) { return a + (b - a) * share; };
    return {{mix(from.position.x, to.position.x), mix(from.position.y, to.position.y)},
            {channel(from.color.r, to.color.r), channel(from.color.g, to.color.g), channel(from.color.b, to.color.b),
             channel(from.color.a, to.color.a)},
            {mix(from.tex_coord.x, to.tex_coord.x), mix(from.tex_coord.y, to.tex_coord.y)}};
}

/// Appends the corners of the part of `triangle` whose texture rows lie from `low` to `high`, in order. A point on the
/// edge between two bands is found from the triangle's own corners, so both bands agree on it to the bit and no seam
/// opens between them.
void CutBetween(const std::array<SDL_Vertex, 3>& triangle, float low, float high, std::vector<SDL_Vertex>& corners) {
    // Each edge gives its starting corner, if that lies within, and then its crossings, so the
    // corners come out in the triangle's own winding. A triangle cut on both sides has up to five.
    for (std::size_t index = 0; index < triangle.size(); ++index) {
        const SDL_Vertex& from = triangle[index];
        const SDL_Vertex& to = triangle[(index + 1) % triangle.size()];
        const float v0 = from.tex_coord.y;
        const float v1 = to.tex_coord.y;
        // Both ends count as within, while a crossing below must lie strictly between the corners.
        // A corner exactly on a line is thus added once, not twice.
        if (v0 >= low && v0 <= high) {
            corners.push_back(from);
        }
        std::array<float, 2> crossings{};
        std::size_t count = 0;
        for (const float line : {low, high}) {
            if ((v0 < line && v1 > line) || (v0 > line && v1 < line)) {
                crossings.at(count++) = (line - v0) / (v1 - v0);
            }
        }
        // An edge with falling rows meets the high line first. From 1 to 0 with lines at 0.25 and
        // 0.5 the shares are 0.75 and 0.5, and must be swapped to keep the corners in order.
        if (count == 2 && crossings[1] < crossings[0]) {
            std::swap(crossings[0], crossings[1]);
        }
        for (const float share : std::span(crossings).first(count)) {
            corners.push_back(Between(from, to, share));
        }
    }
}

/// Whether the box around the vertices meets the area, both in the device's pixels.
bool Meets(std::span<const SDL_Vertex> vertices, const SDL_Rect& area) {
    if (vertices.empty()) {
        return false;
    }
    SDL_FPoint low = vertices.front().position;
    SDL_FPoint high = low;
    for (const SDL_Vertex& vertex : vertices) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    // A pixel's centre lies half a pixel in; a whole pixel of slack leaves rounding no say.
    return low.x <= static_cast<float>(area.x + area.w) + 1 && high.x >= static_cast<float>(area.x) - 1 &&
           low.y <= static_cast<float>(area.y + area.h) + 1 && high.y >= static_cast<float>(area.y) - 1;
}

/// In the device's pixels, whose rows count from the top.
SDL_Rect ClipArea(const Rect& clip, const Rect& screen) {
    // Edges are rounded and the size is their difference, so clips that share an edge still meet
    // exactly. From 10.4 to 20.6 gives 10 and 21, a width of 11. On a screen 600 high, rows 100 to
    // 250 from the bottom start at 350 from the top.
    const int left = RoundToInt(clip.min.x);
    const int top = RoundToInt(screen.max.y - clip.max.y);
    return {left, top, RoundToInt(clip.max.x) - left, RoundToInt(screen.max.y - clip.min.y) - top};
}

// The source is added as it is to the destination times one less the source's alpha. Premultiplied
// colours blend normally by this, and those with alpha 0 simply add.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SdlPointer<SDL_Renderer, SDL_DestroyRenderer> OpenRenderer(SDL_Window& window, bool waitForDisplay) {
    // SDL reads this hint while it creates the renderer, so it has to be set first.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SdlPointer<SDL_Renderer, SDL_DestroyRenderer> renderer(
        SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | (waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0)));
    // Setting the mode at once also finds a renderer that cannot blend this way before anything is
    // drawn.
    if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlend()) != 0) {
        throw std::runtime_error(fmt::format("Drawing needs OpenGL, which did not start: {}", SDL_GetError()));
    }
    return renderer;
}

}  // namespace

RenderDevice::RenderDevice(SDL_Window& window, bool waitForDisplay, Drawing drawing)
    : _renderer(OpenRenderer(window, waitForDisplay)),
      _drawing(drawing),
      _inWindow(drawing == Drawing::ByChanges ? SubBufferCopy::For(window) : nullptr),
      _textures(*_renderer) {}

RenderDevice::~RenderDevice() = default;

void RenderDevice::Draw(const DrawList& list) {
    Paint(list);
    if (_inWindow) {
        _changes.Find(list);
        // The kept texture holds the shapes before _under.end, so a change to one of those makes
        // it stale.
        if (_changes.firstChanged() < _under.end) {
            DropUnder();
        }
        // The window's buffer shows this list now, and the next frame's changes are drawn over it.
        _changes.Keep(list);
        _placeShown = PlaceInWindow(list);
        _toPresent.assign(1, {0, 0, RoundToInt(size().x), RoundToInt(size().y)});
    }
}

void RenderDevice::Paint(const DrawList& list) {
    _textures.Sweep();
    // SDL clears the whole target whatever the viewport, so this also blackens or colours the bars
    // beside the screen with the background.
    Clear(list);

    const glm::ivec2 screen = glm::round(list.screen().max);
    // The screen is centred: 960x720 in a window of 1280x720 starts at 160, 0. While a texture is
    // the target, size() is the texture's, so a picture of the screen's size is filled from its
    // corner.
    const glm::ivec2 corner = (glm::ivec2(size()) - screen) / 2;
    const SDL_Rect viewport{corner.x, corner.y, screen.x, screen.y};
    SDL_RenderSetViewport(_renderer.get(), &viewport);

    TakeVertices(list);
    DrawBatches(list);
}

// True tells the caller that something was drawn; drawing whole compares nothing and so is always
// true.
bool RenderDevice::DrawChanges(const DrawList& list) {
    if (_drawing == Drawing::Whole) {
        Paint(list);
        _placeShown = PlaceInWindow(list);
        return true;
    }
    return _inWindow ? DrawChangesInWindow(list) : DrawChangesThroughPicture(list);
}

bool RenderDevice::DrawChangesInWindow(const DrawList& list) {
    const PixelRect place = PlaceInWindow(list);
    _changes.Find(list);
    // An unchanged list must still be drawn again when a resized window puts the screen elsewhere.
    const bool moved = place.x != _placeShown.x || place.y != _placeShown.y || place.width != _placeShown.width ||
                       place.height != _placeShown.height;
    if (_changes.IsUnchanged() && !moved) {
        return false;
    }
    _toPresent.clear();
    if (_changes.whole() || moved) {
        DropUnder();
        Paint(list);
        _toPresent.push_back({0, 0, RoundToInt(size().x), RoundToInt(size().y)});
        // The driver may keep a buffer of the window's old size until a swap.
        _swapNext = _swapNext || (moved && _placeShown.width > 0);
    } else {
        _textures.Sweep();
        TakeVertices(list);
        // The place counts rows from the window's bottom and the viewport from its top, hence the
        // turn.
        const SDL_Rect viewport{place.x, RoundToInt(size().y) - place.y - place.height, place.width, place.height};
        SDL_RenderSetViewport(_renderer.get(), &viewport);
        // Asked once for each frame drawn by areas, because the question itself advances the count
        // of frames watched.
        if (IsUnderDue()) {
            // This draws the whole screen anew, so presenting the changed areas alone would not be
            // enough.
            PaintOverUnder(list);
            _toPresent.push_back({0, 0, RoundToInt(size().x), RoundToInt(size().y)});
        } else {
            for (const PixelRect& area : _changes.areas()) {
                DrawArea(list, area);
                // Areas count from the screen's corner, presented parts from the window's.
                _toPresent.push_back({place.x + area.x, place.y + area.y, area.width, area.height});
            }
        }
    }
    _changes.Keep(list);
    _placeShown = place;
    return true;
}

PixelRect RenderDevice::PlaceInWindow(const DrawList& list) const {
    const glm::ivec2 screen = glm::round(list.screen().max);
    const glm::ivec2 window = size();
    // As `Paint` centres it, whose rows count from the top.
    const glm::ivec2 corner = (window - screen) / 2;
    // With an odd remainder the two ends differ: a screen 600 high in a window of 721 starts 60
    // rows from the top, but 721 - 60 - 600 = 61 from the bottom.
    return {corner.x, window.y - corner.y - screen.y, screen.x, screen.y};
}

bool RenderDevice::DrawChangesThroughPicture(const DrawList& list) {
    const glm::ivec2 screen = glm::round(list.screen().max);
    // Taken while the window is still the target, since size() would give the picture's size after
    // the switch below.
    const glm::ivec2 window = size();
    // The first frame goes straight to the window, which so shows sooner; the picture is made with the next.
    if (!std::exchange(_hasShown, true) || !HasPicture(screen)) {
        // Nothing is kept of a frame drawn this way, so the picture, once there is one, starts
        // from a whole drawing.
        DropUnder();
        Paint(list);
        return true;
    }
    _changes.Find(list);
    // After a resize the picture has to be shown again in its new place, even if the list is the
    // same.
    if (_changes.IsUnchanged() && window == _windowShown) {
        return false;
    }
    if (SDL_SetRenderTarget(_renderer.get(), _picture.get()) != 0) {
        // The target could not be set, so the window is still the one drawn to; later frames do
        // not try a picture again.
        DropPicture();
        DropUnder();
        Paint(list);
        return true;
    }
    if (_changes.whole()) {
        DropUnder();
        Paint(list);
    } else {
        _textures.Sweep();
        TakeVertices(list);
        if (IsUnderDue()) {
            _under.drawn = DrawUnder(list);
            // DrawUnder leaves its own texture as the target, and the areas belong in the picture.
            SDL_SetRenderTarget(_renderer.get(), _picture.get());
        }
        SDL_RenderSetViewport(_renderer.get(), nullptr);
        for (const PixelRect& area : _changes.areas()) {
            DrawArea(list, area);
        }
    }
    _changes.Keep(list);
    // The window must be the target again before ShowPicture, which copies the picture into it and
    // centres by its size.
    SDL_SetRenderTarget(_renderer.get(), nullptr);
    ShowPicture(list);
    _windowShown = window;
    return true;
}

// Watches the lowest changed shape over a run of FramesUnderRests frames, and says when the shapes
// below it should be drawn into the kept texture. If the lowest change in a run is at shape 40,
// its last frame sets the end to 40 and shapes 0 to 39 are kept. Should a later run never go below
// 60, they are drawn again up to 60; a run that reaches 40 again changes nothing.
bool RenderDevice::IsUnderDue() {
    const std::size_t first = _changes.firstChanged();
    if (_under.drawn && first < _under.end) {
        _under.drawn = false;
        // A run in which the kept shapes changed does not count as rest, so one more full run must
        // pass before they are drawn again.
        _under.steady = false;
    }
    // One change low in the list lowers the mark for the rest of the run.
    _under.lowest = std::min(_under.lowest, first);
    if (++_under.watched < FramesUnderRests) {
        return false;
    }
    // What stayed as it was over the last frames is likely to stay so: it is drawn once, or again to take in more.
    const std::size_t end = std::exchange(_under.lowest, std::numeric_limits<std::size_t>::max());
    const bool steady = std::exchange(_under.steady, true);
    _under.watched = 0;
    // With nothing drawn the new end need only be above 0; otherwise it must take in more than the
    // texture already holds.
    if (!steady || _under.failed || end <= (_under.drawn ? _under.end : 0)) {
        return false;
    }
    _under.end = end;
    _under.drawn = false;
    return true;
}

// Starts the watch afresh. The steady flag is set so that the very next full run may lead to a new
// drawing. The texture itself stays for reuse, as does a note that it could not be made.
void RenderDevice::DropUnder() {
    _under.drawn = false;
    _under.lowest = std::numeric_limits<std::size_t>::max();
    _under.watched = 0;
    _under.steady = true;
}

bool RenderDevice::HasUnderTexture(glm::ivec2 screen) {
    if (!_under.texture || _under.size != screen) {
        _under.size = screen;
        _under.texture = TextureCache::DeviceTexture(
            SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, screen.x, screen.y));
        if (!_under.texture) {
            Log::Warning("What lies under a frame's changes is drawn again with them: {}", SDL_GetError());
            // The flag is not cleared again, so IsUnderDue stops asking for a texture that cannot
            // be made.
            _under.failed = true;
            return false;
        }
        // The texture replaces what it is copied onto, pixel for pixel, with neither blending nor
        // smoothing.
        SDL_SetTextureBlendMode(_under.texture.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(_under.texture.get(), SDL_ScaleModeNearest);
    }
    return true;
}

// Expects IsUnderDue to have set the end and the vertices to be taken. On success the target is
// left on the kept texture, which the caller must change back. On failure the shapes are simply
// drawn with each area.
bool RenderDevice::DrawUnder(const DrawList& list) {
    if (!HasUnderTexture(glm::round(list.screen().max)) ||
        SDL_SetRenderTarget(_renderer.get(), _under.texture.get()) != 0) {
        return false;
    }
    SDL_RenderSetViewport(_renderer.get(), nullptr);
    Clear(list);
    DrawBatches(list, 0, _under.end);
    // Lifts the clip that the last batch left behind.
    SDL_RenderSetClipRect(_renderer.get(), nullptr);
    return true;
}

void RenderDevice::PaintOverUnder(const DrawList& list) {
    // A texture's rows run the other way from a window's, which turns the edge that takes a pixel centre lying on it:
    // so what lies under is drawn in the window, as it is shown, and read from there.
    SDL_RenderSetClipRect(_renderer.get(), nullptr);
    Clear(list);
    // Only the resting shapes are in the buffer when it is read; the others follow after.
    DrawBatches(list, 0, _under.end);
    const glm::ivec2 screen = glm::round(list.screen().max);
    _under.pixels.resize(static_cast<std::size_t>(screen.x) * screen.y);
    const int pitch = screen.x * static_cast<int>(sizeof(Pixel));
    SDL_RenderSetClipRect(_renderer.get(), nullptr);
    // The steps run in order and stop at the first failure, which leaves the texture unused. The
    // frame comes out right either way, since the rest is drawn on top below. Reading and
    // uploading both go from the top row, so nothing needs turning.
    _under.drawn =
        HasUnderTexture(screen) &&
        SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, _under.pixels.data(), pitch) == 0 &&
        SDL_UpdateTexture(_under.texture.get(), nullptr, _under.pixels.data(), pitch) == 0;
    DrawBatches(list, _under.end, std::numeric_limits<std::size_t>::max());
}

void RenderDevice::Clear(const DrawList& list) {
    const Pixel background = Pixel::From(list.background());
    // The background's own alpha is ignored, so the target is always opaque.
    SDL_SetRenderDrawColor(_renderer.get(), background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(_renderer.get());
}

bool RenderDevice::HasPicture(glm::ivec2 size) {
    if (_hasNoTargets) {
        return false;
    }
    if (!_picture || size != _pictureSize) {
        // A new picture holds no earlier frame, so there is nothing to compare with and the next
        // drawing must be whole.
        _changes.Forget();
        _pictureSize = size;
        _picture = TextureCache::DeviceTexture(
            SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
        if (!_picture) {
            DropPicture();
            return false;
        }
        SDL_SetTextureBlendMode(_picture.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(_picture.get(), SDL_ScaleModeNearest);
    }
    return true;
}

void RenderDevice::DropPicture() {
    Log::Warning("Every frame is drawn whole, since the device keeps no picture of its own: {}", SDL_GetError());
    _picture.reset();
    _changes.Forget();
    // Set for good: HasPicture refuses from now on and each frame goes straight to the window.
    _hasNoTargets = true;
}

void RenderDevice::ShowPicture(const DrawList& list) {
    SDL_RenderSetViewport(_renderer.get(), nullptr);
    SDL_RenderSetClipRect(_renderer.get(), nullptr);
    const glm::ivec2 window = size();
    // A picture of the window's exact size covers everything, and the clearing is saved.
    if (window != _pictureSize) {
        Clear(list);  // The bars beside the picture.
    }
    const glm::ivec2 corner = (window - _pictureSize) / 2;
    const SDL_Rect place{corner.x, corner.y, _pictureSize.x, _pictureSize.y};
    SDL_RenderCopy(_renderer.get(), _picture.get(), nullptr, &place);
}

Image RenderDevice::ReadPicture() {
    if (_inWindow) {
        return _inWindow->Read(_placeShown);
    }
    // Drawn whole, the picture is in the window's buffer until it is presented, where the viewport holds the screen.
    const bool inWindow = _drawing == Drawing::Whole;
    if (!inWindow && (!_picture || SDL_SetRenderTarget(_renderer.get(), _picture.get()) != 0)) {
        throw std::runtime_error(fmt::format("There is no picture to read: {}", SDL_GetError()));
    }
    const glm::ivec2 size = inWindow ? glm::ivec2(_placeShown.width, _placeShown.height) : _pictureSize;
    Image image(size.x, size.y);
    const int failed = SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels().data(),
                                            image.width() * static_cast<int>(sizeof(Pixel)));
    // The target goes back to the window before the failure is reported, so that an exception does
    // not leave later drawing in the picture.
    SDL_SetRenderTarget(_renderer.get(), nullptr);
    if (failed != 0) {
        throw std::runtime_error(fmt::format("The picture cannot be read: {}", SDL_GetError()));
    }
    image.FlipRows();
    return image;
}

void RenderDevice::DrawBatches(const DrawList& list, std::size_t fromShape, std::size_t endShape) {
    for (const DrawList::Batch& batch : list.batches()) {
        const std::size_t batchEnd = batch.firstShape + batch.shapeCount;
        // Shapes from fromShape up to but not including endShape are drawn, so a batch that merely
        // touches either end is passed over.
        if (batchEnd <= fromShape || batch.firstShape >= endShape) {
            continue;
        }
        Clip(batch.clip, list.screen());
        if (batch.firstShape >= fromShape && batchEnd <= endShape) {
            DrawBatch(batch, list.indices().subspan(batch.firstIndex, batch.indexCount));
        } else {
            // Only a batch that straddles a limit needs its indices gathered: shapes 30 to 49 with
            // an end of 40 give those of 30 to 39.
            list.IndicesMeeting(batch, list.screen(), _areaIndices, fromShape, endShape);
            DrawBatch(batch, _areaIndices);
        }
    }
}

// Searches from the top of the list down and gives the first shape found that hides everything
// beneath it in the area, so that drawing can begin there.
std::optional<std::size_t> RenderDevice::TopCover(const DrawList& list, const Rect& area) {
    const std::span<const DrawList::Shape> shapes = list.shapes();
    const std::span<const DrawList::Batch> batches = list.batches();
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        if (!batch->bounds.Overlaps(area)) {
            continue;
        }
        // Testing before the decrement lets an unsigned index stop cleanly at 0: a first shape of
        // 3 and a count of 2 visit 4, then 3.
        for (std::size_t shape = batch->firstShape + batch->shapeCount; shape-- > batch->firstShape;) {
            if (list.Covers(shapes[shape], area) && (batch->texture == nullptr || IsWhollyOpaque(*batch->texture))) {
                return shape;
            }
        }
    }
    return std::nullopt;
}

bool RenderDevice::IsWhollyOpaque(const Texture& texture) {
    const TextureCache::Copy& copy = _textures.Get(texture);
    // DrawBatch skips a band without a texture, which would leave a hole, so each must have one.
    // The test for no bands is needed because all_of holds for an empty range.
    return copy.opaque && copy.complete && !copy.bands.empty() &&
           std::ranges::all_of(copy.bands,
                               [](const TextureCache::Band& band) { return static_cast<bool>(band.texture); });
}

void RenderDevice::DrawArea(const DrawList& list, const PixelRect& area) {
    const int height = RoundToInt(list.screen().max.y);
    // SDL's rows count from the top: on a screen 600 high, an area 50 high at row 100 starts at
    // 600 - 100 - 50 = 450.
    const SDL_Rect within{area.x, height - area.y - area.height, area.width, area.height};
    const Rect around{Vec2(area.x, area.y), Vec2(area.x + area.width, area.y + area.height)};
    // What lies under an opaque rectangle that covers the area does not show: a screen over a level, a backdrop.
    const std::optional<std::size_t> cover = TopCover(list, around);
    // The kept texture is of use only if it reaches past the cover. With an end of 10 and a cover
    // at 5 it already contains the cover; with the cover at 20 it would be wholly hidden, and
    // drawing starts at 20.
    const bool fromUnder = _under.drawn && _under.end > cover.value_or(0);
    if (fromUnder) {
        SDL_RenderSetClipRect(_renderer.get(), &within);
        // The same rectangle serves for both sides, as the texture has the screen's size and the
        // viewport starts at the screen's corner.
        SDL_RenderCopy(_renderer.get(), _under.texture.get(), &within, &within);
    } else if (!cover) {
        SDL_RenderSetClipRect(_renderer.get(), &within);
        const Pixel background = Pixel::From(list.background());
        // The fill has to replace the last frame's pixels, not blend with them. The clip confines
        // it to the area, and the usual mode is put back afterwards.
        SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer.get(), background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
        SDL_RenderFillRect(_renderer.get(), nullptr);
        SDL_SetRenderDrawBlendMode(_renderer.get(), PremultipliedBlend());
    }
    // The cover itself is included, since nothing was cleared for it, while the shapes in the kept
    // texture are not drawn twice.
    const std::size_t firstShown = fromUnder ? _under.end : cover.value_or(0);
    for (const DrawList::Batch& batch : list.batches()) {
        if (batch.firstShape + batch.shapeCount <= firstShown || !batch.bounds.Overlaps(around)) {
            continue;
        }
        list.IndicesMeeting(batch, around, _areaIndices, firstShown);
        if (_areaIndices.empty()) {
            continue;
        }
        // Shapes may reach beyond the area, where the last frame's pixels stay. Unclipped, a
        // translucent one would be blended there a second time.
        SDL_Rect clip = within;
        if (batch.clip != list.screen()) {
            const SDL_Rect own = ClipArea(batch.clip, list.screen());
            if (SDL_IntersectRect(&own, &within, &clip) == SDL_FALSE) {
                continue;
            }
        }
        SDL_RenderSetClipRect(_renderer.get(), &clip);
        DrawBatch(batch, _areaIndices, &clip);
    }
}

void RenderDevice::Present() {
    // Without a window copy each frame is swapped. With one, a swap is made only when asked for,
    // and the request is used up here.
    if (!_inWindow || std::exchange(_swapNext, false)) {
        SDL_RenderPresent(_renderer.get());
        if (_inWindow) {
            // A swapped buffer holds nothing that can be trusted.
            _changes.Forget();
        }
        return;
    }
    // SDL holds drawing commands back, and they must reach the buffer before parts of it are
    // shown.
    SDL_RenderFlush(_renderer.get());
    // The window system takes a rectangle that reaches outside the window as a fault of the program, and ends it.
    const SDL_Rect window{0, 0, RoundToInt(size().x), RoundToInt(size().y)};
    for (PixelRect& area : _toPresent) {
        SDL_Rect within{};
        const SDL_Rect asked{area.x, area.y, area.width, area.height};
        // A part wholly outside the window becomes an empty rectangle.
        area = SDL_IntersectRect(&asked, &window, &within) == SDL_TRUE
                   ? PixelRect{within.x, within.y, within.w, within.h}
                   : PixelRect{};
    }
    if (!_inWindow->Present(_toPresent)) {
        Log::Info("The window refused a part of its picture; the next is drawn whole");
        _changes.Forget();
        _swapNext = true;
    }
    _toPresent.clear();
}

// Paints into a texture of the screen's size and reads that back. What is known of the last shown
// frame is not touched, so the next changes are still found against it.
Image RenderDevice::Capture(const DrawList& list) {
    Image image(RoundToInt(list.screen().max.x), RoundToInt(list.screen().max.y));
    const auto fail = [&] {
        throw std::runtime_error(
            fmt::format("A picture of {}x{} cannot be taken: {}", image.width(), image.height(), SDL_GetError()));
    };
    // Ending the target turns the renderer back to the window.
    const TextureCache::DeviceTexture target(SDL_CreateTexture(
        _renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, image.width(), image.height()));
    if (!target || SDL_SetRenderTarget(_renderer.get(), target.get()) != 0) {
        fail();
    }
    Paint(list);
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels().data(),
                             image.width() * static_cast<int>(sizeof(Pixel))) != 0) {
        fail();
    }
    image.FlipRows();
    return image;
}

Vec2 RenderDevice::size() const {
    glm::ivec2 size(0);
    SDL_GetRendererOutputSize(_renderer.get(), &size.x, &size.y);
    // At least 1 by 1, even when the query fails and leaves zeros.
    return glm::max(size, 1);
}

// Turns rows to count from the top and keeps the list's order, so that a batch's firstVertex holds
// for _vertices too. Texture rows are not turned.
void RenderDevice::TakeVertices(const DrawList& list) {
    const float height = list.screen().max.y;
    _vertices.clear();
    for (const auto& [position, uv, color] : list.vertices()) {
        // SDL refuses a whole batch for one texture coordinate that rounding has put outside 0 to 1.
        _vertices.push_back(
            {{position.x, height - position.y}, {color.r, color.g, color.b, color.a}, {Clamp01(uv.x), Clamp01(uv.y)}});
    }
}

void RenderDevice::Clip(const Rect& clip, const Rect& screen) {
    const SDL_Rect area = ClipArea(clip, screen);
    // A null rectangle switches clipping off, which the whole screen does not need.
    SDL_RenderSetClipRect(_renderer.get(), clip == screen ? nullptr : &area);
}

void RenderDevice::DrawBatch(const DrawList::Batch& batch, std::span<const int> indices, const SDL_Rect* within) {
    const auto vertices = std::span(_vertices).subspan(batch.firstVertex, batch.vertexCount);
    if (batch.texture == nullptr) {
        Send(nullptr, vertices, indices);
        return;
    }
    const TextureCache::Copy& copy = _textures.Get(*batch.texture);
    // A backdrop is most of a frame's pixels, and needs no blending.
    const auto isOpaque = [](const SDL_Vertex& vertex) { return vertex.color.a == SDL_ALPHA_OPAQUE; };
    const SDL_BlendMode blend =
        copy.opaque && std::ranges::all_of(vertices, isOpaque) ? SDL_BLENDMODE_NONE : PremultipliedBlend();
    for (const TextureCache::Band& band : copy.bands) {
        if (!band.texture) {
            continue;
        }
        SDL_SetTextureBlendMode(band.texture.get(), blend);
        // A single band holds the whole texture, so the coordinates fit as they are.
        if (copy.bands.size() == 1) {
            Send(band.texture.get(), vertices, indices);
        } else {
            CutToBand(vertices, indices, band, static_cast<float>(batch.texture->height()));
            // After cutting, many bands of a tall texture may lie outside the area, and sending
            // them would draw nothing.
            if (within == nullptr || Meets(_bandVertices, *within)) {
                Send(band.texture.get(), _bandVertices, _bandIndices);
            }
        }
    }
}

void RenderDevice::Send(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
    // SDL takes a null index pointer to mean the vertices in their plain order, so an empty span
    // must not reach it.
    if (!indices.empty()) {
        SDL_RenderGeometry(_renderer.get(), texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
    }
}

void RenderDevice::CutToBand(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                             const TextureCache::Band& band, float height) {
    _bandVertices.clear();
    _bandIndices.clear();
    // The rows that are the band's own decide the cut, while its firstRow and rows below place
    // them within its texture.
    const float low = static_cast<float>(band.ownFirst) / height;
    const float high = static_cast<float>(band.ownEnd) / height;
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        const std::array triangle{vertices[indices[first]], vertices[indices[first + 1]], vertices[indices[first + 2]]};
        const int start = static_cast<int>(_bandVertices.size());
        CutBetween(triangle, low, high, _bandVertices);
        const int corners = static_cast<int>(_bandVertices.size()) - start;
        // The cut part is convex, so a fan from its first corner fills it: five corners give 0 1
        // 2, 0 2 3 and 0 3 4. Fewer than three corners give no triangle.
        for (int corner = 1; corner + 1 < corners; ++corner) {
            _bandIndices.insert(_bandIndices.end(), {start, start + corner, start + corner + 1});
        }
        for (SDL_Vertex& vertex : std::span(_bandVertices).subspan(start)) {
            // From a share of the whole texture to a share of the band: 0.5 of 1000 rows is row
            // 500, and in a band of 300 rows from 400 that is 100 / 300, a third.
            vertex.tex_coord.y =
                (vertex.tex_coord.y * height - static_cast<float>(band.firstRow)) / static_cast<float>(band.rows);
        }
    }
}

}  // namespace engine
