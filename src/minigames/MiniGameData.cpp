/*
 * Ties the fields of a level's mini-game record to its data and looks in the record for mistakes
 * that would keep the game from being finished. Describe offers the records of all kinds,
 * whichever kind is chosen, while the check goes by the kind and hands a single record on. What
 * the checks find gathers in one list, which comes back as lines of text.
 */
#include "minigames/MiniGameData.h"

#include "minigames/common/AuthoringProblems.h"
#include "minigames/common/BaseMiniGame.h"

namespace game {
namespace {

// The mini-game must sit on the root object itself. The reference is tested first, since an empty
// one has no root to ask.
void CheckTemplate(const engine::TemplateRef& game, AuthoringProblems& problems) {
    problems.Require(game && game->root().GetComponent<BaseMiniGame>() != nullptr,
                     "the game needs a template with a mini-game at its root");
}

}  // namespace

void MiniGameData::Describe(engine::Fields& fields) {
    fields("enabled", enabled);
    fields("gameType", gameType);
    fields("original", original);
    fields("lv86", lv86);
    fields("lv102", lv102);
    fields("lv103", lv103);
    fields("hatDrop", hatDrop);
    fields("lv79", lv79);
    fields("lv80", lv80);
    fields("lv81", lv81);
    fields("lv104", lv104);
    fields("lv106", lv106);
    fields("lv107", lv107);
    fields("lvl111_MiniGame", lvl111_MiniGame);
    fields("lvl113_MiniGame", lvl113_MiniGame);
    fields("lvl114_MiniGame", lvl114_MiniGame);
    fields("lvBongDa", lvBongDa);
}

std::vector<std::string> MiniGameData::FindProblems() const {
    // A level that doesn't run its mini-game may hold a half-filled record without a complaint.
    if (!enabled) {
        return {};
    }
    AuthoringProblems problems;
    // clang-format off
    switch (gameType) {
        // With the kind LV81, a mistake in the lv80 record goes unreported, because that record
        // won't be played.
        case MiniGameType::LV77: original.Check(problems); break;
        case MiniGameType::LV86: lv86.Check(problems); break;
        case MiniGameType::LV102: lv102.Check(problems); break;
        case MiniGameType::LV103: lv103.Check(problems); break;
        case MiniGameType::LvBongDa: lvBongDa.Check(problems); break;
        case MiniGameType::LV78: hatDrop.Check(problems); break;
        case MiniGameType::LV79: lv79.Check(problems); break;
        case MiniGameType::LV80: lv80.Check(problems); break;
        case MiniGameType::LV81: lv81.Check(problems); break;
        case MiniGameType::LV104: lv104.Check(problems); break;
        case MiniGameType::LV107: lv107.Check(problems); break;
        case MiniGameType::LV111: CheckTemplate(lvl111_MiniGame, problems); break;
        case MiniGameType::LV113: CheckTemplate(lvl113_MiniGame, problems); break;
        case MiniGameType::LV114: CheckTemplate(lvl114_MiniGame, problems); break;
        default: break;
    }
    // clang-format on
    return problems.lines();
}

}  // namespace game
