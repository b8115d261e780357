#pragma once

#include "core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace game {

class CodeButtonPool;

/// The parts of a bottom bar, any of which may be missing. The HUD has two bars; `UIManager` knows the live one.
class BottomInGameLayout : public engine::Component {
public:
    Ref<engine::Button> checkButton;
    Ref<engine::Button> hintButton;
    Ref<engine::Button> searchButton;
    Ref<engine::UiImage> checkButtonImage;
    engine::SpriteRef spriteCheck;

    // The "VN" icons announce a rewarded ad; the others stand for an item or a native ad.
    Ref<engine::UiImage> hintButtonIconImage;
    engine::SpriteRef hintButtonNonVNIcon;
    engine::SpriteRef hintButtonVNIcon;
    Ref<engine::UiImage> searchButtonIconImage;
    engine::SpriteRef searchButtonNonVNIcon;
    engine::SpriteRef searchButtonVNIcon;
    Ref<engine::UiText> hintCountText;
    Ref<engine::UiText> searchCountText;

    Ref<engine::RectTransform> codeDisplayAreaRect;
    Ref<engine::CanvasGroup> codeDisplayAreaCG;
    Ref<engine::CanvasGroup> codeDisplayContentCG;
    Ref<engine::RectTransform> hintButtonRect;
    Ref<engine::CanvasGroup> hintButtonCG;
    Ref<engine::RectTransform> searchButtonRect;
    Ref<engine::CanvasGroup> searchButtonCG;
    Ref<engine::CanvasGroup> checkButtonCG;
    Ref<CodeButtonPool> codeButtonPool;

    void Describe(engine::Fields& fields) override;
};

}  // namespace game
