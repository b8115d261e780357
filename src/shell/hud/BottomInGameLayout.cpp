/*
 * Registers the bottom bar's component and binds its references to named fields, with no behaviour
 * of its own. `HintFlow` and `HudEntrance` read the parts from it and do the moving, fading and
 * pulsing.
 */
#include "shell/hud/BottomInGameLayout.h"

#include "gameplay/code/CodeButtonPool.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<BottomInGameLayout>("BottomInGameLayout");

}  // namespace

// No field is declared as required, so a bar may leave parts out. Code that uses a part has to
// test it first, as `HudEntrance` does for each group and rectangle.
void BottomInGameLayout::Describe(engine::Fields& fields) {
    fields("checkButton", checkButton);
    fields("hintButton", hintButton);
    fields("searchButton", searchButton);
    fields("checkButtonImage", checkButtonImage);
    fields("spriteCheck", spriteCheck);
    fields("hintButtonIconImage", hintButtonIconImage);
    fields("hintButtonNonVNIcon", hintButtonNonVNIcon);
    fields("hintButtonVNIcon", hintButtonVNIcon);
    fields("searchButtonIconImage", searchButtonIconImage);
    fields("searchButtonNonVNIcon", searchButtonNonVNIcon);
    fields("searchButtonVNIcon", searchButtonVNIcon);
    fields("hintCountText", hintCountText);
    fields("searchCountText", searchCountText);
    fields("codeDisplayAreaRect", codeDisplayAreaRect);
    fields("codeDisplayAreaCG", codeDisplayAreaCG);
    fields("codeDisplayContentCG", codeDisplayContentCG);
    fields("hintButtonRect", hintButtonRect);
    fields("hintButtonCG", hintButtonCG);
    fields("searchButtonRect", searchButtonRect);
    fields("searchButtonCG", searchButtonCG);
    fields("checkButtonCG", checkButtonCG);
    fields("codeButtonPool", codeButtonPool);
}

}  // namespace game
