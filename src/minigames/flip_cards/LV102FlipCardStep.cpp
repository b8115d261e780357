/*
 * Lays out the cards and plays turns of two taps on them. A tap reaches `OnCardTapped` with the
 * card's index, and `_phase` decides whether it becomes the anchor or is compared with it. Both
 * paths are routines that hold `_inputLocked` while cards move, so turns cannot overlap.
 * `SetAnchor` sets the anchor and the phase together, and `EndTurn` resets both after a match or a
 * miss.
 */
#include "minigames/flip_cards/LV102FlipCardStep.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/common/Placing.h"
#include "minigames/flip_cards/LV101CardTapper.h"

namespace game {
namespace {

constexpr float CompareSeconds = 0.3F;
constexpr float GroupSettleSeconds = 0.05F;

}  // namespace

void LV102FlipCardStep::Init(const LV102Config& cfg, engine::Object& parent) {
    _cfg = cfg;
    PlaceAll(parent, _cfg.backgrounds, "BG", Sizing::WorldUnits);
    PlaceAll(parent, _cfg.fixedObjects, "Fixed", Sizing::WorldUnits);
    if (_cfg.cards.empty()) {
        Log::Warning("[LV101] Không có card nào.");
        return;
    }
    _cards.reserve(_cfg.cards.size());
    for (const LV102CardEntry& entry : _cfg.cards) {
        SpawnCard(entry, parent);
    }
    // Cards revealed from the start are marked face up and lose their collider, the same state in
    // which `RevealGroup` leaves a matched card.
    for (CardState& card : _cards) {
        if (card.isRevealed) {
            card.sr->sprite = card.faceSprite;
            card.isFaceUp = true;
            card.col->SetEnabled(false);
        }
    }
}

void LV102FlipCardStep::SpawnCard(const LV102CardEntry& entry, engine::Object& parent) {
    engine::SpriteRenderer& renderer = PlaceSprite(
        parent,
        {"Card", entry.faceSprite, {entry.position, entry.positionZ}, entry.sortOrder, entry.size, Sizing::WorldUnits});
    // Set after placing, so the size is worked out from the face even when the back shows first.
    renderer.sprite = entry.preRevealed ? entry.faceSprite : _cfg.backSprite;
    engine::Object& card = renderer.object();
    auto& collider = card.AddComponent<engine::BoxCollider>();
    collider.SetSize(Vec2(1));  // One unit at scale 1, whatever the picture.
    // Taken before the card is added, so it is the card's own place in `_cards`.
    const std::size_t index = _cards.size();
    card.AddComponent<LV101CardTapper>().Setup([step = Ref(this), index] {
        if (step) {
            step->OnCardTapped(index);
        }
    });
    _cards.push_back({card, renderer, collider, entry.faceSprite, entry.preRevealed, false});
}

void LV102FlipCardStep::OnCardTapped(std::size_t card) {
    // The face-up test also keeps the anchor from being matched with itself.
    if (_inputLocked || card >= _cards.size() || _cards[card].isRevealed || _cards[card].isFaceUp) {
        return;
    }
    if (_phase == FlipPhase::WaitingForAnchor) {
        StartRoutine(SetAnchor(card));
    } else {
        StartRoutine(EvaluateAgainstAnchor(card));
    }
}

void LV102FlipCardStep::Cleanup() {
    // Turns must stop before the list is emptied, because they look their cards up in `_cards` by
    // index after every wait.
    StopAllRoutines();
    for (const CardState& card : std::exchange(_cards, {})) {
        if (card.go) {
            card.go->Destroy();
        }
    }
    _anchor.reset();
    _inputLocked = false;
    _phase = FlipPhase::WaitingForAnchor;
}

Routine LV102FlipCardStep::SetAnchor(std::size_t card) {
    _inputLocked = true;
    co_await FlipAnim(card, true);
    _cards[card].isFaceUp = true;
    _anchor = card;
    _phase = FlipPhase::WaitingForMatch;
    _inputLocked = false;
}

Routine LV102FlipCardStep::EvaluateAgainstAnchor(std::size_t card) {
    _inputLocked = true;
    co_await FlipAnim(card, true);
    _cards[card].isFaceUp = true;
    co_await engine::Seconds(CompareSeconds);
    const std::size_t anchor = _anchor.value_or(card);
    if (_cards[card].faceSprite == _cards[anchor].faceSprite) {
        co_await RevealGroup(_cards[card].faceSprite);
    } else {
        // Both turns start before either is awaited, so the cards go down together.
        const engine::RoutineHandle anchorDown = StartRoutine(FlipAnim(anchor, false));
        const engine::RoutineHandle cardDown = StartRoutine(FlipAnim(card, false));
        co_await anchorDown;
        co_await cardDown;
        _cards[anchor].isFaceUp = false;
        _cards[card].isFaceUp = false;
    }
    EndTurn();
}

Routine LV102FlipCardStep::RevealGroup(engine::SpriteRef face) {
    std::vector<std::size_t> group;
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        // The group is every unrevealed card of this face, not just the two tapped. Of four equal
        // cards, two are already up, so only the other two turn.
        if (_cards[i].faceSprite == face && !_cards[i].isRevealed) {
            group.push_back(i);
            if (!_cards[i].isFaceUp) {
                StartRoutine(FlipAnim(i, true));
            }
        }
    }
    // The turns are not awaited one by one; this waits for their common length and a little more,
    // 0.15 + 0.05 = 0.2 seconds by default. The margin is there because a turn ends on a whole
    // frame, somewhat late.
    co_await engine::Seconds(_cfg.flipDuration + GroupSettleSeconds);
    for (const std::size_t i : group) {
        _cards[i].isRevealed = true;
        _cards[i].isFaceUp = true;
        _cards[i].col->SetEnabled(false);
    }
}

/// Narrows the card to a line and widens it again, linearly, changing the picture at the narrowest.
Routine LV102FlipCardStep::FlipAnim(std::size_t card, bool showFace) {
    // By default each half lasts 0.075 seconds, so at 0.025 the card is two thirds as wide. With a
    // duration of 0 both loops are skipped, nothing is divided by zero and the picture changes at
    // once.
    const float half = _cfg.flipDuration / 2;
    engine::Transform& placement = _cards[card].go->transform();
    // The full scale is read from the card itself, so a second turn begun on the same card midway
    // would take a narrowed width for the full one.
    const Vec3 scale = placement.localScale();
    for (float elapsed = 0; elapsed < half; elapsed += Time().deltaTime()) {
        placement.SetLocalScale(Vec3((1 - elapsed / half) * scale.x, scale.y, scale.z));
        co_await engine::NextFrame();
    }
    placement.SetLocalScale(Vec3(0, scale.y, scale.z));
    _cards[card].sr->sprite = showFace ? _cards[card].faceSprite : _cfg.backSprite;
    for (float elapsed = 0; elapsed < half; elapsed += Time().deltaTime()) {
        placement.SetLocalScale(Vec3(elapsed / half * scale.x, scale.y, scale.z));
        co_await engine::NextFrame();
    }
    // The loop stops short of the full width, so the exact scale is put back.
    placement.SetLocalScale(scale);
}

void LV102FlipCardStep::EndTurn() {
    _anchor.reset();
    _phase = FlipPhase::WaitingForAnchor;
    _inputLocked = false;
}

}  // namespace game
