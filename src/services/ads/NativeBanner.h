#pragma once

#include <string>

#include "services/ads/NativeAd.h"

namespace game {

/// The native banner, which the root object starts. Once loaded, the library reloads it by itself.
class NativeBanner : public NativeAd {
public:
    void Init();
    void LoadNativeBanner();
    void SetTimeReloadBanner(const std::string& timeReloadInMillisecond);
    [[nodiscard]] bool IsNativeBannerLoaded() const { return Ask("isNativeBannerLoaded"); }

    void ShowNativeBanner();

    /// Takes the banner down and loads the next.
    void DestroyNativeBanner();
    void Hide() { Tell("inactiveNativeBanner"); }
    void Show() { Tell("activeNativeBanner"); }

    // The library's messages.
    void onLoadSuccess();
    void onLoadFail();
    void OnAdPaidEvent(const std::string& message);

private:
    static constexpr int maxRetries = 3;
};

}  // namespace game
