/*
 * Reveals the code one character per search. A press takes an item from the inventory, or offers
 * an ad whose reward is put into the inventory and spent the same way. `StartSearch` finds the key
 * for the character at `_revealIndex`, and `SearchRoutine` sends the magnifier over decoys to it,
 * highlights it and only then moves the index on. A loaded level stops a running search and clears
 * the progress; once the index reaches the code's length, the button is switched off until then.
 */
#include "gameplay/help/SearchFeature.h"

#include <algorithm>

#include "core/config/RemoteConfig.h"
#include "core/data/LevelDataSO.h"
#include "core/levels/LevelManager.h"
#include "engine/base/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "gameplay/code/CodeButtonPool.h"
#include "gameplay/help/HelpAds.h"
#include "services/ads/ActionHelper.h"
#include "services/ads/QP_Interface.h"
#include "shell/hud/ItemInventoryManager.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<SearchFeature>("SearchFeature");

constexpr std::string_view ResourceName = "Search";
constexpr float CompletedAlpha = 0.5F;
constexpr float HighlightSeconds = 0.15F;
constexpr float DotSeconds = 0.2F;
constexpr std::size_t MaxDots = 3;

// Upper case makes one entry of a character's two cases in the revealed set and the colour map.
std::string UpperCharacter(const CodeButton& key) { return engine::text::ToUpper(key.Character()); }

void ResetScale(const CodeButton& key) {
    // A scale tween still running would pull the key away from 1 again.
    tween::Kill(key.transform());
    key.transform().SetLocalScale(1);
}

}  // namespace

void SearchFeature::Describe(engine::Fields& fields) {
    fields.Required("btnSearch", _btnSearch);
    fields("searchIconSmall", _searchIconSmall);
    fields("txtCount", _txtCount);
    fields("searchButtonIconImage", _searchButtonIconImage);
    fields("searchIconNonVN", _searchIconNonVN);
    fields("searchIconVN", _searchIconVN);
    fields("decoyCount", _decoyCount);
    fields("targetHighlightScale", _targetHighlightScale);
    fields("targetHighlightColor", _targetHighlightColor);
    fields("highlightDuration", _highlightDuration);
    fields("searchIconAnimAlpha", _searchIconAnimAlpha);
    _tour.Describe(fields);
}

void SearchFeature::OnCreated() {
    _btnSearch->onClick.Subscribe(*this, &SearchFeature::OnSearchPressed);
    _tour.Hide();
}

void SearchFeature::OnFirstFrame() {
    _inventory = ItemInventoryManager::Instance();
    _inventory->OnSearchCountChanged.Subscribe(*this, &SearchFeature::OnSearchCountChanged);
    // Called by hand once, so the button shows the current count before anything changes it.
    OnSearchCountChanged(_inventory->SearchCount());
    GameEventBus::OnLevelLoaded().Subscribe(*this, [this](const LevelRef& /*data*/) { ResetForNewLevel(); });
}

void SearchFeature::ResetForNewLevel() {
    // A tour that ran on would count as the new level's first character.
    _search.Stop();
    _tour.Hide();
    StopLoadingText();

    _revealIndex = 0;
    _isCompleted = false;
    _nativeFailedThisLevel = false;
    RestoreAllButtonColors();
    _revealedChars.clear();
    _btnSearch->interactable = true;
    SetSearchIconAlpha(1);
    // Comes after `_isCompleted` is cleared; otherwise the icon would be dimmed again for the new
    // level.
    OnSearchCountChanged(_inventory->SearchCount());
}

void SearchFeature::OnSearchPressed() {
    // `TrySearch` stands last because it spends an item: a press during a search or a wait for an
    // ad, or after the last character, must cost nothing.
    if (!_search && !_nativeAdWait && !_isCompleted && !TrySearch()) {
        ShowAds();
    }
}

bool SearchFeature::TrySearch() {
    if (!_inventory->TryUseSearch()) {
        return false;
    }
    RecordHelpSpent(ResourceName);
    StartSearch();
    // True even if `StartSearch` gave the item back, so a search that could not start does not
    // lead to an ad.
    return true;
}

bool SearchFeature::OffersNativeAd() const {
    return RemoteConfig::Values().IsNativeSearch && !_nativeFailedThisLevel && !ActionHelper::IsNativeDisabled();
}

void SearchFeature::ShowAds() {
    if (ActionHelper::IsNotVietnam() && OffersNativeAd()) {
        _nativeAdWait = StartRoutine(ShowNativeAndSearch());
        return;
    }
    QP_Interface::Instance().IsShowingAd = true;
    // The ad may outlast this component, hence the `Ref` that is tested before use.
    QP_Interface::Instance().ShowReward("", [self = Ref(this)](bool earned) {
        QP_Interface::Instance().IsShowingAd = false;
        if (earned && self) {
            self->SearchAfterAd();
        }
    });
}

Routine SearchFeature::ShowNativeAndSearch() {
    NativeHelpAd request;
    request.failureToast = "Load ads fail please try later!";
    request.onClosed = [self = Ref(this)] {
        if (self) {
            self->SearchAfterAd();
        }
    };
    request.onUnavailable = [this] {
        // One failed wait rules out native ads until the next level is loaded, so the next press
        // without an item goes to the reward video. The icon is chosen again because it depends on
        // the same condition.
        _nativeFailedThisLevel = true;
        ApplySearchIcon(_inventory->SearchCount());
    };
    return ShowNativeAdForHelp(std::move(request));
}

void SearchFeature::SearchAfterAd() {
    RecordHelpEarned(ResourceName);
    // The reward passes through the inventory, so `TrySearch` spends it like any other item. If a
    // search is already running, it stays there for later.
    _inventory->RewardSearchFromAd(1);
    if (!_search) {
        TrySearch();
    }
}

// The item has been taken; it is given back when there is nothing to show.
void SearchFeature::StartSearch() {
    const LevelManager* levels = LevelManager::Instance();
    if (levels == nullptr || !levels->CurrentLevel()) {
        Log::Warning("[Search] Không có LevelData.");
        _inventory->AddSearch(1);
        return;
    }
    // Split into one string per character, so `_revealIndex` counts characters rather than bytes.
    const std::vector<std::string> code = engine::text::Characters(levels->CurrentLevel()->GetStrippedCode());
    if (_revealIndex >= code.size()) {
        CheckSearchCompleted(code.size());
        _inventory->AddSearch(1);
        return;
    }
    const CodeButtonPool* pool = CodeButtonPool::Live();
    CodeButton* target = pool != nullptr ? pool->FindButton(code[_revealIndex]) : nullptr;
    if (target == nullptr) {
        Log::Warning("[Search] Không tìm được button cho '{}'.", code[_revealIndex]);
        _inventory->AddSearch(1);
        return;
    }
    _search = StartRoutine(SearchRoutine(target, code.size()));
}

// The parameters are held by value, since the routine goes on over many frames after `StartSearch`
// has returned.
Routine SearchFeature::SearchRoutine(Ref<CodeButton> target, std::size_t codeLength) {
    SetSearchIconAlpha(_searchIconAnimAlpha);
    SetSearchIcon(_searchIconNonVN);
    StartLoadingText();

    MagnifierTour::Keys waypoints = BuildDecoyList(*target, _decoyCount);
    // The target goes last, because the tour ends on the last key and takes the keys before it as
    // decoys.
    waypoints.push_back(target);
    co_await _tour.Visit(waypoints);
    Highlight(*target);
    co_await engine::Seconds(_highlightDuration);
    co_await _tour.FadeOut();

    // The target keeps its highlight size, and so do keys revealed earlier; the decoys go back to
    // 1.
    ResetAllButtonScalesExcept(*target);
    // The dots and the count share one text, so the dots must stop before the count is written.
    StopLoadingText();
    SetSearchIconAlpha(1);
    OnSearchCountChanged(_inventory->SearchCount());
    _revealedChars.insert(UpperCharacter(*target));
    // Advanced only at the end, so a search broken off by a level load reveals nothing.
    ++_revealIndex;
    CheckSearchCompleted(codeLength);
}

MagnifierTour::Keys SearchFeature::BuildDecoyList(const CodeButton& target, int count) const {
    MagnifierTour::Keys decoys;
    for (const Ref<CodeButton>& key : CodeButtonPool::LiveButtons()) {
        if (key.get() != &target && !key->Character().empty() && !IsRevealed(*key)) {
            decoys.push_back(key);
        }
    }
    // Shuffling everything and keeping the front gives a random choice without repeats.
    std::ranges::shuffle(decoys, engine::CurrentWorld().random().generator());
    // A negative count becomes 0 instead of a huge unsigned number, and the list is never
    // lengthened with empty references: asking for 3 of 2 keys gives 2.
    decoys.resize(std::min<std::size_t>(std::max(count, 0), decoys.size()));
    return decoys;
}

void SearchFeature::Highlight(CodeButton& target) {
    tween::Kill(target.transform());
    tween::Scale(target.transform(), _targetHighlightScale, HighlightSeconds).Ease(Ease::OutBack);
    if (auto* image = target.object().GetComponentInChildren<engine::UiImage>()) {
        // `try_emplace` keeps the first colour stored. For a code such as "AA" the same key is
        // highlighted twice, and the second time its colour is already the highlight.
        _originalColors.try_emplace(UpperCharacter(target), OriginalColor{target, image, image->color});
        tween::Tint(*image, _targetHighlightColor, HighlightSeconds);
    }
}

bool SearchFeature::IsRevealed(const CodeButton& key) const { return _revealedChars.contains(UpperCharacter(key)); }

void SearchFeature::ResetAllButtonScalesExcept(const CodeButton& kept) const {
    for (const Ref<CodeButton>& key : CodeButtonPool::LiveButtons()) {
        if (key.get() != &kept && !IsRevealed(*key)) {
            ResetScale(*key);
        }
    }
}

void SearchFeature::RestoreAllButtonColors() {
    for (const auto& [character, original] : _originalColors) {
        // Images that no longer exist are skipped. For the rest the tint is stopped first, or it
        // would paint over the restored colour.
        if (original.image) {
            tween::Kill(*original.image);
            original.image->color = original.color;
            ResetScale(*original.key);
        }
    }
    _originalColors.clear();
}

// Called after each reveal, and also by `StartSearch` when it finds no character left.
void SearchFeature::CheckSearchCompleted(std::size_t codeLength) {
    if (_revealIndex >= codeLength) {
        _isCompleted = true;
        _btnSearch->interactable = false;
        SetSearchIconAlpha(CompletedAlpha);
    }
}

void SearchFeature::OnSearchCountChanged(int count) {
    RefreshCountUI(count);
    ApplySearchIcon(count);
    if (_isCompleted) {
        SetSearchIconAlpha(CompletedAlpha);
    }
}

void SearchFeature::RefreshCountUI(int count) {
    if (_txtCount) {
        _txtCount->text = fmt::format("x{}", count);
        _txtCount->object().SetActive(count > 0);
    }
}

void SearchFeature::ApplySearchIcon(int count) {
    // The first icon means that an item or a native ad is at hand; the second is shown when
    // neither is.
    SetSearchIcon(count > 0 || OffersNativeAd() ? _searchIconNonVN : _searchIconVN);
}

void SearchFeature::SetSearchIcon(const engine::SpriteRef& icon) {
    // A sprite that was not assigned leaves the present icon in place.
    if (_searchButtonIconImage && icon) {
        _searchButtonIconImage->sprite = icon;
    }
}

void SearchFeature::SetSearchIconAlpha(float alpha) {
    if (_searchIconSmall) {
        _searchIconSmall->GetOrAddComponent<engine::CanvasGroup>().alpha = alpha;
    }
    if (_txtCount) {
        _txtCount->color.a = alpha;
    }
}

void SearchFeature::StartLoadingText() {
    // Two routines at once would both write to the text.
    StopLoadingText();
    if (_txtCount) {
        // Taking the last item may have hidden the text, since `RefreshCountUI` switches it off at
        // 0.
        _txtCount->object().SetActive(true);
        _loadingTextCoroutine = StartRoutine(IE_LoadingText());
    }
}

Routine SearchFeature::IE_LoadingText() {
    // Goes 1, 2, 3 and back to 1, as 3 % 3 + 1 = 1. The loop has no end of its own and runs until
    // it is stopped from outside.
    for (std::size_t dots = 1;; dots = dots % MaxDots + 1) {
        _txtCount->text.assign(dots, '.');
        co_await engine::Seconds(DotSeconds);
    }
}

}  // namespace game
