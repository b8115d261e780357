/*
 * Draws small worlds into an image and checks the colours of chosen pixels. The fixture's camera
 * looks at the origin, which falls on pixel (20, 30), and Show puts a sprite there; Take draws the
 * world as it stands, so a test can change one property between two takes and see its effect
 * alone. Rows of a picture count upwards, like y in the world.
 */
#include "engine/host/Screenshots.h"
#include "engine/render/Camera.h"
#include "engine/render/Compositor.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "support/GraphicsLibraries.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

constexpr Pixel Black{0, 0, 0, 255};
constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Green{0, 255, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};

// Colours may be off by 2 for rounding, but alpha must be exactly 255.
MATCHER_P3(IsAbout, r, g, b, "") {
    *result_listener << fmt::format("{} {} {} {}", arg.r, arg.g, arg.b, arg.a);
    return std::abs(arg.r - r) <= 2 && std::abs(arg.g - g) <= 2 && std::abs(arg.b - b) <= 2 && arg.a == 255;
}

/// A screen of 40 by 60 pixels, ten to a unit.
class PictureTest : public test::WorldTest {
protected:
    PictureTest() { AddCamera(); }

    Camera& AddCamera() {
        // This sets the screen size again, so a test that wants another size must call Resize
        // after adding its camera.
        world->Resize({40, 60});
        auto& camera = CreateObject("Camera").AddComponent<Camera>();
        // This is half the height seen: 6 units over 60 pixels make ten pixels to a unit.
        camera.orthographicSize = 3;
        return camera;
    }

    static SpriteRenderer& Show(TextureRef texture, Object* parent = nullptr) {
        auto& renderer = CreateObject("Shown", parent).AddComponent<SpriteRenderer>();
        // At ten pixels to a unit, a picture of 20 by 20 covers the screen from (10, 20) up to
        // (30, 40) when it stands at the origin.
        renderer.sprite = Sprite::Create(std::move(texture), 10);
        return renderer;
    }

    static SpriteRenderer& Show(Pixel fill, Object* parent = nullptr) {
        return Show(Texture::Create(Image(20, 20, fill)), parent);
    }

    Image Take() {
        Image picture = screenshots.Take(*world);
        test::PinGraphicsLibraries();
        return picture;
    }
    Pixel Centre() { return Take().at(20, 30); }

    Screenshots screenshots;
};

TEST_F(PictureTest, ShowsAFileUprightInOneWorldAfterAnother) {
    Image file(20, 20, Red);
    file.at(0, 19) = Green;
    content.Write("corner.png", file.ToPng());

    // The height stays at 60, so the scale does too, and only the middle column moves with the
    // width.
    for (const int width : {40, 2000}) {
        Restart();
        AddCamera().backgroundColor = {0, 0, 1, 1};
        world->Resize({width, 60});
        // The centre lies 10 pixels right of and 20 above the middle, so the sprite covers rows 40
        // to 59 and begins at column width / 2. The green pixel, first in the top row of the file,
        // lands on row 59; row 39 is already background.
        Show(world->assets().Load<Texture>("corner.png")).transform().SetPosition(Vec3(1, 2, 0));

        const Image picture = Take();
        ASSERT_EQ(picture.width(), width);
        EXPECT_EQ(picture.at(width / 2, 59), Green);
        EXPECT_EQ(picture.at(width / 2, 40), Red);
        EXPECT_EQ(picture.at(width / 2, 39), Blue);
    }
}

TEST_F(PictureTest, OrdersByLayerThenOrderThenDepthThenCreation) {
    // Each step below lets a stronger rule overturn the one before: the later sprite wins a tie, a
    // greater z lies further back, a higher order beats depth, and the layer beats the order.
    SpriteRenderer& red = Show(Red);
    SpriteRenderer& green = Show(Green);
    EXPECT_EQ(Centre(), Green);
    green.transform().SetPosition(Vec3(0, 0, 1));
    EXPECT_EQ(Centre(), Red);
    green.sortingOrder = 1;
    EXPECT_EQ(Centre(), Green);
    red.sortingLayer = "Foreground";
    EXPECT_EQ(Centre(), Red);
}

TEST_F(PictureTest, AGroupHoldsItsRenderersAtItsOwnPlaceWhileEnabled) {
    auto& group = CreateObject("Group").AddComponent<SortingGroup>();
    // Inside the group, 9 ranks red only among the group's own members, and the group as a whole
    // stands below green's 1. Once the group is disabled, 9 competes with 1 directly.
    Show(Red, &group.object()).sortingOrder = 9;
    Show(Green).sortingOrder = 1;
    EXPECT_EQ(Centre(), Green);
    group.SetEnabled(false);
    EXPECT_EQ(Centre(), Red);
}

TEST_F(PictureTest, TheDeepestActiveCameraIsSeen) {
    Show(Red);
    Camera& away = AddCamera();
    away.transform().SetPosition(Vec3(50, 0, 0));
    away.backgroundColor = {0, 0, 1, 1};
    // At equal depth the camera added last is the one seen.
    EXPECT_EQ(Centre(), Blue);
    // The camera at x 50 sees 4 by 6 units, so the upper right corner of the screen is (50 + 2, 0
    // + 3).
    EXPECT_LT(Distance2D(away.ScreenToWorldPoint({40, 60}), Vec2(52, 3)), 1e-4);
    away.depth = -1;
    EXPECT_EQ(Centre(), Red);
    away.depth = 1;
    away.object().SetActive(false);
    EXPECT_EQ(Centre(), Red);
}

TEST_F(PictureTest, BlendsAndAdds) {
    Show(Red);
    SpriteRenderer& over = Show(Green);
    over.color.a = 0.5F;
    // Half of red's 255 remains and half of green's is laid over it. Added on, green still counts
    // by half, but red keeps its full 255.
    EXPECT_THAT(Centre(), IsAbout(127, 128, 0));
    over.additive = true;
    EXPECT_THAT(Centre(), IsAbout(255, 128, 0));
}

TEST_F(PictureTest, AnEnlargedEdgeHasNoDarkFringe) {
    Show(Red);
    // Only the first of the two pixels is set. Enlarged to 20 by 10 screen pixels, they meet at
    // the centre, where the sample mixes both; a mix that ignored alpha would let the unset
    // pixel's colour darken the red.
    Image edge(2, 1);
    edge.at(0, 0) = Red;
    Show(Texture::Create(edge)).transform().SetLocalScale(Vec3(10));
    EXPECT_THAT(Centre(), IsAbout(255, 0, 0));
}

TEST_F(PictureTest, ALargePictureFromAFileLooksAsItWouldInOnePiece) {
    // Large enough to be kept in bands; each row has its own colour, and some let the background through.
    Image rows(1024, 1100);
    for (int y = 0; y < rows.height(); ++y) {
        // The products wrap at 256, so neighbouring rows differ strongly. Row 512 comes out as 0,
        // 0, 0 after row 511 with 219, 245, 251, so a mistake at the seam shows clearly.
        const auto byte = [y](int step) { return static_cast<std::uint8_t>(y * step % 256); };
        const Pixel colour{byte(37), byte(11), byte(5), static_cast<std::uint8_t>(y % 7 == 0 ? 128 : 255)};
        std::fill_n(&rows.at(0, y), rows.width(), colour);
    }
    content.Write("rows.png", rows.ToPng());
    // Whole and turned; then, enlarged, row 512, where one band ends and the next begins.
    const std::vector<std::tuple<float, float, Vec3>> views{{220, 30, Vec3(0)}, {1, 0, Vec3(0, 38, 0)}};

    // At one pixel to a unit the picture reaches from -550 to 550, so row 512 starts at -38, and
    // moving it up by 38 brings the seam to the middle of the screen. Each row is then ten screen
    // pixels tall.
    for (const auto& [pixelsPerUnit, degrees, place] : views) {
        std::vector<Image> pictures;
        // The picture from the file comes first and the one made in memory second; the comparison
        // below relies on that order.
        for (const bool fromFile : {true, false}) {
            Restart();
            AddCamera().backgroundColor = {0, 0, 1, 1};
            auto& shown = CreateObject("Shown").AddComponent<SpriteRenderer>();
            shown.sprite = Sprite::Create(fromFile ? world->assets().Load<Texture>("rows.png") : Texture::Create(rows),
                                          pixelsPerUnit);
            shown.transform().SetPosition(place);
            shown.transform().SetRotation(degrees);
            pictures.push_back(Take());
        }
        for (int y = 0; y < 60; ++y) {
            for (int x = 0; x < 40; ++x) {
                const Pixel banded = pictures[0].at(x, y);
                const Pixel whole = pictures[1].at(x, y);
                EXPECT_THAT(banded, IsAbout(whole.r, whole.g, whole.b)) << x << "," << y << " at " << pixelsPerUnit;
            }
        }
    }
}

TEST_F(PictureTest, WrittenPixelsShowOnceApplied) {
    Show(Blue);
    const auto texture = Texture::Create(Image(20, 20, Red));
    Show(texture);
    EXPECT_EQ(Centre(), Red);

    // With alpha 0 the green must vanish entirely and let the blue sprite behind show, not add
    // itself to it.
    texture->at(10, 10) = {0, 255, 0, 0};
    texture->at(3, 15) = Green;
    EXPECT_EQ(Centre(), Red);
    // Both areas reach past the picture and have to be cut to it. The second covers columns -5 to
    // 3, so the green pixel in column 3 is the last one it takes in.
    texture->Apply({10, 10, 100, 1});
    texture->Apply({-5, 15, 9, 1});
    const Image picture = Take();
    EXPECT_EQ(picture.at(20, 30), Blue);
    EXPECT_EQ(picture.at(13, 35), Green);
    EXPECT_EQ(picture.at(14, 35), Red);
}

TEST_F(PictureTest, ClipsNestAndEnd) {
    PerWorld<Compositor>().OnDrawUi.Subscribe(CreateObject("Owner"), [](DrawList& list) {
        list.PushClip({{0, 0}, {20, 20}});
        list.PushClip({{10, 10}, {40, 60}});
        // The quad spans the whole screen, so the clips alone shape it: 0 to 20 and 10 to 40 leave
        // a square of 10 by 10, the 100 red pixels counted below. The third clip shares nothing
        // with that square, so no blue appears.
        list.AddQuad({.color = {1, 0, 0, 1}}, {}, list.screen());
        list.PushClip({{30, 30}, {40, 60}});
        list.AddQuad({.color = {0, 0, 1, 1}}, {}, list.screen());
        list.PopClip();
        list.PopClip();
        list.PopClip();
        // With all three clips popped, this quad, which lies outside each of them, is drawn in
        // full.
        list.AddQuad({.color = {0, 1, 0, 1}}, {}, {{0, 50}, {10, 60}});
    });
    const Image picture = Take();
    EXPECT_EQ(std::ranges::count(picture.pixels(), Red), 100);
    EXPECT_EQ(std::ranges::count(picture.pixels(), Green), 100);
    EXPECT_EQ(std::ranges::count(picture.pixels(), Black), 40 * 60 - 200);
    EXPECT_EQ(picture.at(10, 10), Red);
}

TEST_F(PictureTest, NeighboursWithOneTextureShareABatch) {
    const TextureRef shared = Show(Red).sprite->texture();
    Show(shared).additive = true;
    Show(Green);
    // This one is out of view and must add nothing. Drawn, it would need a third batch, because
    // green stands between it and the others with its texture. The additive sprite, in contrast,
    // joins the batch of the plain one.
    Show(shared).transform().SetPosition(Vec3(100, 0, 0));
    EXPECT_EQ(PerWorld<Compositor>().Compose().batches().size(), 2);
}

}  // namespace
}  // namespace engine
