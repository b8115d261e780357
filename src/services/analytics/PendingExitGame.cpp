/*
 * Keeps one level attempt in the preferences, a key per value plus a flag that marks the record as
 * present. Save writes flag and values together, IsSaved tests the flag alone, Load rebuilds the
 * record and Clear deletes the same seven keys. Load neither looks at the flag nor removes
 * anything, so both are left to the caller.
 */
#include "services/analytics/PendingExitGame.h"

#include <optional>

#include "engine/assets/Preferences.h"
#include "engine/base/Text.h"
#include "engine/scene/World.h"
#include "platform/device/Device.h"

namespace game {
namespace {

using engine::Prefs;

constexpr std::string_view PendingKey = "pending_exitgame";
constexpr std::string_view BackgroundTimeKey = "background_time_ticks";
constexpr std::string_view LevelKey = "exitgame_level";
constexpr std::string_view PlayTypeKey = "exitgame_play_type";
constexpr std::string_view PlayIndexKey = "exitgame_play_index";
constexpr std::string_view LoseIndexKey = "exitgame_lose_index";
constexpr std::string_view StartTimeKey = "exitgame_start_ticks";

// 1969 years of 365 days make 718,685 days, and the 477 leap days among them bring the sum to
// 719,162.
constexpr std::chrono::days YearOneToUnixEpoch{719'162};

// A missing key reads as tick 0, while text that does not parse gives nullopt. Present-day counts
// exceed 600,000,000,000,000,000 and need 64 bits, hence the text form.
std::optional<LocalTicks> ReadTicks(std::string_view key) {
    const auto count = engine::text::Parse<std::int64_t>(Prefs().GetString(key, "0"));
    return count ? std::optional(LocalTicks(*count)) : std::nullopt;
}

}  // namespace

// The device's present UTC offset is part of the value: at 7 hours it adds 25,200 s, or
// 252,000,000,000 ticks. Two values taken across a change of offset differ by that change as well.
LocalTicks LocalNow() {
    const std::chrono::seconds utcOffset(platform::Device::Current().utcOffsetSeconds());
    return std::chrono::floor<LocalTicks>(engine::Time().Now().time_since_epoch()) + YearOneToUnixEpoch + utcOffset;
}

bool PendingExitGame::IsSaved() { return Prefs().GetInt(PendingKey) == 1; }

PendingExitGame PendingExitGame::Load() {
    const std::optional<LocalTicks> background = ReadTicks(BackgroundTimeKey);
    const std::optional<LocalTicks> start = ReadTicks(StartTimeKey);
    // A missing background key passes this test but still yields a `backgroundTime` of 0, so it
    // looks the same to the caller as an unreadable one.
    if (!background || !start || background->count() < 0) {
        return {};
    }
    // A start of 0 or less, as a missing key gives, becomes the present time; otherwise a duration
    // counted from it would span some two thousand years.
    return {.attempt = {.level = Prefs().GetInt(LevelKey),
                        .playType = Prefs().GetString(PlayTypeKey, LevelAttempt().playType),
                        .playIndex = Prefs().GetInt(PlayIndexKey),
                        .loseIndex = Prefs().GetInt(LoseIndexKey),
                        .startTime = start->count() > 0 ? *start : LocalNow()},
            .backgroundTime = *background};
}

// A key that Save writes has to be in this list too, or its value outlives the record.
void PendingExitGame::Clear() {
    for (const std::string_view key :
         {PendingKey, BackgroundTimeKey, LevelKey, PlayTypeKey, PlayIndexKey, LoseIndexKey, StartTimeKey}) {
        Prefs().DeleteKey(key);
    }
    Prefs().Save();
}

void PendingExitGame::Save() const {
    Prefs().SetInt(PendingKey, 1);
    Prefs().SetString(BackgroundTimeKey, std::to_string(backgroundTime.count()));
    Prefs().SetInt(LevelKey, attempt.level);
    Prefs().SetString(PlayTypeKey, attempt.playType);
    Prefs().SetInt(PlayIndexKey, attempt.playIndex);
    Prefs().SetInt(LoseIndexKey, attempt.loseIndex);
    Prefs().SetString(StartTimeKey, std::to_string(attempt.startTime.count()));
    Prefs().Save();
}

}  // namespace game
