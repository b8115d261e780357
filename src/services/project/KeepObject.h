#pragma once

#include <string>
#include <vector>

#include "core/Engine.h"
#include "services/ads/AdTypes.h"
#include "services/project/InformationProjectDataBase.h"

namespace game {

class BannerMrec;
class NativeBanner;
class NativeInterstitial;

enum class TypeMode { Release = 0, Development = 1, Marketing = 2 };

constexpr auto EnumNames(TypeMode /*unused*/) {
    using enum TypeMode;
    return engine::Names<TypeMode>({{"Release", Release}, {"Development", Development}, {"Marketing", Marketing}});
}

/// The root object that stays from the first scene to the end of the run. It holds the build mode, the project's flags
/// and the debug switch, and owns the native ads and the medium rectangle.
class KeepObject : public engine::Component {
public:
    /// Null until the first scene has made it.
    static KeepObject* Instance();
    static bool isReady() { return Instance() != nullptr; }

    /// The instance's project settings; their defaults while there is no instance.
    static const InformationProjectDataBase& Project();

    /// Debug was unlocked in this run: to read or to set.
    static bool& IsDebugUnlocked();

    TypeMode mode = TypeMode::Release;
    engine::AssetRef<InformationProjectDataBase> informationProjectDataBase;
    Ref<engine::Object> objDebug;
    Ref<engine::Object> btnHack;

    std::vector<Ref<NativeInterstitial>> listNativeInter;
    Ref<BannerMrec> bannerMrec;
    Ref<NativeBanner> nativeBanner;
    bool isMrecShowing = false;

    /// `InitAds` has run.
    bool isInitedComplete = false;

    void Describe(engine::Fields& fields) override;

    [[nodiscard]] bool IsDebugEnabled() const;
    void UnlockDebug();

    void InitAds();

    /// Shows the first native full-screen ad that is loaded; with none, answers true at once. An ad that has not ended
    /// within the time limit of a show answers false.
    void ShowNativeFull(AdCallback callback);

    /// Those that are not loaded start loading when asked.
    bool IsNativeFullLoaded();
    void LoadNativeFull();
    void SetControlParram(bool v1, bool v2, bool v3, const std::string& ctaPos, const std::string& setCloseButtonSize);

    void ShowBannerMrec(const AdCallback& callback, LocationMrec where);
    void HideAllBannerMrec(const AdCallback& callback = {});

    /// Takes back one show. While an earlier one is left the rectangle stays up, and the answer is false.
    void HideBannerMrec(const AdCallback& callback);

protected:
    void OnCreated() override;

private:
    void ShowDebugObjects() const;
    NativeInterstitial* FirstLoadedNative();

    std::vector<Ref<BannerMrec>> listMrecShow;
};

}  // namespace game
