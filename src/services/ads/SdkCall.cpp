/*
 * Admits or drops the answers to one SDK call: `Begin` opens the call and starts its limit, and
 * whichever comes first, `Finish` or the limit, closes it. `Begin` must come before the first
 * `Take`, which refuses answers until then.
 */
#include "services/ads/SdkCall.h"

namespace game {

void SdkCall::Begin(Callback timedOut, double seconds) {
    _begun = true;
    _open = true;
    _taken.clear();
    _limit.Stop();
    _limit = _owner.StartRoutine(Limit(seconds, std::move(timedOut)));
}

Routine SdkCall::Limit(double seconds, Callback timedOut) {
    co_await engine::RealSeconds(seconds);
    _open = false;
    Log::Warning("{} No answer within {}s — giving up.", _tag, seconds);
    Call(timedOut);
}

bool SdkCall::Take(std::string_view answer, bool evenAfterEnd) {
    // The name enters the set only once the checks before it have passed, so an answer dropped as
    // late does not use up its name.
    if (!_begun || (!_open && !evenAfterEnd) || !_taken.emplace(answer).second) {
        Drop(answer);
        return false;
    }
    return true;
}

bool SdkCall::Finish(std::string_view answer) {
    if (!_open) {
        Drop(answer);
        return false;
    }
    _open = false;
    _limit.Stop();
    return true;
}

void SdkCall::Drop(std::string_view answer) const { DropUnaskedAnswer(_tag, answer); }

bool RepeatFilter::Take(std::string_view answer) {
    const std::int64_t frame = Time().frameCount();
    if (frame == _lastFrame && answer == _lastAnswer) {
        DropUnaskedAnswer(_tag, answer);
        return false;
    }
    _lastFrame = frame;
    _lastAnswer = answer;
    return true;
}

void DropUnaskedAnswer(std::string_view tag, std::string_view answer) {
    Log::Warning("{} Dropped an answer that nothing awaits: {}.", tag, answer);
}

}  // namespace game
