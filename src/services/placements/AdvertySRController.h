#pragma once

#include <optional>

#include "core/Engine.h"
#include "core/data/AdvertyConfigData.h"
#include "core/data/LevelDataSO.h"
#include "core/state/GameState.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

/// The level ad frame: an in-scene ad's sprite in a border, placed where the level says, and shown only while a level
/// is being played. The border is one of two prepared ones, or one made from the level's own picture.
class AdvertySRController : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Refresh();
    void HandleLevelLoaded(const LevelRef& data);
    void HandleStateChanged(GameState state);
    void Apply(bool show);
    static void SetKhung(engine::Object* khung, bool active, Vec2 offset);
    void EnsureKhungCustom();

    /// A level is on screen and not won: playing, paused, or fading from the won first level into the story.
    static bool IsInPlayableLevel();

    /// The first border shown; null for none.
    [[nodiscard]] engine::Transform* ActiveKhung() const;

    /// Shows `config` as it would look, whatever the game does, until the frame is next enabled.
    void ApplyEditorPreview(const AdvertyConfigData& config);

protected:
    void OnEnabled() override;

private:
    Ref<engine::Object> _khung1;
    Ref<engine::Object> _khung2;
    Ref<engine::SpriteRenderer> _khungCustom;
    Ref<engine::Object> _adsSR;
    std::optional<AdvertyConfigData> _config;
    bool _editorPreview = false;
};

}  // namespace game
