#pragma once

#include <map>
#include <set>
#include <string>

#include "core/Engine.h"
#include "engine/render/Sprite.h"
#include "gameplay/help/MagnifierTour.h"

namespace engine {
class Button;
class UiImage;
class UiText;
}  // namespace engine

namespace game {

class ItemInventoryManager;

/// A bottom bar's search button. Each use costs an item, or else an ad, and marks the key of the code's next character
/// for the rest of the level.
class SearchFeature : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void OnSearchPressed();
    void ResetForNewLevel();

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    /// A marked key's image, with the colour that it had before.
    struct OriginalColor {
        Ref<CodeButton> key;
        Ref<engine::UiImage> image;
        Color color;
    };

    [[nodiscard]] bool OffersNativeAd() const;
    void ShowAds();
    Routine ShowNativeAndSearch();
    void SearchAfterAd();
    bool TrySearch();

    void StartSearch();
    Routine SearchRoutine(Ref<CodeButton> target, std::size_t codeLength);
    [[nodiscard]] MagnifierTour::Keys BuildDecoyList(const CodeButton& target, int count) const;
    void Highlight(CodeButton& target);
    [[nodiscard]] bool IsRevealed(const CodeButton& key) const;
    void ResetAllButtonScalesExcept(const CodeButton& kept) const;
    void RestoreAllButtonColors();
    void CheckSearchCompleted(std::size_t codeLength);

    void OnSearchCountChanged(int count);
    void RefreshCountUI(int count);
    void ApplySearchIcon(int count);
    void SetSearchIcon(const engine::SpriteRef& icon);
    void SetSearchIconAlpha(float alpha);
    void StartLoadingText();
    void StopLoadingText() { _loadingTextCoroutine.Stop(); }
    Routine IE_LoadingText();

    Ref<engine::Button> _btnSearch;
    Ref<engine::Object> _searchIconSmall;
    Ref<engine::UiText> _txtCount;
    Ref<engine::UiImage> _searchButtonIconImage;
    engine::SpriteRef _searchIconNonVN;
    engine::SpriteRef _searchIconVN;  ///< Says that a search will cost a rewarded ad.
    MagnifierTour _tour;
    int _decoyCount = 4;
    float _targetHighlightScale = 1.25F;
    Color _targetHighlightColor{0.18F, 0.85F, 0.28F, 1};
    float _highlightDuration = 0.8F;
    float _searchIconAnimAlpha = 0.5F;

    Ref<ItemInventoryManager> _inventory;
    bool _isCompleted = false;
    bool _nativeFailedThisLevel = false;
    std::size_t _revealIndex = 0;

    // Both by upper-cased character.
    std::set<std::string> _revealedChars;
    std::map<std::string, OriginalColor> _originalColors;

    engine::RoutineHandle _search;
    engine::RoutineHandle _nativeAdWait;
    engine::RoutineHandle _loadingTextCoroutine;
};

}  // namespace game
