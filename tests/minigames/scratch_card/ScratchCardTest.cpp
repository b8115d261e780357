/*
 * Scrubs mud off a picture and checks which texels go, when the card counts as done and how the
 * brush and its effect behave. Some tests call the card directly on a small made-up image, where
 * texels can be counted by hand; others start the whole level and drag the brush over it. A card
 * counts its opaque texels when it is added, clears discs around the given point, and at its
 * threshold reports once and fades. The brush passes its position on while it is held, and its
 * effect plays while mud is coming off.
 */
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/MiniGameTest.h"
#include "minigames/scratch_card/BrushDraggable.h"
#include "minigames/scratch_card/ScratchCard.h"

namespace game {
namespace {

using engine::Pixel;

constexpr Pixel Mud{120, 80, 40, 255};
// Mud is what has an alpha above 10, so this one, at exactly 10, just fails to count.
constexpr Pixel Faint{120, 80, 40, 10};

class ScratchCardTest : public test::MiniGameTest {
protected:
    /// 40 by 20 texels at 10 to the unit, so 4 by 2 units around the origin; the top row is faint.
    ScratchCard& MakeCard(int radius) {
        engine::Image image(40, 20, Mud);
        for (int x = 0; x < image.width(); ++x) {
            image.at(x, 19) = Faint;
        }
        auto& renderer = engine::CreateObject("Mud").AddComponent<engine::SpriteRenderer>();
        renderer.sprite = engine::Sprite::Create(engine::Texture::Create(std::move(image), "mud"), 10);
        // The sprite has to be set before this line, because the card looks at it as it is added.
        // The radius can follow, since it matters only when something is erased.
        auto& made = renderer.object().AddComponent<ScratchCard>();
        made.brushRadius = radius;
        made.OnScratchCompleted = [this] { ++completions; };
        // The plain callback and the subscribable event are counted apart, so a test can see that
        // each fires once.
        made.OnEventScratchCompleted.Subscribe(made, [this] { ++editorCompletions; });
        return made;
    }

    /// The whole red picture is mud, with the brush below it and an effect for it.
    void StartGame() {
        content.Write("dust.template.json",
                      R"({"name": "Dust", "components": [{"type": "ParticleEmitter", "loop": true, "rate": 20}]})");
        Start(R"({"gameType": "LvBongDa", "lvBongDa": {"shoeBackground": "blue.svg", "mudSprite": "red.svg",
            "brushSprite": "blue.svg", "brushPosition": [0, -3], "brushSortOrder": 4, "brushRadius": 30,
            "completionThreshold": 0.9, "scratchVFXPrefab": "dust.template.json"}})");
        brush = engine::FindComponent<BrushDraggable>();
        card = engine::FindComponent<ScratchCard>();
    }

    int completions = 0;
    int editorCompletions = 0;
    Ref<BrushDraggable> brush;
    Ref<ScratchCard> card;
};

TEST_F(ScratchCardTest, TheCardCompletesOnceWhenItsShareOfMudIsGoneAndThenFades) {
    ScratchCard& mud = MakeCard(2);
    // The 20th row is the faint one, so 19 rows of 40 texels count, 760 in all.
    EXPECT_EQ(mud.totalOpaque(), 40 * 19);
    for (int x = 0; x < 40 && !mud.completed(); x += 2) {
        for (int y = 0; y < 19; y += 2) {
            mud.Erase(x, y);
        }
    }
    EXPECT_TRUE(mud.completed());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(editorCompletions, 1);
    EXPECT_GE(mud.scratchedCount(), 0.75F * mud.totalOpaque());
    // A disc of radius 2 covers 5 + 2 * 3 + 2 * 1 = 13 texels. Without the last disc the count
    // must lie below the limit of 0.75 * 760 = 570, so completion came with the very erase that
    // reached it.
    EXPECT_LT(mud.scratchedCount() - 13, 0.75F * mud.totalOpaque());  // That frame and no later.
    EXPECT_FALSE(mud.EraseAtWorldPos({1.9F, 0, 0}));

    Wait(0.25);
    EXPECT_EQ(mud.object().GetComponent<engine::SpriteRenderer>()->color.a, 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(ScratchCardTest, OnlyMudUnderThePivotComesOffAndOnlyOnce) {
    ScratchCard& mud = MakeCard(3);
    // The card ends at x 2 and the disc reaches 0.3 units, so it would touch mud; the point itself
    // has to be on the picture.
    EXPECT_FALSE(mud.EraseAtWorldPos({2.05F, 0, 0}));  // Off the right edge, though the disc reaches onto it.
    EXPECT_EQ(mud.scratchedCount(), 0);

    // The centre is on the faint row, but the disc also clears mud below it, which is why this
    // returns true. The same call again finds nothing left and returns false without counting
    // twice.
    EXPECT_TRUE(mud.Erase(20, 19));  // The faint top row is never mud.
    const int cleared = mud.scratchedCount();
    EXPECT_EQ(mud.texture()->at(20, 19), Faint);
    EXPECT_EQ(mud.texture()->at(20, 18).a, 0);
    EXPECT_FALSE(mud.Erase(20, 19));
    EXPECT_EQ(mud.scratchedCount(), cleared);
}

TEST_F(ScratchCardTest, AHalfTexelRoundsToTheEvenColumn) {
    ScratchCard& mud = MakeCard(0);
    // With radius 0 a single texel goes. The column is (x + 2) * 10, so -0.95 gives 10.5 and goes
    // to 10, while -0.85 gives 11.5 and goes to 12; rounding halves up would have cleared 11 in
    // the first case.
    for (const auto& [x, cleared, kept] : {std::tuple(-0.95F, 10, 11), std::tuple(-0.85F, 12, 11)}) {
        EXPECT_TRUE(mud.EraseAtWorldPos({x, 0, 0}));  // Columns 10.5 and 11.5.
        EXPECT_EQ(mud.texture()->at(cleared, 10).a, 0) << x;
        EXPECT_EQ(mud.texture()->at(kept, 10).a, 255) << x;
    }
}

TEST_F(ScratchCardTest, ABrushScrubsWhileItIsHeldAndItsEffectPlaysOnlyOverMud) {
    StartGame();
    const int rest = brush->object().GetComponent<engine::SpriteRenderer>()->sortingOrder;
    Press({0, -3});
    MoveTo({0, -2.8F});
    // The held brush is drawn 10 above its resting order, which it gets back on release.
    EXPECT_EQ(brush->object().GetComponent<engine::SpriteRenderer>()->sortingOrder, rest + 10);
    MoveTo({0, 0});
    EXPECT_GT(card->scratchedCount(), 0);
    EXPECT_TRUE(brush->scratchVFX->IsPlaying());
    // The brush is still held over the card, but this frame clears nothing, so the effect stops
    // until the next move finds mud.
    MoveTo({0, 0});  // Nothing more to clear there.
    EXPECT_FALSE(brush->scratchVFX->IsPlaying());
    MoveTo({0.5F, 0});
    EXPECT_TRUE(brush->scratchVFX->IsPlaying());
    Release({0.5F, 0});
    EXPECT_EQ(brush->object().GetComponent<engine::SpriteRenderer>()->sortingOrder, rest);
    EXPECT_FALSE(brush->scratchVFX->IsPlaying());

    const int cleared = card->scratchedCount();
    Drag({2, 2}, {-1, 0});  // A bare finger moves no mud.
    EXPECT_EQ(card->scratchedCount(), cleared);
}

TEST_F(ScratchCardTest, ABrushFlungOntoTheMudInOneFrameIsTakenAndScrubsThere) {
    StartGame();
    Press({0, -3});
    // The press and the whole way to the mud take one move, so the brush must be taken by where
    // the press began and must scrub in that same frame.
    MoveTo({0, 0});
    EXPECT_THAT(brush.get(), test::StandsAt(0, 0));
    EXPECT_GT(card->scratchedCount(), 0);
    Release({0, 0});
}

TEST_F(ScratchCardTest, LeavingTheLevelMidScrubLetsGoOfTheMud) {
    StartGame();
    // A weak pointer watches the texture without keeping it alive, so it expires only when the
    // card and everything else that shared the texture have let go.
    const std::weak_ptr<const engine::Texture> mud = card->texture();
    Press({0, -3});
    MoveTo({0, -2.8F});
    MoveTo({0, 0});
    ASSERT_GT(card->scratchedCount(), 0);
    // Another kind of game replaces this one while the brush is held, and the finger then goes on
    // as if nothing had happened.
    Start(R"({"gameType": "LV102"})");
    MoveTo({0.5F, 0});
    Release({0.5F, 0});
    Step();
    EXPECT_TRUE(mud.expired());
    EXPECT_FALSE(Shows("Brush"));
}

TEST_F(ScratchCardTest, MudWithoutAPictureOrWithoutAnyOpaqueTexelIsAnError) {
    auto& renderer = engine::CreateObject("Mud").AddComponent<engine::SpriteRenderer>();
    renderer.object().AddComponent<ScratchCard>();
    EXPECT_TRUE(log.Has("SpriteRenderer has NO sprite!"));

    // A fresh image is fully transparent, so the second card has a picture but no texel that
    // counts. It goes on a new object because the card checks its sprite as it is added.
    renderer.sprite = engine::Sprite::Create(engine::Texture::Create(engine::Image(4, 4), "clear"), 10);
    auto& clear = engine::CreateObject("Clear").AddComponent<engine::SpriteRenderer>();
    clear.sprite = renderer.sprite;
    const ScratchCard& empty = clear.object().AddComponent<ScratchCard>();
    EXPECT_TRUE(log.Has("0 pixel alpha > 10"));
    EXPECT_EQ(empty.totalOpaque(), 0);
}

}  // namespace
}  // namespace game
