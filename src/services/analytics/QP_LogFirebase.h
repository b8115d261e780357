#pragma once

#include <string>

#include "core/Engine.h"
#include "platform/analytics/AnalyticsSdk.h"

namespace game {

class FirebaseEventParameter;

/// Starts the analytics service and, once it is ready, the event tracker; until then no analytics is recorded. It
/// shares an object of the first scene with the recorder, and sends the game's name-only events.
class QP_LogFirebase : public engine::Component {
public:
    static constexpr std::string_view PseudoIdKey = "FB_PseudoId";
    static constexpr std::chrono::minutes SessionTimeout{30};

    /// Null before its object is created.
    static QP_LogFirebase* Instance();

    /// The recorder; null when there is none.
    [[nodiscard]] FirebaseEventParameter* eventParameter() const;

    /// Only once the start-up has finished.
    void LogEventWithString(const std::string& eventName) const;

    // Name-only level events, which nothing in the game sends.
    static void TimeDoneAllLevel(int time);
    static void LevelStart(int level);
    static void LevelWin(int level);
    static void LevelFail(int level);
    static void LevelReplay(int level);

    platform::DependencyStatus dependencyStatus = platform::DependencyStatus::UnavailableOther;
    bool inited = false;               ///< The service's dependencies are available.
    bool firebaseInitialized = false;  ///< The start-up has finished, and analytics may be recorded.

    // NOLINTBEGIN(readability-identifier-naming): the prefixes' own names.
    std::string time_done_all_level_ = "time_done_all_level_";
    std::string level_start_ = "level_start_";
    std::string level_win_ = "level_win_";
    std::string level_fail_ = "level_fail_";
    std::string level_replay_ = "level_replay_";
    // NOLINTEND(readability-identifier-naming)

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    Routine StartUp();
    static void LogLevelEvent(const std::string QP_LogFirebase::*prefix, int level);

    Ref<FirebaseEventParameter> _eventParameter;
};

}  // namespace game
