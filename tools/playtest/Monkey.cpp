#include "playtest/Monkey.h"

#include <array>
#include <optional>

#include <fmt/ranges.h>

#include "engine/scene/Hierarchy.h"
#include "playtest/Finger.h"
#include "playtest/Phone.h"
#include "playtest/SceneWatch.h"
#include "playtest/Script.h"
#include "playtest/Sight.h"

namespace playtest {
namespace {

// How often each thing is done; the rest of the time the monkey waits.
constexpr float TapShare = 0.45F;
constexpr float DragShare = 0.35F;
constexpr float InterruptShare = 0.04F;
constexpr float CoverShare = 0.03F;

constexpr float AimedShare = 0.7F;
constexpr float InterruptedDragShare = 0.05F;
constexpr float LongestActionSeconds = 0.6F;
constexpr float LongestAbsenceSeconds = 20;
constexpr float LongestOutageSeconds = 2;

constexpr std::array<Monkey::Cover, 4> Covers{{
    {"SettingsPopup", "SettingsButton", "SettingsClose"},
    {"HintPopup", "HintButton", "HintClose"},
    {"AdExpanded", "AdExpand", "AdMinimize"},
    {"PopupNoInternet", "", ""},
}};

/// Long enough for a popup to come up or go, and for the no-internet popup's poll.
constexpr double CoverPatienceSeconds = 2;
/// While the cover is up and nothing touches it, the monkey learns what moves by itself: long enough for a loop of the
/// tutorial's ghost, which holds still for more than a second at a time.
constexpr double LearningSeconds = 3;
/// After the last touch on the cover, for what a touch sets off to show.
constexpr double AfterTouchSeconds = 0.5;
constexpr int MostTouchesOnCover = 4;
constexpr int AimsAtCover = 12;

const engine::Object* Shown(std::string_view name) { return WhyHidden(name) ? nullptr : engine::FindObject(name); }

/// Restores the phone's own watcher, also when the monkey fails.
class StepWatch {
public:
    StepWatch(Phone& phone, std::function<void(engine::World&)> look)
        : _phone(phone), _before(std::move(phone.afterStep)) {
        _phone.afterStep = [this, look = std::move(look)](engine::World& world) {
            if (_before) {
                _before(world);
            }
            look(world);
        };
    }
    ~StepWatch() { _phone.afterStep = std::move(_before); }
    StepWatch(const StepWatch&) = delete;
    StepWatch& operator=(const StepWatch&) = delete;

private:
    Phone& _phone;
    std::function<void(engine::World&)> _before;
};

}  // namespace

void Monkey::Play(double seconds) {
    const auto frame = [this] { return _phone.world().clock().frameCount(); };
    const std::int64_t end = frame() + std::llround(seconds / Phone::FrameSeconds);
    while (frame() < end) {
        Act();
    }
}

void Monkey::Act() {
    const float choice = _random.Value();
    if (choice < TapShare) {
        _finger.Tap(Aim());
    } else if (choice < TapShare + DragShare) {
        Drag();
    } else if (choice < TapShare + DragShare + InterruptShare) {
        Interrupt();
    } else if (choice < TapShare + DragShare + InterruptShare + CoverShare) {
        TouchUnder(Covers.at(_random.Range(0, static_cast<int>(Covers.size()))));
    } else {
        _phone.Wait(_random.Range(0.0F, LongestActionSeconds));
    }
}

void Monkey::Drag() {
    _finger.Down(Aim());
    const engine::Vec2 end = Aim();
    _finger.Move(end, _random.Range(0.0F, LongestActionSeconds));
    if (_random.Value() < InterruptedDragShare) {
        Interrupt();
    }
    _finger.Up();
}

void Monkey::Interrupt() {
    if (_random.Range(0, 2) == 0) {
        _phone.SendToBackground(_random.Range(0.0F, LongestAbsenceSeconds));
        return;
    }
    _phone.SetOnline(false);
    _phone.Wait(_random.Range(0.0F, LongestOutageSeconds));
    _phone.SetOnline(true);
}

void Monkey::TouchUnder(const Cover& cover) {
    if (!PutUp(cover)) {
        TakeDown(cover);
        return;
    }
    std::optional<SceneWatch> watch(std::in_place);
    {
        // Only while it is up: once a touch has taken it down, the game may go on.
        const StepWatch looking(_phone, [&watch, &cover](engine::World& /*world*/) {
            if (watch && Shown(cover.name) != nullptr) {
                watch->Look();
            }
        });
        _phone.Wait(LearningSeconds);
        watch->ForgiveChanges();
        for (int touches = _random.Range(1, MostTouchesOnCover + 1); touches > 0; --touches) {
            const engine::Object* shown = Shown(cover.name);
            if (shown == nullptr) {
                break;
            }
            TouchOn(cover, *shown);
        }
        _phone.Wait(AfterTouchSeconds);
    }
    if (!watch->changes().empty()) {
        throw Failure(fmt::format("expected nothing under {} to change while it was touched, found that {}", cover.name,
                                  fmt::join(watch->changes(), ", ")));
    }
    TakeDown(cover);
}

bool Monkey::PutUp(const Cover& cover) {
    if (cover.opener.empty()) {
        _phone.SetOnline(false);
    } else if (const engine::Object* opener = Shown(cover.opener)) {
        _finger.Tap(CenterOf(*opener));
    } else {
        return false;
    }
    for (double waited = 0; waited < CoverPatienceSeconds; waited += Phone::FrameSeconds) {
        if (Shown(cover.name) != nullptr) {
            return true;
        }
        _phone.Step();
    }
    return false;
}

void Monkey::TakeDown(const Cover& cover) {
    if (cover.closer.empty()) {
        _phone.SetOnline(true);
    } else if (const engine::Object* closer = Shown(cover.closer)) {
        _finger.Tap(CenterOf(*closer));
    }
    for (double waited = 0; waited < CoverPatienceSeconds && Shown(cover.name) != nullptr;
         waited += Phone::FrameSeconds) {
        _phone.Step();
    }
}

void Monkey::TouchOn(const Cover& cover, const engine::Object& shown) {
    const std::vector<engine::Vec2> under = SceneTargets();
    const engine::Object* closer = cover.closer.empty() ? nullptr : Shown(cover.closer);
    const auto aim = [this, &under, &shown, closer]() -> std::optional<engine::Vec2> {
        for (int tries = 0; tries < AimsAtCover; ++tries) {
            const bool aimed = !under.empty() && _random.Value() < AimedShare;
            const engine::Vec2 point = aimed ? under[_random.Range(0, static_cast<int>(under.size()))] : Anywhere();
            // The game goes on once the cover is down; its close button is for the end.
            if (LandsOn(point, shown) && (closer == nullptr || !LandsOn(point, *closer))) {
                return point;
            }
        }
        return std::nullopt;
    };
    const std::optional<engine::Vec2> start = aim();
    if (!start) {
        return;
    }
    if (_random.Range(0, 2) == 0) {
        _finger.Tap(*start);
        return;
    }
    const engine::Vec2 end = aim().value_or(Anywhere());
    _finger.Drag(*start, end, _random.Range(0.1F, LongestActionSeconds));
}

engine::Vec2 Monkey::Aim() {
    const std::vector<engine::Vec2> targets = TouchTargets();
    if (targets.empty() || _random.Value() >= AimedShare) {
        return Anywhere();
    }
    return targets[_random.Range(0, static_cast<int>(targets.size()))];
}

engine::Vec2 Monkey::Anywhere() {
    const float x = _random.Value();
    const float y = _random.Value();
    return engine::Vec2(x, y) * _phone.world().screenSize();
}

}  // namespace playtest
