/*
 * Advances a world's motions in the Tweens phase and drops the finished ones. Kill only marks a
 * motion, and Take leaves an empty slot, so neither shifts the others while Run walks the list by
 * index. The sweep at the end of Run is what shortens it.
 */
#include "engine/tween/Tweener.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace engine::tween {

std::unique_ptr<Motion> Tweener::Take(const Motion* motion) {
    // Searches from the newest, so a motion that was just added is found at once.
    const auto found =
        std::find_if(_motions.rbegin(), _motions.rend(), [motion](const auto& each) { return each.get() == motion; });
    return found != _motions.rend() ? std::move(*found) : nullptr;
}

void Tweener::Kill(Lifetime target) {
    for (const auto& motion : _motions) {
        if (motion && motion->target() == target) {
            motion->Kill();
        }
    }
}

bool Tweener::IsTweening(Lifetime target) const {
    return std::any_of(_motions.begin(), _motions.end(), [target](const auto& motion) {
        return motion && motion->IsAlive() && motion->target() == target;
    });
}

void Tweener::Run(Phase phase) {
    if (phase != Phase::Tweens) {
        return;
    }
    const Clock& clock = Time();
    // By index: a callback may start another tween, which then waits for the next frame.
    for (std::size_t i = 0, count = _motions.size(); i < count; ++i) {
        // Fetched anew on each turn, since an Add from a callback may reallocate the vector.
        Motion* motion = _motions[i].get();
        if (motion == nullptr) {
            continue;
        }
        try {
            if (const float seconds = motion->unscaled ? clock.unscaledDeltaTime() : clock.deltaTime(); seconds > 0) {
                motion->Advance(seconds);
            }
        } catch (const std::exception& fault) {
            // A motion that throws is ended alone; those after it still advance this frame.
            Log::Write(LogLevel::Exception, fault.what());
            motion->Kill();
        }
    }
    std::erase_if(_motions, [](const auto& motion) { return !motion || !motion->IsAlive(); });
}

}  // namespace engine::tween
