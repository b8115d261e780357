/*
 * Shows, hides and places the frame around an in-scene ad. Level loads, game state changes and
 * story events all lead to Refresh, which combines the level's stored settings with
 * IsInPlayableLevel and hands Apply one yes or no. Apply then sets the borders, the ad sprite and
 * the position from those settings. An editor preview calls Apply directly and blocks Refresh
 * until the component is next enabled.
 */
#include "services/placements/AdvertySRController.h"

#include "core/events/GameEventBus.h"
#include "core/levels/LevelManager.h"
#include "core/state/GameManager.h"
#include "engine/assets/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "minigames/story/StoryManager.h"
#include "services/placements/AdvertyManager.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<AdvertySRController>("AdvertySRController");

}  // namespace

void AdvertySRController::Describe(engine::Fields& fields) {
    fields("_khung1", _khung1);
    fields("_khung2", _khung2);
    fields("_khungCustom", _khungCustom);
    fields("_adsSR", _adsSR);
}

// The settings are read from the current level as well as from the event, because a frame enabled
// after its level has loaded has missed that event. With no level manager or no level, the
// settings stay empty and the frame is hidden.
void AdvertySRController::OnEnabled() {
    _editorPreview = false;
    Listen(GameEventBus::OnLevelLoaded(), &AdvertySRController::HandleLevelLoaded);
    Listen(GameEventBus::OnGameStateChanged(), &AdvertySRController::HandleStateChanged);
    Listen(GameEventBus::OnStoryStarted(), &AdvertySRController::Refresh);
    Listen(GameEventBus::OnStoryEnded(), &AdvertySRController::Refresh);
    Listen(GameEventBus::OnStoryTransitionStarted(), &AdvertySRController::Refresh);
    const LevelManager* levels = LevelManager::Registered();
    const LevelRef current = levels != nullptr ? levels->CurrentLevel() : nullptr;
    _config = current ? std::optional(current->adverty) : std::nullopt;
    Refresh();
}

// Keeps its own copy of the level's settings, so later refreshes don't need the level reference.
void AdvertySRController::HandleLevelLoaded(const LevelRef& data) {
    _config = data ? std::optional(data->adverty) : std::nullopt;
    Refresh();
}

void AdvertySRController::HandleStateChanged(GameState /*state*/) { Refresh(); }

void AdvertySRController::Refresh() {
    if (_editorPreview) {
        return;
    }
    Apply(_config && _config->enabled && IsInPlayableLevel());
}

// The story is asked before the game state and overrides it: a playing story hides the frame even
// in Playing, and a transition to the story shows it even when the state is neither Playing nor
// Paused.
bool AdvertySRController::IsInPlayableLevel() {
    if (const StoryManager* story = StoryManager::Registered()) {
        if (story->IsPlayingStory()) {
            return false;
        }
        if (story->IsTransitioningToStory()) {
            return true;
        }
    }
    if (const GameManager* game = GameManager::Registered()) {
        return game->CurrentState() == GameState::Playing || game->CurrentState() == GameState::Paused;
    }
    return false;
}

// Each border is set on every call, not just the chosen one, so a change of type also hides the
// previous border. With Khung2 and `show` true, the first border goes off and the second comes on
// at the offset.
void AdvertySRController::Apply(bool show) {
    const AdvertyKhungType type = _config ? _config->khung : AdvertyKhungType::Khung1;
    const Vec2 offset = _config ? _config->khungOffset : Vec2(0);
    SetKhung(_khung1.get(), show && type == AdvertyKhungType::Khung1, offset);
    SetKhung(_khung2.get(), show && type == AdvertyKhungType::Khung2, offset);

    // Reading `_config` here is sound because without settings the type falls back to Khung1, so
    // Custom implies that they exist. A Custom level without a picture gets the ad with no border.
    const bool showCustom = show && type == AdvertyKhungType::Custom && _config->customKhungSprite;
    if (showCustom) {
        EnsureKhungCustom();
    }
    if (_khungCustom) {
        SetKhung(&_khungCustom->object(), showCustom, offset);
        if (showCustom) {
            _khungCustom->sprite = _config->customKhungSprite;
            _khungCustom->transform().SetLocalScale(_config->customKhungScale);
        }
    }
    if (_adsSR) {
        _adsSR->SetActive(show);
    }
    if (!show) {
        return;
    }
    // A preview leaves the manager alone, since Instance() may create one when none is registered.
    if (!_editorPreview) {
        AdvertyManager::Instance()->ApplyClickableNextFrame();
    }
    const Vec2 position = _config ? _config->position : Vec2(0);
    // Moves the whole frame in the world; the border's offset is local and comes on top of this.
    transform().SetPosition(Vec3(position, _config ? _config->positionZ : 0));
}

void AdvertySRController::SetKhung(engine::Object* khung, bool active, Vec2 offset) {
    if (khung == nullptr) {
        return;
    }
    khung->SetActive(active);
    if (active) {
        khung->transform().SetLocalPosition(offset);
    }
}

// Made on first need and then reused, with the sprite and scale set anew by Apply. It copies its
// sorting and layer from the first border, so that it draws at the same depth; without that border
// it keeps the defaults.
void AdvertySRController::EnsureKhungCustom() {
    if (_khungCustom) {
        return;
    }
    engine::Object& border = engine::CreateObject("KhungCustom", &object());
    border.transform().SetLocalPosition(Vec3(0));
    border.transform().SetLocalScale(1.0F);
    _khungCustom = &border.AddComponent<engine::SpriteRenderer>();
    if (const auto* model = _khung1 ? _khung1->GetComponent<engine::SpriteRenderer>() : nullptr) {
        _khungCustom->sortingLayer = model->sortingLayer;
        _khungCustom->sortingOrder = model->sortingOrder;
        _khungCustom->additive = model->additive;
        border.layer = _khung1->layer;
    }
}

// Apply switches on at most one border, as each answers to a different type, so the order here
// matters only if something else has switched on a second.
engine::Transform* AdvertySRController::ActiveKhung() const {
    for (engine::Object* khung : {_khung1.get(), _khung2.get(), _khungCustom ? &_khungCustom->object() : nullptr}) {
        if (khung != nullptr && khung->activeSelf()) {
            return &khung->transform();
        }
    }
    return nullptr;
}

// The flag must be set before Apply, which reads it to skip the manager. Only `enabled` decides
// here, not the game state.
void AdvertySRController::ApplyEditorPreview(const AdvertyConfigData& config) {
    _editorPreview = true;
    _config = config;
    Apply(config.enabled);
}

}  // namespace game
