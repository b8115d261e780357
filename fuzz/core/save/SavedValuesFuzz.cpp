// Saved dates and tick counts, as the preferences may hold them after another version or a hand edit.
#include "core/save/RoundTripDate.h"
#include "core/save/VariableSystem.h"
#include "engine/assets/Preferences.h"
#include "services/analytics/PendingExitGame.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzWorld::Get();
    const std::string text(fuzz::TextOf(data, size));

    // A date that reads at all is written back the same.
    if (const std::optional<engine::WallTime> date = game::ParseRoundTripDate(text)) {
        if (game::ParseRoundTripDate(game::FormatRoundTripDate(*date)) != date) {
            std::abort();
        }
    }

    engine::Preferences& saved = engine::Prefs();
    saved.SetString("ControlGameplay", text);
    static_cast<void>(game::VariableSystem::DateOpenGame());

    saved.SetInt("pending_exitgame", 1);
    saved.SetString("background_time_ticks", text);
    saved.SetString("exitgame_start_ticks", text);
    static_cast<void>(game::PendingExitGame::Load());
    return 0;
}
