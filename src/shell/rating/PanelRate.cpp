/*
 * Runs the rating popup from opening to close. ShowPanel clears the last choice and scales the
 * popup in, a star click stores an index and repaints the row, and Rate either records a low
 * rating and closes, or starts a routine that asks for the store review and closes on its answer
 * or on a timeout. Rate sets `_isProcessing`, which makes the button handlers ignore clicks until
 * the scale-out has ended. The answers go to RatePopupController, and ClosePanel gives control
 * back through the callback stored by ShowPanel.
 */
#include "shell/rating/PanelRate.h"

#include "core/levels/LevelManager.h"
#include "shell/canvas/CanvasAllScene.h"
#include "shell/canvas/PanelLoading.h"
#include "shell/rating/GooglePlayReviewManager.h"
#include "shell/rating/RatePopupController.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<PanelRate>("PanelRate")
                            .Method("OnClickStar", &PanelRate::OnClickStar)
                            .Method("OnClickRateButton", &PanelRate::OnClickRateButton)
                            .Method("OnClickLaterButton", &PanelRate::OnClickLaterButton);

// Compared with a count of stars, not an index: index 2 is three stars and counts as low, index 3
// is four and leads to the review.
constexpr int HighestLowRating = 3;

// Looked up anew at each use, as the canvas may be gone after a wait. Null stands for a missing
// canvas as well as a missing panel.
PanelLoading* Spinner() {
    const CanvasAllScene* canvas = CanvasAllScene::Instance();
    return canvas != nullptr ? canvas->panelLoading.get() : nullptr;
}

}  // namespace

void PanelRate::Describe(engine::Fields& fields) {
    UIBase::Describe(fields);
    fields("_popupTransform", _popupTransform);
    fields("listStar", listStar);
}

void PanelRate::ShowPanel(Callback onClose) {
    Log::Info("[PanelRate] ShowPanel called");
    _onCloseCallback = std::move(onClose);
    // -1 means that no star is chosen, since 0 is already the first star.
    _selectedStar = -1;
    _isProcessing = false;
    ResetStars();
    SoundShowPopup();
    // ClosePanel leaves this object at scale 0, so a second opening would stay invisible without
    // this.
    transform().SetLocalScale(1);
    if (_popupTransform) {
        engine::Transform& box = _popupTransform->transform();
        box.SetLocalScale(0);
        // Unscaled, so the popup also opens while game time is stopped.
        tween::Scale(box, 1, 0.5F).Ease(Ease::OutBack).Unscaled().OnComplete(*this, [] {
            Log::Info("[PanelRate] Popup scale-in hoàn tất");
        });
    }
}

void PanelRate::ResetStars() {
    for (const Ref<engine::Object>& star : listStar) {
        SetYellow(star.get(), false);
    }
}

void PanelRate::SetYellow(engine::Object* star, bool active) {
    if (star != nullptr && !star->children().empty()) {
        star->children().front()->SetActive(active);
    }
}

void PanelRate::RefreshStarVisual() {
    for (std::size_t i = 0; i < listStar.size(); ++i) {
        // Lights each star up to the chosen one: index 2 lights stars 0, 1 and 2, and -1 lights
        // none.
        SetYellow(listStar[i].get(), _selectedStar >= static_cast<int>(i));
    }
}

void PanelRate::OnClickStar(int starIndex) {
    if (_isProcessing) {
        return;
    }
    SoundClickButton();
    _selectedStar = starIndex;
    Log::Info("[PanelRate] OnClickStar | starIndex={} | hiển thị {} sao", starIndex, starIndex + 1);
    RefreshStarVisual();
}

void PanelRate::OnClickRateButton() {
    Log::Info("[PanelRate] OnClickRateButton | _selectedStar={}", _selectedStar);
    if (_isProcessing) {
        Log::Warning("[PanelRate] Đang xử lý, bỏ qua click");
        return;
    }
    // Without a star the click has no effect: the popup stays open and nothing is recorded.
    if (_selectedStar < 0) {
        Log::Warning("[PanelRate] Chưa chọn sao → bỏ qua");
        return;
    }
    SoundClickButton();
    // Set before either branch, so that a second click can neither ask for another review nor
    // record the rating again.
    _isProcessing = true;
    const int stars = _selectedStar + 1;
    Log::Info("[PanelRate] Số sao thực tế = {}", stars);
    if (stars > HighestLowRating) {
        Log::Info("[PanelRate] Sao cao ({} sao) → RequestInAppReview", stars);
        StartRoutine(RequestReviewCoroutine());
    } else {
        Log::Info("[PanelRate] Sao thấp ({} sao) → OnRatedLow + ClosePanel", stars);
        RatePopupController::OnRatedLow();
        ClosePanel();
    }
}

void PanelRate::OnClickLaterButton() {
    if (_isProcessing) {
        return;
    }
    Log::Info("[PanelRate] OnClickLaterButton");
    SoundClickButton();
    const LevelManager* levels = LevelManager::Registered();
    // Without a level manager the delay counts from level 0, which makes the prompt due again at
    // index 10.
    RatePopupController::OnLater(levels != nullptr ? levels->CurrentLevelIndex() : 0);
    ClosePanel();
}

void PanelRate::ClosePanel() {
    Log::Info("[PanelRate] ClosePanel → bắt đầu scale-out");
    const auto closed = [this] {
        Log::Info("[PanelRate] ClosePanel → hoàn tất, ẩn panel");
        transform().SetLocalScale(0);
        _isProcessing = false;
        // The callback is taken out before it is called. A second close then finds it empty, and a
        // callback that opens the panel again does not lose the new one.
        Call(std::exchange(_onCloseCallback, {}));
    };
    // With no popup box to animate, the close and its callback run at once, inside this call.
    if (!_popupTransform) {
        closed();
        return;
    }
    tween::Scale(_popupTransform->transform(), 0, 0.25F).Ease(Ease::InBack).Unscaled().OnComplete(*this, closed);
}

// Ends in one of three ways: no review manager, an answer, or the timeout. Each records the rating
// as done and closes the panel; the answer's `success` is only logged.
Routine PanelRate::RequestReviewCoroutine() {
    Log::Info("[PanelRate] RequestReviewCoroutine → bắt đầu");
    GooglePlayReviewManager* review = GooglePlayReviewManager::Instance();
    if (review == nullptr) {
        Log::Error("[PanelRate] GooglePlayReviewManager.Instance là NULL! Kiểm tra scene có object này chưa");
        RatePopupController::OnRatedHighOrDone();
        ClosePanel();
        co_return;
    }
    const bool hasLoading = Spinner() != nullptr;
    if (hasLoading) {
        Spinner()->ShowPanel(true);
        Log::Info("[PanelRate] Loading hiện");
    } else {
        Log::Warning("[PanelRate] canvasAllScene hoặc panelLoading là NULL, bỏ qua loading");
    }
    co_await engine::RealSeconds(0.3);

    // Shared with the review's callback, which may come after this routine has ended.
    const auto callbackFired = std::make_shared<bool>(false);
    // The callback holds a Ref, so an answer that comes after the panel is gone still hides the
    // spinner and records the rating, but skips the close.
    review->RequestInAppReview([self = Ref(this), callbackFired, hasLoading](bool success) {
        if (*callbackFired) {
            Log::Warning("[PanelRate] Callback fire nhiều lần → bỏ qua");
            return;
        }
        *callbackFired = true;
        Log::Info("[PanelRate] RequestInAppReview callback | success={}", BoolText(success));
        if (PanelLoading* spinner = Spinner(); hasLoading && spinner != nullptr) {
            spinner->Hide();
            Log::Info("[PanelRate] Loading ẩn (từ callback)");
        }
        RatePopupController::OnRatedHighOrDone();
        if (self) {
            self->ClosePanel();
        }
    });
    for (double elapsed = 0;;) {
        // Checked before the time limit, so an answer in the very last frame still counts. The
        // callback has already closed the panel by then, and the routine only has to end.
        if (*callbackFired) {
            Log::Info("[PanelRate] Callback xử lý xong sau {:.2f}s", elapsed);
            co_return;
        }
        if (elapsed >= ReviewTimeout) {
            break;
        }
        co_await engine::NextFrame();
        elapsed += Time().unscaledDeltaTime();
    }
    // From here the flag shuts out the callback: a late answer finds it set and does not close the
    // panel a second time.
    Log::Warning("[PanelRate] Timeout sau {}s → force close", ReviewTimeout);
    *callbackFired = true;
    if (PanelLoading* spinner = Spinner(); hasLoading && spinner != nullptr) {
        spinner->Hide();
    }
    RatePopupController::OnRatedHighOrDone();
    ClosePanel();
}

}  // namespace game
