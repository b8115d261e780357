#pragma once

#include <vector>

#include "shell/hud/UIBase.h"

namespace game {

/// The rating popup over the between-level screen: a row of stars, Rate and Later. More than three stars lead to the
/// store's review; fewer end the prompt; Later puts it off. It hides by scale, and reports its close once.
class PanelRate : public UIBase {
public:
    void Describe(engine::Fields& fields) override;

    void ShowPanel(Callback onClose);

    // For the popup's buttons; a star's index counts from 0.
    void OnClickStar(int starIndex);
    void OnClickRateButton();
    void OnClickLaterButton();

    void ClosePanel();
    void ResetStars();
    void RefreshStarVisual();

    /// Lights a star: its first child is the lit picture.
    static void SetYellow(engine::Object* star, bool active);

    [[nodiscard]] int selectedStar() const { return _selectedStar; }

private:
    /// Waits for the review at most this long, in real time.
    static constexpr double ReviewTimeout = 10;

    Routine RequestReviewCoroutine();

    Ref<engine::Object> _popupTransform;
    std::vector<Ref<engine::Object>> listStar;
    int _selectedStar = -1;
    Callback _onCloseCallback;
    bool _isProcessing = false;
};

}  // namespace game
