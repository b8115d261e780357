/*
 * Mirrors the controller's pressed keys as a row of tiles under this object. Each change of input
 * makes ShowPressedKeys match the number of tiles to the number of keys, and a validated code
 * animates the row as a whole. The pop runs on a tile's transform and the feedback on the row's
 * own, so killing the feedback leaves the pops running.
 */
#include "gameplay/code/CodeDisplay.h"

#include "engine/ui/UiImage.h"
#include "gameplay/code/CodeButton.h"
#include "gameplay/code/CodeInputController.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<CodeDisplay>("CodeDisplay");

constexpr float PopSeconds = 0.18F;
constexpr float FeedbackSeconds = 0.4F;
constexpr float ShakeStrength = 18;
constexpr int ShakeVibrato = 20;
constexpr float HopScale = 0.2F;
constexpr int HopVibrato = 1;

}  // namespace

void CodeDisplay::Describe(engine::Fields& fields) {
    fields.Required("controller", _controller);
    fields.Required("tilePrefab", _tilePrefab);
    fields.Check(!_tilePrefab || _tilePrefab->root().GetComponent<engine::UiImage>() != nullptr,
                 "the tile prefab has no Image");
}

void CodeDisplay::OnEnabled() {
    Listen(_controller->OnInputChanged, &CodeDisplay::ShowPressedKeys);
    Listen(GameEventBus::OnCodeValidated(), &CodeDisplay::HandleCodeValidated);
    // Catches up with keys that were pressed or cleared while this component was not listening.
    ShowPressedKeys();
}

// Compares only the counts, which is enough because the controller either appends a key or clears
// them all. With two tiles and three keys it adds a tile for keys[2]; with three tiles and no keys
// it removes all three.
void CodeDisplay::ShowPressedKeys() {
    const std::vector<Ref<CodeButton>>& keys = _controller->pressedButtons();
    while (_tiles.size() > keys.size()) {
        _tiles.back()->SetActive(false);
        _tiles.back()->Destroy();
        _tiles.pop_back();
    }
    while (_tiles.size() < keys.size()) {
        AddTile(*keys[_tiles.size()]);
    }
}

void CodeDisplay::AddTile(const CodeButton& key) {
    engine::Object& tile = engine::Instantiate(*_tilePrefab, &object());
    tile.GetComponent<engine::UiImage>()->sprite = key.picture();
    tile.transform().SetLocalScale(0);
    tween::Scale(tile.transform(), 1, PopSeconds).Ease(Ease::OutBack);
    _tiles.emplace_back(tile);
}

void CodeDisplay::HandleCodeValidated(bool isCorrect) {
    tween::Kill(transform());
    if (isCorrect) {
        tween::PunchScale(transform(), Vec3(HopScale), FeedbackSeconds, HopVibrato);
    } else {
        tween::ShakePosition(transform(), FeedbackSeconds, ShakeStrength, ShakeVibrato, 0);
    }
}

}  // namespace game
