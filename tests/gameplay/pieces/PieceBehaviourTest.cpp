/*
 * Builds small levels and plays them with scripted touches, to pin down what a piece does when it
 * is dragged, tapped, swapped, held in a zone or interrupted by a popup. StartLevel writes the
 * level file and starts it; the helpers then look objects up by name and read their state. Popups
 * are raised by firing the bus events directly. Many waits lie just before or after a duration
 * given in the level, so the two have to be changed together.
 */
#include "core/data/LevelDataSO.h"
#include "core/events/GameEventBus.h"
#include "core/levels/LevelManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Hierarchy.h"
#include "engine/scene/Input.h"
#include "gameplay/pieces/PuzzlePiece.h"
#include "playtest/Sight.h"
#include "support/GameTest.h"
#include "support/RecordingAudio.h"

namespace game {
namespace {

/// Small levels, each played in place of the third, that show what a piece does beyond what the shipped levels ask.
class PieceBehaviourTest : public test::GameTest {
protected:
    /// `pieces` is the list of pieces; `more` adds fields to the level, each after a comma.
    void StartLevel(std::string_view pieces, std::string_view more = "") {
        // The file must be in place before the start below loads the level. Its pictures are
        // borrowed from the first level.
        Content().Write("levels/003/level.json", fmt::format(R"({{"levelID": 3, "correctCode": "OPEN",
            "codeButtonCharactersRaw": "NAOTPRESL", "hintSprite": "/levels/001/hint.svg",
            "backgroundLayers": [{{"sprite": "/levels/001/backdrop@50.svg"}}],
            "movableObjects": [{}]{}}})",
                                                             pieces, more));
        Play("start 3");
    }

    static engine::Object& Named(std::string_view name) {
        // Searches inactive objects too, because tests also ask about what is hidden. Of several
        // with one name the first is taken.
        const std::vector<engine::Object*> found = engine::CurrentWorld().hierarchy().FindAll(name, engine::Among::All);
        if (found.empty()) {
            throw std::runtime_error(fmt::format("no {}", name));
        }
        return *found.front();
    }

    /// Drags the piece a frame at a time towards `to` until it is taken from the finger, and answers when that was.
    double DragUntilLocked(const std::string& name, const std::string& to) {
        const Vec2 from = playtest::Locate("@" + name);
        const Vec2 towards = playtest::Locate(to);
        engine::TheInput().Press(from);
        phone.Step();
        // Ends once the piece locks, or after 30 frames if it does not; the time returned is then
        // that of the last move.
        for (int frame = 1; frame <= DragFrames && !Piece(name).IsLocked(); ++frame) {
            engine::TheInput().Move(glm::mix(from, towards, static_cast<float>(frame) / DragFrames));
            phone.Step();
        }
        // Read before the release, whose extra frame would otherwise count towards the measured
        // time.
        const double taken = Time().time();
        engine::TheInput().Release(towards);
        phone.Step();
        return taken;
    }

    static Vec2 PositionOf(std::string_view name) { return Vec2(Named(name).transform().position()); }
    static PuzzlePiece& Piece(std::string_view name) { return *Named(name).GetComponent<PuzzlePiece>(); }
    static float AlphaOf(std::string_view name) { return Named(name).GetComponent<engine::SpriteRenderer>()->color.a; }

    static constexpr int DragFrames = 30;
};

MATCHER_P2(IsAt, x, y, "") { return glm::distance(arg, Vec2(x, y)) < 0.02F; }

TEST_F(PieceBehaviourTest, DecorationsCountThePiecesInRangeOfTheirTargets) {
    // The space in "pair, own" must not become part of the ID, or Own would not show.
    StartLevel(R"({"name": "Stem", "sprite": "/levels/001/lantern.svg", "spawnPosition": [0, -2],
                   "targetSnapPos": [0, -2], "decorTriggerRadius": 0.5, "decorSpriteID": "pair, own"},
                  {"name": "Leaf", "sprite": "/levels/001/lantern.svg", "spawnPosition": [3, -3],
                   "targetSnapPos": [-3, 2], "decorTriggerRadius": 0.5, "decorSpriteID": "pair,solo"})",
               R"(, "decorSprites": [
                  {"name": "Pair", "sprite": "/levels/001/word.svg", "position": [0, 5], "decorID": "pair",
                   "requireAllMovableObjects": true},
                  {"name": "Solo", "sprite": "/levels/001/butterfly.svg", "position": [3, 6], "decorID": "solo"},
                  {"name": "Own", "sprite": "/levels/001/butterfly.svg", "position": [-3, 6], "decorID": "own"},
                  {"name": "Orphan", "sprite": "/levels/001/butterfly.svg", "position": [0, 3], "decorID": "none"}])");
    EXPECT_EQ(AlphaOf("Own"), 1);  // Its piece started in range: shown at once.
    // Pair needs both pieces in range, Solo needs Leaf and Own needs Stem. Moving Stem away
    // therefore hides Pair and Own but leaves Solo, and bringing it back restores both. Orphan's
    // ID belongs to no piece, so it stays hidden.
    Play(R"(expect hidden @Pair
            expect hidden @Solo
            drag @Leaf -3,2
            wait 0.5
            expect visible @Pair
            expect visible @Solo
            drag @Stem 3,-4
            wait 0.5
            expect hidden @Pair
            expect hidden @Own
            expect visible @Solo
            drag @Stem 0,-2
            wait 0.5
            expect visible @Pair
            expect visible @Own
            expect hidden @Orphan)");
}

TEST_F(PieceBehaviourTest, APopupReleasesTheDraggedPieceWhereItIs) {
    StartLevel(R"({"name": "Stem", "sprite": "/levels/001/lantern.svg", "spawnPosition": [0, -2]})");
    Play("down @Stem\nmove 2,1 0.5\nwait 0.5");
    GameEventBus::FirePopupOpened();
    EXPECT_TRUE(Piece("Stem").IsFree());
    Play("wait 0.5\nup");
    EXPECT_THAT(PositionOf("Stem"), IsAt(2, 1));
    // The collider stays off while the popup is open, which keeps touches from reaching the piece.
    EXPECT_FALSE(Piece("Stem").Col()->enabled());
    GameEventBus::FirePopupClosed();
    EXPECT_TRUE(Piece("Stem").Col()->enabled());
}

TEST_F(PieceBehaviourTest, ATouchSwitchesThePictureAndAnotherLaunchesAfterItsCount) {
    StartLevel(R"({"name": "Shutter", "sprite": "/levels/001/lantern.svg", "spawnPosition": [-2, -2],
                   "tapToChangeSprite": {"enabled": true, "altSprite": "/levels/001/butterfly.svg"}},
                  {"name": "Apple", "sprite": "/levels/001/lantern.svg", "spawnPosition": [2, -2],
                   "tapToLaunch": {"enabled": true, "requiredTaps": 3, "targetPosition": [3, 4],
                                   "moveDuration": 0.4}})");
    const engine::SpriteRef original = Piece("Shutter").spriteRenderer().sprite;
    const engine::SpriteRef other =
        LevelManager::Instance()->CurrentLevel()->movableObjects[0].tapToChangeSprite.altSprite;
    // Each touch flips the picture, so three give other, original, other. The piece is not used up
    // by this and stays free.
    for (const engine::SpriteRef& shown : {other, original, other}) {
        Play("tap @Shutter\nwait 0.2");
        EXPECT_EQ(Piece("Shutter").spriteRenderer().sprite, shown);
        EXPECT_TRUE(Piece("Shutter").IsFree());
    }

    // Two of the three taps must not move it, even after longer than the 0.4 s a launch takes.
    Play("tap @Apple\nwait 0.2\ntap @Apple\nwait 0.5");
    EXPECT_THAT(PositionOf("Apple"), IsAt(2, -2));
    Play("tap @Apple\nwait 0.5");
    EXPECT_THAT(PositionOf("Apple"), IsAt(3, 4));
    EXPECT_TRUE(Piece("Apple").IsLocked());
    Play("expect hidden @Apple\ntap 3,4\nwait 0.5");  // It takes no more touches.
    EXPECT_THAT(PositionOf("Apple"), IsAt(3, 4));
}

TEST_F(PieceBehaviourTest, DisappearancesRevealTheRecordsInTurnAndTheLastOneTheirEnd) {
    // First uses up Gap, Second shows Clue and Third shows Late. Being the last to go, Third also
    // brings the all-disappeared picture.
    StartLevel(R"({"name": "First", "sprite": "/levels/001/lantern.svg", "spawnPosition": [-3, -3],
                   "disappearReveal": {"enabled": true, "disappearPosition": [0, 2], "disappearRadius": 0.3}},
                  {"name": "Second", "sprite": "/levels/001/lantern.svg", "spawnPosition": [0, -3],
                   "disappearReveal": {"enabled": true, "disappearPosition": [0, 2], "disappearRadius": 0.3,
                                       "revealFadeDuration": 0.2}},
                  {"name": "Third", "sprite": "/levels/001/lantern.svg", "spawnPosition": [3, -3],
                   "disappearReveal": {"enabled": true, "disappearPosition": [0, 2], "disappearRadius": 0.3,
                                       "useFadeInPosition": true, "fadeInPosition": [3, 5],
                                       "moveToFadeInDuration": 0, "fadeInDuration": 1, "revealFadeDuration": 2,
                                       "spriteOnFadeIn": "/levels/001/butterfly.svg"}})",
               R"(, "revealSprites": [{"name": "Gap"},
                     {"name": "Clue", "sprite": "/levels/001/word.svg", "position": [0, 5], "overrideFadeInDuration": 1},
                     {"name": "Late", "sprite": "/levels/001/butterfly.svg", "position": [3, 6]}],
                  "allDisappearedEnabled": true, "allDisappearedSprite": "/levels/001/word.svg",
                  "allDisappearedPosition": [0, -1], "allDisappearedSortOrder": 12)");
    // The object is named after its sort order times 1000 and its sprite: 12 gives so12000 and
    // word.svg gives word.
    constexpr std::string_view End = "AllDisappeared_so12000_word";
    const double taken = DragUntilLocked("First", "0,2");
    ASSERT_TRUE(StepUntil([] { return !Named("First").activeSelf(); }));
    EXPECT_NEAR(Time().time() - taken, 0.45, 0.02);                          // 0.05 s of settling and 0.4 s of fading.
    EXPECT_FALSE(Named("Clue").activeInHierarchy() && AlphaOf("Clue") > 0);  // The first record has no picture.

    Play("drag @Second 0,2\nwait 0.95");  // The record's own second, not the piece's 0.2.
    // Settling and fading take 0.45 s of the wait, which leaves Clue about halfway through its
    // fade. With the piece's 0.2 s it would already be at 1.
    EXPECT_GT(AlphaOf("Clue"), 0.5F);
    EXPECT_LT(AlphaOf("Clue"), 0.95F);
    Play("expect hidden @" + std::string(End));

    // Notified as it begins to fade in at its new place, not when it has.
    Play("drag @Third 0,2\nwait 0.95");
    EXPECT_THAT(PositionOf("Third"), IsAt(3, 5));
    EXPECT_EQ(Piece("Third").spriteRenderer().sprite,
              LevelManager::Instance()->CurrentLevel()->movableObjects[2].disappearReveal.spriteOnFadeIn);
    EXPECT_LT(AlphaOf("Third"), 0.95F);
    EXPECT_EQ(AlphaOf(End), 1);
    EXPECT_GT(AlphaOf("Late"), 0);  // Without a time of its own, it takes the piece's two seconds.
    // About 0.5 s into the two seconds, the reveal's curve gives 1 - 0.75² ≈ 0.44, below this
    // bound.
    EXPECT_LT(AlphaOf("Late"), 0.5F);
    EXPECT_TRUE(Piece("Third").IsLocked());
}

TEST_F(PieceBehaviourTest, SwapMagnetsExchangeTheirStartsAlongTheDraggedPiecesAxis) {
    // Low is dropped on High's start but moves along y alone, as its own axis says: x stays -2 and
    // y becomes 1. High names no axis, yet it follows the dragged piece's and goes from (2, 1) to
    // (2, -3).
    StartLevel(R"({"name": "Low", "sprite": "/levels/001/lantern.svg", "spawnPosition": [-2, -3],
                   "swapMagnet": {"enabled": true, "swapAxis": "OnlyY"}},
                  {"name": "High", "sprite": "/levels/001/lantern.svg", "spawnPosition": [2, 1],
                   "swapMagnet": {"enabled": true, "snapDuration": 0.5}})");
    Play("drag @Low 2,1\nwait 1");
    EXPECT_THAT(PositionOf("Low"), IsAt(-2, 1));
    EXPECT_THAT(PositionOf("High"), IsAt(2, -3));
    // Since the exchange High's start is (2, -3), so a drop in the open sends it there and not to
    // its spawn position (2, 1).
    Play("drag @High -3,5\nwait 1");  // Far from any other start: it goes back to its own.
    EXPECT_THAT(PositionOf("High"), IsAt(2, -3));
}

/// Two panes that belong in each other's places.
constexpr std::string_view CrossedPanes = R"(
    {"name": "Left", "sprite": "/levels/001/lantern.svg", "spawnPosition": [2, 1],
     "conditionTargetPosition": [-2, 1], "conditionPositionThreshold": 0.3,
     "swapMagnet": {"enabled": true, "snapDuration": 0.8}},
    {"name": "Right", "sprite": "/levels/001/lantern.svg", "spawnPosition": [-2, 1],
     "conditionTargetPosition": [2, 1], "conditionPositionThreshold": 0.3, "swapMagnet": {"enabled": true}})";

TEST_F(PieceBehaviourTest, AnExchangeThatPutsThePiecesInPlaceShowsTheFinalPieceWithoutAnotherTouch) {
    // Dragging Left also moves Right onto its target, with no finger on it. The condition for Dove
    // therefore has to be looked at when the exchange ends, not just when a piece is dropped.
    StartLevel(fmt::format(R"({}, {{"name": "Dove", "sprite": "/levels/001/butterfly.svg", "spawnPosition": [0, 4],
                                     "isFinalMoveable": true, "finalFadeInDuration": 0.3}})",
                           CrossedPanes));
    Play("expect hidden @Dove\ndrag @Left -2,1\nwait 1.5");
    EXPECT_THAT(PositionOf("Left"), IsAt(-2, 1));
    Play("expect visible @Dove");
}

TEST_F(PieceBehaviourTest, AnExchangeEndingUnderAPopupLeavesItsPiecesUntouchableUntilThePopupCloses) {
    StartLevel(CrossedPanes);
    // Left is still held when the popup opens, so the exchange runs to its end underneath it.
    Play("down @Left\nmove -2,1 0.4");
    GameEventBus::FirePopupOpened();
    Play("up\nwait 1.5");
    EXPECT_THAT(PositionOf("Left"), IsAt(-2, 1));
    // If the end of the exchange switched the colliders on, the panes could be touched through the
    // popup.
    EXPECT_FALSE(Piece("Left").Col()->enabled());
    EXPECT_FALSE(Piece("Right").Col()->enabled());
    GameEventBus::FirePopupClosed();
    EXPECT_TRUE(Piece("Left").Col()->enabled());
    EXPECT_TRUE(Piece("Right").Col()->enabled());
}

TEST_F(PieceBehaviourTest, APieceTurnedByTapsSoundsAtEveryTurn) {
    const auto output = std::make_shared<test::RecordingAudio>();
    // Set before StartLevel, so that the recorder is in the world from its start. The lambda
    // shares ownership of it, and the test can still read it afterwards.
    phone.beforeStart = [output](engine::World& world) { world.Provide<engine::AudioOutput>(output); };
    StartLevel(R"({"name": "Pipe", "sprite": "/levels/001/lantern.svg", "spawnPosition": [-2, -2],
                   "rotateOnly": true, "tapRotate": true, "tapRotateDegrees": -90, "tapSound": "WoodTap"})");
    Play("tap @Pipe\nwait 0.2\ntap @Pipe\nwait 0.2\ntap @Pipe\nwait 0.2");
    // The level asks for WoodTap and the recorder sees a sound called wood. One sound for the
    // first turn alone would fail here.
    EXPECT_EQ(std::ranges::count_if(output->played, [](const auto& sound) { return sound.name == "wood"; }), 3);
}

TEST_F(PieceBehaviourTest, AHoldZoneNeedsItsWholeTimeAtOnceAndKeepsItsCluesUnlessToldOtherwise) {
    StartLevel(R"({"name": "Can", "sprite": "/levels/001/lantern.svg", "spawnPosition": [-3, -3],
                   "multiDecorOnHold": {"enabled": true, "zones": [{"triggerCenter": [2, 2], "holdDuration": 0.5,
                       "fadeInDuration": 0.2, "decors": [{"name": "Bloom", "sprite": "/levels/001/butterfly.svg",
                       "position": [2, 5], "spawnSkeletonAfterFade": true}]}]}},
                  {"name": "Seed", "sprite": "/levels/001/lantern.svg", "spawnPosition": [3, -3],
                   "multiDecorOnHold": {"enabled": true, "fadeOutOnExit": true, "zones": [{"triggerCenter": [-2, 3],
                       "holdDuration": 0.5, "decors": [{"name": "Sprout", "sprite": "/levels/001/word.svg",
                       "position": [-2, 6]}]}]}})");
    // The two stays of 0.3 s add up to more than the 0.5 s required, yet Bloom stays hidden:
    // leaving the zone starts the count again. The further 0.4 s makes 0.7 s in one go and brings
    // it. Can does not set fadeOutOnExit, so Bloom stays when it leaves.
    Play(R"(down @Can
            move 2,2 0.3
            wait 0.3
            move -3,-3 0.3
            move 2,2 0.3
            wait 0.3
            expect hidden @Bloom
            wait 0.4
            expect visible @Bloom
            up
            drag @Can -3,-3
            wait 0.5
            expect visible @Bloom)");

    // Seed does set fadeOutOnExit: its clue goes when it leaves the zone and comes back after
    // another full hold.
    Play(R"(drag @Seed -2,3 0.3
            expect hidden @Sprout
            wait 0.8
            expect visible @Sprout
            drag @Seed 3,-3
            wait 0.6
            expect hidden @Sprout
            drag @Seed -2,3 0.3
            wait 0.8
            expect visible @Sprout)");

    LevelManager::Instance()->GoToLevelNoLoading(2);  // The same level again starts clean.
    Play(R"(wait 1.5
            expect hidden @Bloom
            drag @Can 2,2 0.3
            expect hidden @Bloom
            wait 0.8
            expect visible @Bloom)");
}

TEST_F(PieceBehaviourTest, EachLiftBringsAPieceToTheFrontAndItStaysThereWhenDropped) {
    StartLevel(R"({"name": "Left", "sprite": "/levels/001/lantern.svg", "spawnPosition": [-2, -2]},
                  {"name": "Right", "sprite": "/levels/001/lantern.svg", "spawnPosition": [2, -2]})");
    const auto order = [](std::string_view name) { return Piece(name).spriteRenderer().sortingOrder; };
    EXPECT_EQ(order("Left"), 10000);
    Play("down @Left");
    EXPECT_EQ(order("Left"), 10002);  // Above whatever may be dropped meanwhile.
    Play("up\ntap @Right\ndown @Left");
    // A held piece stands one above the place it will drop to. Left was held at 10002 and dropped
    // to 10001, Right dropped to 10002, and Left is now held at 10004 and will drop to 10003.
    EXPECT_EQ(order("Left"), 10004);
    Play("up\nwait 0.5");
    EXPECT_EQ(order("Left"), 10003);
    EXPECT_EQ(order("Right"), 10002);
    EXPECT_THAT(PositionOf("Left"), IsAt(-2, -2));  // A touch without a move drops it where it was.
}

TEST_F(PieceBehaviourTest, ADraggedPieceStaysWithinThePlayAreaOfEachScreen) {
    StartLevel(R"({"name": "Stem", "sprite": "/levels/001/lantern.svg", "spawnPosition": [0, -2]})");
    const auto within = [] {
        const engine::Rect area = Piece("Stem").Col()->bounds();
        const engine::Rect view = engine::Camera::Showing()->view();
        return view.Contains(area.min) && view.Contains(area.max);
    };
    Play("drag @Stem 5.35,9.55\nwait 0.5");  // The very corner of the screen.
    EXPECT_TRUE(within());
    // Without this, a piece that had not moved at all would pass too.
    EXPECT_GT(PositionOf("Stem").x, 3);
    // This screen is wider for its height, so limits kept from the first one would no longer fit.
    phone.world().Resize({1536, 2048});
    Play("drag @Stem -7.4,-9.85\nwait 0.5");
    EXPECT_TRUE(within());
    EXPECT_LT(PositionOf("Stem").x, -3);
}

TEST_F(PieceBehaviourTest, TheTopmostFreePieceIsTaken) {
    // Both pieces share one spot, and the higher sortOrder decides which gets the touch. Over
    // launches at a single tap, so the positions tell which one was taken.
    StartLevel(R"({"name": "Under", "sprite": "/levels/001/lantern.svg", "spawnPosition": [0, -2], "sortOrder": 10},
                  {"name": "Over", "sprite": "/levels/001/lantern.svg", "spawnPosition": [0, -2], "sortOrder": 12,
                   "tapToLaunch": {"enabled": true, "requiredTaps": 1, "targetPosition": [3, 4]}})");
    Play("tap 0,-2\nwait 1");
    EXPECT_THAT(PositionOf("Over"), IsAt(3, 4));
    EXPECT_THAT(PositionOf("Under"), IsAt(0, -2));
    Play("drag 0,-2 -2,1\nwait 0.5");  // The locked piece above no longer counts.
    EXPECT_THAT(PositionOf("Under"), IsAt(-2, 1));
}

TEST_F(PieceBehaviourTest, ABinocularPictureIsTakenOnlyWithinItsLens) {
    Play("start 12");
    const Vec2 start = PositionOf("Sky");
    // This press lands outside the lens, so the picture must not follow the finger.
    Play("down 4.2,3.95\nmove 2.2,3.95 0.5\nup\nwait 0.5");
    EXPECT_THAT(PositionOf("Sky"), IsAt(start.x, start.y));
    // Pressed inside the lens, the picture follows to the left; the test asks for more than half
    // of the one unit dragged, not for the exact distance.
    Play("down 1,3.95\nmove 0,3.95 0.5\nup\nwait 1");
    EXPECT_LT(PositionOf("Sky").x, start.x - 0.5F);
}

}  // namespace
}  // namespace game
