#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "core/Engine.h"

namespace game {

/// One call to an ad or consent SDK that the game waits on, from the call to its end: a show, or the consent step. A
/// service may answer twice, late or never. So each answer is taken once, and a repeat, or an answer that comes after
/// the end, is logged and dropped; and a call that the service leaves unanswered ends by itself after a limit of real
/// time, which runs on while game time is stopped. It is a member of the component that runs the limit.
class SdkCall {
public:
    /// The longest that any show or consent step waits for its end.
    static constexpr double TimeLimitSeconds = 15;

    /// `tag` begins its log lines, as "[Inter]".
    SdkCall(engine::Component& owner, std::string tag) : _owner(owner), _tag(std::move(tag)) {}

    /// Opens a new call, which forgets the last. Unless an answer ends it first, `timedOut` ends it after `seconds`.
    void Begin(Callback timedOut, double seconds = TimeLimitSeconds);

    /// True for the first answer of this name since `Begin`, while the call is open. An answer that may also come
    /// after the end, such as an impression's payment, is taken once `evenAfterEnd`.
    bool Take(std::string_view answer, bool evenAfterEnd = false);

    /// Takes an answer that ends the call, such as a close: true for the first, while the call is open.
    bool Finish(std::string_view answer);

    /// The service has handed over to the player, who may take as long as they like: the call stays open without its
    /// time limit.
    void LiftTimeLimit() { _limit.Stop(); }

    [[nodiscard]] bool IsOpen() const { return _open; }

private:
    Routine Limit(double seconds, Callback timedOut);
    void Drop(std::string_view answer) const;

    engine::Component& _owner;
    std::string _tag;
    bool _begun = false;
    bool _open = false;
    std::set<std::string, std::less<>> _taken;
    engine::RoutineHandle _limit;
};

/// For a service that answers without being asked, such as a banner that loads by itself: an answer given twice comes
/// again within the frame, while two answers of its own are seconds apart. Such a repeat is logged and dropped.
class RepeatFilter {
public:
    explicit RepeatFilter(std::string tag) : _tag(std::move(tag)) {}

    /// False for the same answer as the last, in the same frame.
    bool Take(std::string_view answer);

private:
    std::string _tag;
    std::int64_t _lastFrame = -1;
    std::string _lastAnswer;
};

/// Says in the log that an answer which no request awaits was dropped.
void DropUnaskedAnswer(std::string_view tag, std::string_view answer);

}  // namespace game
