/*
 * Takes one ad unit from request to close, with AnswerLater for the waits and Tell for the
 * answers. A load that finds an ad sets _loaded in FinishLoad. A full-screen ad then goes from
 * ShowFullScreen to OpenFullScreen, while an ad that shares the screen goes through
 * UpdateSharedView, which weighs _wanted against _loaded. Both paths meet in OpenView and, if it
 * succeeds, in CountImpression.
 */
#include "platform/ads/house/HouseSlot.h"

#include "engine/base/Log.h"
#include "engine/scene/MainThreadQueue.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace platform {

/// Answers in a turn of its own, so that a handler finds the slot at rest and may do with it what it likes.
template <class... Parameters, class... Args>
void HouseSlot::Tell(const std::function<void(Parameters...)>& handler, const Args&... args) const {
    // Compared by address, so the handler must come in as the member on.closed itself; a copy
    // would not match.
    const bool threadAllowed = _format == AdFormat::Interstitial && static_cast<const void*>(&handler) == &on.closed;
    // The handler and its arguments are copied, so a later change to `on` does not alter an answer
    // already posted.
    const engine::Callback answer = [alive = lifetime(), handler, args...] {
        if (alive) {
            engine::Call(handler, args...);
        }
    };
    engine::CurrentWorld().mainThread()->Post(
        [manners = Manners(behaviour()), answer, threadAllowed] { Deliver(manners, answer, threadAllowed); });
}

// Leaves _loaded as it is, so an ad in hand stays usable during a reload and after one that fails.
void HouseSlot::Load() {
    if (_loading) {
        return;
    }
    ++record().loads;
    record().state = "loading";
    if (behaviour().load != Outcome::Silent) {
        _loading = AnswerLater(*this, behaviour().loadSeconds, [this] { FinishLoad(); });
    }
}

bool HouseSlot::FindsAd() const {
    const std::vector<std::string>& unfilled = _house.settings.unfilledUnits;
    const float fill = behaviour().fill;
    // A fill of 1 or more spends no random draw; with 0.25, a draw of 0.3 finds no ad.
    return std::ranges::find(unfilled, _unit) == unfilled.end() &&
           (fill >= 1 || engine::CurrentWorld().random().Value() < fill);
}

void HouseSlot::FinishLoad() {
    _loading = {};
    const bool broken = behaviour().load == Outcome::Fails || _unit.empty();
    if (broken || !FindsAd()) {
        record().state = broken ? "load failed" : "no fill";
        Tell(on.loadFailed, AdError{broken ? "The request failed." : "No fill."});
        ScheduleRefresh();
        return;
    }
    _loaded = true;
    record().state = "ready";
    Tell(on.loaded);
    // With the old view still there, UpdateSharedView would only switch it on; removing it lets
    // the new ad open its own view and count an impression.
    if (_wanted) {
        RemoveView();
        UpdateSharedView();
    }
}

void HouseSlot::ShowFullScreen() {
    // The ad is spent here, even if opening it fails later.
    const bool hadAd = std::exchange(_loaded, false);
    record().state = "opening";
    if (behaviour().show != Outcome::Silent) {
        AnswerLater(*this, behaviour().showSeconds, [this, hadAd] { OpenFullScreen(hadAd); });
    }
}

void HouseSlot::OpenFullScreen(bool hadAd) {
    if (!hadAd) {
        FailShow("No ad is loaded.");
    } else if (_house.fullScreenView) {
        FailShow("Another ad is on the screen.");
    } else if (OpenView()) {
        _house.fullScreenView = _view;
        CountImpression();
        if (_format == AdFormat::Rewarded) {
            _view->StartCountdown(_house.settings.rewardSeconds);
        }
    }
}

void HouseSlot::SetWanted(bool wanted) {
    _wanted = wanted;
    UpdateSharedView();
}

void HouseSlot::UpdateSharedView() {
    const bool seen = _wanted && _loaded;
    if (_view) {
        _view->object().SetActive(seen);
        record().state = seen ? "showing" : "hidden";
    } else if (seen && behaviour().show != Outcome::Silent && OpenView()) {
        CountImpression();
        ScheduleRefresh();
    }
}

void HouseSlot::Discard() {
    _loading.Kill();
    _refresh.Kill();
    _loaded = false;
    _wanted = false;
    RemoveView();
    record().state = "destroyed";
}

void HouseSlot::SetRefresh(float seconds) {
    _refreshSeconds = seconds;
    // A running wait starts afresh: going from 60 to 30 seconds after 20 have passed puts the load
    // at 50.
    if (_refresh || _view) {
        ScheduleRefresh();
    }
}

void HouseSlot::ScheduleRefresh() {
    _refresh.Kill();
    if (_refreshSeconds > 0) {
        _refresh = AnswerLater(*this, _refreshSeconds, [this] { Load(); });
    }
}

// False means that FailShow has already told the reason, so callers add nothing.
bool HouseSlot::OpenView() {
    if (behaviour().show == Outcome::Fails) {
        FailShow("The ad could not be drawn.");
        return false;
    }
    try {
        _view = _house.OpenView(_format);
    } catch (const engine::ContentError& error) {
        engine::Log::Error("{}", error.what());
        FailShow(error.what());
        return false;
    }
    _view->BelongTo(*this);
    _view->Arrange(layout);
    // The handler is looked up when the event comes, not when the view opens, so one set in
    // between is used.
    const auto whileAlive = [self = engine::Ref(*this)](engine::Callback Handlers::*handler) {
        return [self, handler] {
            if (self) {
                self->Tell(self->on.*handler);
            }
        };
    };
    _view->onClicked = whileAlive(&Handlers::clicked);
    _view->onRewarded = whileAlive(&Handlers::rewarded);
    _view->onMinimized = whileAlive(&Handlers::minimized);
    _view->onClosed = [self = engine::Ref(*this)] {
        if (self) {
            self->HandleClosed();
        }
    };
    return true;
}

void HouseSlot::RemoveView() {
    if (const engine::Ref<HouseAdView> view = std::exchange(_view, nullptr)) {
        view->Remove();
    }
}

void HouseSlot::CountImpression() {
    record().state = "showing";
    ++record().impressions;
    record().revenue += behaviour().revenue;
    Tell(on.paid, behaviour().revenue);
    Tell(on.shown);
}

void HouseSlot::HandleClosed() {
    // Closing uses up a wanted ad, which then needs a new load and a new SetWanted. A full-screen
    // ad was spent when shown, so a _loaded found here without _wanted belongs to a later load and
    // is kept.
    if (std::exchange(_wanted, false)) {
        _loaded = false;
    }
    record().state = _loaded ? "ready" : "closed";
    if (behaviour().reportsClose) {
        Tell(on.closed);
    }
}

void HouseSlot::FailShow(const std::string& reason) {
    record().state = "show failed";
    Tell(on.showFailed, AdError{reason});
}

}  // namespace platform
