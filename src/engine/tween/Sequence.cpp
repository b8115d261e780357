/*
 * Runs tweens as steps of one motion. An added step is taken from the tweener into the timeline,
 * which seeks it to its own local time whenever the timeline itself is shown. Because steps are
 * sought and not advanced, they stay alive past their ends and can be undone and replayed when the
 * sequence loops.
 */
#include "engine/tween/Sequence.h"

#include <vector>

#include "engine/scene/World.h"
#include "engine/tween/Tweener.h"

namespace engine::tween {

class Sequence::Timeline : public Motion {
public:
    explicit Timeline(const Referable& owner) : Motion(owner, 0) {}

    [[nodiscard]] double end() const { return _seconds; }

    void Add(double at, const Tween& step) {
        if (std::unique_ptr<Motion> motion = step ? PerWorld<Tweener>().Take(step.motion()) : nullptr) {
            // The length is read once, here, so a step's delay and loops must be set before it is
            // added.
            _seconds = std::max(_seconds, at + motion->TotalSeconds());
            _steps.push_back({at, std::move(motion)});
        }
    }

    double lastAppendedAt = 0;

private:
    struct Step {
        double at;
        std::unique_ptr<Motion> motion;
    };

    void Show(double time) override {
        // Going back, later steps are undone first, so that the earliest has the last word on a value they share.
        const bool backward = time < std::exchange(_shown, time);
        // A step's callback may kill the sequence, which ends the loop.
        for (std::size_t i = 0; i < _steps.size() && IsAlive(); ++i) {
            const Step& step = _steps[backward ? _steps.size() - 1 - i : i];
            step.motion->Seek(time - step.at);
        }
    }

    void OnKilled() override {
        for (const Step& step : _steps) {
            step.motion->Kill();
        }
    }

    std::vector<Step> _steps;
    double _shown = -1;
};

Sequence::Sequence(const Referable& owner) : Tween(std::make_unique<Timeline>(owner)) {}

Sequence::Timeline* Sequence::timeline() const { return static_cast<Timeline*>(motion()); }

Sequence Sequence::Append(const Tween& step) const {
    if (Timeline* line = timeline()) {
        // After appended steps of 1 and 0.5 seconds this holds 1, where the second began. Joining
        // a 2-second step puts it at 1 as well, and the next Append starts at 3.
        line->lastAppendedAt = line->end();
    }
    return Join(step);
}

Sequence Sequence::Join(const Tween& step) const {
    if (Timeline* line = timeline()) {
        line->Add(line->lastAppendedAt, step);
    }
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& step) const {
    if (Timeline* line = timeline()) {
        line->Add(atSeconds, step);
    }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    return timeline() != nullptr ? Append(After(*timeline(), seconds, nullptr)) : *this;
}

// A step of no length completes as soon as the timeline reaches it, and does so again in a
// restarted loop, once it has been undone.
Sequence Sequence::AppendCallback(Callback call) const {
    return timeline() != nullptr ? Append(After(*timeline(), 0, std::move(call))) : *this;
}

}  // namespace engine::tween
