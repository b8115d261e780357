#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/System.h"
#include "platform/ads/InSceneAdsSdk.h"

namespace engine {
class SpriteRenderer;
}

namespace platform {

class HouseAds;

/// The desktop form of the in-scene ad SDK. Once started it registers every placement that comes on screen, and after
/// the load delay puts one of the house's ads into its sprite, fitted to the sprite's size. A click opens the ad's
/// page over the game; nothing leaves the machine.
class HouseInSceneAds : public InSceneAdsSdk, public engine::System, public engine::Referable {
public:
    explicit HouseInSceneAds(HouseAds& house) : _house(house) {}

    void SetApiKeys(const ApiKeys& keys) override { _keys = keys; }
    void SetConsent(bool consented) override { _consented = consented; }
    void SetCoppa(bool coppa) override { _coppa = coppa; }
    void SetCamera(engine::Camera* camera) override;
    void Start() override;
    void Terminate() override;
    [[nodiscard]] bool IsInitialized() const override { return _initialized; }
    void SetRefresh(bool enabled) override { _refresh = enabled; }
    [[nodiscard]] bool sandbox() const override { return true; }
    [[nodiscard]] bool impressionVisibility() const override { return true; }
    [[nodiscard]] bool HasApiKey() const override { return !_keys.android.empty(); }
    void Click(InScenePlacement& placement) override;

    void Run(engine::Phase phase) override;

private:
    void Register(InScenePlacement& placement);
    void Fill(InScenePlacement& placement);
    void CountViews();

    HouseAds& _house;
    ApiKeys _keys;
    bool _consented = false;
    bool _coppa = false;
    bool _initialized = false;
    bool _refresh = true;
    bool _browserOpen = false;
    engine::Ref<engine::Camera> _camera;
    std::vector<engine::Ref<InScenePlacement>> _unseen;  ///< Filled, and not yet seen by the camera.
    std::vector<InScenePlacement*> _placements;          ///< Empty between frames; kept for its memory.
};

}  // namespace platform
