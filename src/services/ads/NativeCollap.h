#pragma once

#include <string>

#include "services/ads/NativeAd.h"

namespace game {

/// A native banner that the player can fold away. It starts by itself, with the key string authored on its object.
class NativeCollap : public NativeAd {
public:
    void Describe(engine::Fields& fields) override;

    void LoadNativeCollap() { Tell("loadCollapse", object().name); }
    void SetControlParram(bool v1, bool v2, bool v3, const std::string& ctaPos);
    [[nodiscard]] bool IsNativeCollapLoaded() const { return Ask("isNativeCollapseLoaded"); }
    void ShowNativeCollap() { Tell("showCollapse", object().name); }

    /// Takes the banner down and loads the next.
    void HideNativeCollap();

    // The library's messages.
    void onLoadSuccess();
    void onLoadFail();
    void onAdLoading();
    void onAdClosed();
    void onMinimize();
    void OnAdPaidEvent(const std::string& message);

protected:
    void OnFirstFrame() override;

    /// The banner is the library's, and would stay on the screen.
    void OnDestroyed() override { Tell("hideNativeCollapse"); }

private:
    static constexpr int maxRetries = 3;
};

}  // namespace game
