// Drawing a backdrop and 40 sprites at 540x960: through the game's renderer, and as a bare SDL loop that draws the same
// quads, which is the floor that the renderer is held to. The floor is defined first, so that it runs first.
#include <array>
#include <vector>

#include <SDL_render.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/base/TempFolder.h"
#include "engine/host/Video.h"
#include "engine/render/Camera.h"
#include "engine/render/Compositor.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "support/Limit.h"
#include "support/Results.h"

namespace bench {
namespace {

using engine::Image;
using engine::Pixel;
using engine::Vec2;

constexpr int ScreenWidth = 540;
constexpr int ScreenHeight = 960;
constexpr float PixelsPerUnit = 100;
constexpr float HalfViewHeight = 9.6F;                                      // In world units.
constexpr float ScreenPixelsPerUnit = ScreenHeight / (2 * HalfViewHeight);  // 50 at this size.
constexpr int Pictures = 10;
constexpr int SpritesEach = 4;
constexpr int SpriteSide = 200;  // Pixels: two units.
constexpr double LimitRatio = 1.25;

/// A backdrop of the view's size at 100 pixels to the unit, graded from dusk to sand.
Image Backdrop() {
    Image image(1080, 1920);
    for (int y = 0; y < image.height(); ++y) {
        const float t = static_cast<float>(y) / static_cast<float>(image.height());
        const Pixel row{static_cast<std::uint8_t>(230 - 173 * t), static_cast<std::uint8_t>(201 - 137 * t),
                        static_cast<std::uint8_t>(163 - 56 * t), 255};
        for (int x = 0; x < image.width(); ++x) {
            image.at(x, y) = row;
        }
    }
    return image;
}

/// A disc with a soft edge, of one of several colours.
Image Disc(int which) {
    Image image(SpriteSide, SpriteSide);
    const float radius = SpriteSide / 2.0F;
    const Pixel fill{static_cast<std::uint8_t>(40 + 20 * which), static_cast<std::uint8_t>(200 - 15 * which), 120, 255};
    for (int y = 0; y < SpriteSide; ++y) {
        for (int x = 0; x < SpriteSide; ++x) {
            const float distance = glm::length(Vec2(x, y) + 0.5F - radius);
            Pixel pixel = fill;
            pixel.a = static_cast<std::uint8_t>(255 * std::clamp(radius - distance, 0.0F, 1.0F));
            image.at(x, y) = pixel;
        }
    }
    return image;
}

/// Where sprite `i` stands, in world units: five columns and eight rows within the play area.
Vec2 PlaceOf(int i) {
    const int column = i % 5;
    const int row = i / 5;
    return {static_cast<float>(column - 2) * 2, static_cast<float>(row) * 2 - 7};
}

/// Draws a frame and waits until the device has finished it, as a frame that is shown must.
void Finish(SDL_Renderer& renderer) {
    Pixel pixel;
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_RenderReadPixels(&renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
    SDL_RenderPresent(&renderer);
}

SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Texture* Upload(SDL_Renderer& renderer, Image image, bool opaque) {
    image.Premultiply();
    image.FlipRows();  // SDL's rows run from the top.
    SDL_Texture* texture =
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
    SDL_UpdateTexture(texture, nullptr, image.pixels().data(), image.width() * static_cast<int>(sizeof(Pixel)));
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : PremultipliedBlend());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);  // As the game's, which scale smoothly.
    return texture;
}

/// Appends a quad of `size` screen pixels centred on `centre`, measured from the top left.
void AddQuad(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, Vec2 centre, Vec2 size) {
    const auto first = static_cast<int>(vertices.size());
    const Vec2 low = centre - size / 2.0F;
    const Vec2 high = centre + size / 2.0F;
    const SDL_Color white{255, 255, 255, 255};
    vertices.push_back({{low.x, low.y}, white, {0, 0}});
    vertices.push_back({{high.x, low.y}, white, {1, 0}});
    vertices.push_back({{high.x, high.y}, white, {1, 1}});
    vertices.push_back({{low.x, high.y}, white, {0, 1}});
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        indices.push_back(first + corner);
    }
}

void DrawFloor(benchmark::State& state) {
    const engine::Video video(engine::Video::Driver::Offscreen);
    const engine::SdlWindow window = video.OpenWindow("", ScreenWidth, ScreenHeight);
    const engine::SdlPointer<SDL_Renderer, SDL_DestroyRenderer> renderer(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!renderer) {
        state.SkipWithError(SDL_GetError());
        return;
    }

    // One run of quads for each texture, the backdrop first.
    struct Run {
        SDL_Texture* texture;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    std::vector<Run> runs;
    runs.push_back({Upload(*renderer, Backdrop(), true), {}, {}});
    AddQuad(runs[0].vertices, runs[0].indices, Vec2(ScreenWidth, ScreenHeight) / 2.0F,
            Vec2(1080, 1920) / PixelsPerUnit * ScreenPixelsPerUnit);
    for (int picture = 0; picture < Pictures; ++picture) {
        Run& run = runs.emplace_back(Run{Upload(*renderer, Disc(picture), false), {}, {}});
        for (int copy = 0; copy < SpritesEach; ++copy) {
            const Vec2 place = PlaceOf(picture * SpritesEach + copy) * ScreenPixelsPerUnit;
            AddQuad(run.vertices, run.indices, Vec2(ScreenWidth / 2.0F + place.x, ScreenHeight / 2.0F - place.y),
                    Vec2(SpriteSide / PixelsPerUnit * ScreenPixelsPerUnit));
        }
    }

    SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlend());
    const auto drawFrame = [&] {
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer.get());
        for (const Run& run : runs) {
            SDL_RenderGeometry(renderer.get(), run.texture, run.vertices.data(), static_cast<int>(run.vertices.size()),
                               run.indices.data(), static_cast<int>(run.indices.size()));
        }
        Finish(*renderer);
    };
    // The first frame also prepares the device's shaders, as the game's first frame does.
    drawFrame();
    for (auto _ : state) {
        drawFrame();
    }
    for (const Run& run : runs) {
        SDL_DestroyTexture(run.texture);
    }
}
BENCHMARK(DrawFloor)->Name("Draw/Floor")->Unit(benchmark::kMillisecond)->UseRealTime();

void DrawGame(benchmark::State& state) {
    const engine::TempFolder folder;
    engine::World world({.contentFolder = folder.path(),
                         .bakedFolder = folder.path(),
                         .dataFolder = folder.path(),
                         .screenSize = {ScreenWidth, ScreenHeight}});
    engine::CreateObject("Camera").AddComponent<engine::Camera>().orthographicSize = HalfViewHeight;
    engine::CreateObject("Backdrop").AddComponent<engine::SpriteRenderer>().sprite =
        engine::Sprite::Create(engine::Texture::Create(Backdrop()), PixelsPerUnit);
    for (int picture = 0; picture < Pictures; ++picture) {
        const engine::SpriteRef sprite = engine::Sprite::Create(engine::Texture::Create(Disc(picture)), PixelsPerUnit);
        for (int copy = 0; copy < SpritesEach; ++copy) {
            engine::Object& object = engine::CreateObject(fmt::format("Sprite {}", picture * SpritesEach + copy));
            object.transform().SetPosition(PlaceOf(picture * SpritesEach + copy));
            object.AddComponent<engine::SpriteRenderer>().sprite = sprite;
        }
    }
    world.Step(1.0 / 60);

    const engine::Video video(engine::Video::Driver::Offscreen);
    const engine::SdlWindow window = video.OpenWindow("", ScreenWidth, ScreenHeight);
    engine::RenderDevice device(*window, false);
    auto& compositor = world.Get<engine::Compositor>();
    SDL_Renderer* renderer = SDL_GetRenderer(window.get());
    // The first frame sends the pictures to the device and prepares its shaders, as the floor does before its loop.
    device.Draw(compositor.Compose());
    Finish(*renderer);
    for (auto _ : state) {
        device.Draw(compositor.Compose());
        Finish(*renderer);
    }

    if (const auto floor = Results::Current().Milliseconds("Draw/Floor")) {
        state.counters["floor_ms"] = *floor;
        state.counters["limit_ms"] = LimitRatio * *floor;
    }
}
BENCHMARK(DrawGame)->Name("Draw/Game")->Unit(benchmark::kMillisecond)->UseRealTime();

const Limit limit("Draw/Game", fmt::format("<= {} x Draw/Floor", LimitRatio), [](const Results& results) {
    const auto game = results.Milliseconds("Draw/Game");
    const auto floor = results.Milliseconds("Draw/Floor");
    if (!game || !floor) {
        return Limit::Verdict{"", std::nullopt};
    }
    return Limit::Verdict{fmt::format("{:.3f} ms, floor {:.3f} ms: {:.2f} x", *game, *floor, *game / *floor),
                          *game <= LimitRatio * *floor};
});

}  // namespace
}  // namespace bench
