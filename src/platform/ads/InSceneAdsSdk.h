#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"

namespace engine {
class Camera;
}

namespace platform {

class InScenePlacement;

/// The SDK that draws ads inside a level's world, in the sprites of its placements. The world owns it; its events come
/// on the main thread.
class InSceneAdsSdk {
public:
    struct ApiKeys {
        std::string android;
        std::string ios;
        std::string other;
    };

    InSceneAdsSdk() = default;
    virtual ~InSceneAdsSdk() = default;
    InSceneAdsSdk(const InSceneAdsSdk&) = delete;
    InSceneAdsSdk& operator=(const InSceneAdsSdk&) = delete;

    /// The one that the world was given, else the house's.
    static InSceneAdsSdk& Current();

    virtual void SetApiKeys(const ApiKeys& keys) = 0;
    virtual void SetConsent(bool consented) = 0;
    virtual void SetCoppa(bool coppa) = 0;

    /// The camera by which the SDK judges whether an ad is seen; null for none.
    virtual void SetCamera(engine::Camera* camera) = 0;

    /// Throws `std::runtime_error` when it cannot start.
    virtual void Start() = 0;
    virtual void Terminate() = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;

    virtual void SetRefresh(bool enabled) = 0;

    // What the SDK says of its own settings.
    [[nodiscard]] virtual bool sandbox() const = 0;
    [[nodiscard]] virtual bool impressionVisibility() const = 0;
    [[nodiscard]] virtual bool HasApiKey() const = 0;

    /// The player clicked the placement: open the advertiser's page.
    virtual void Click(InScenePlacement& placement) = 0;

    engine::Event<double, int, int> OnAdReady;  ///< Price in US dollars, width and height in pixels.
    engine::Event<int> OnAdViewed;              ///< The placement's id.
    engine::Event<> OnBrowserOpened;
    engine::Event<> OnBrowserClosed;
    engine::Event<float, float, float, float> OnPreviewOpened;  ///< x, y, width and height.
    engine::Event<> OnPreviewClosed;
};

}  // namespace platform
