#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/host/Screenshots.h"
#include "playtest/Condition.h"
#include "playtest/Finger.h"
#include "playtest/Journal.h"
#include "playtest/Monkey.h"
#include "playtest/Phone.h"
#include "playtest/Script.h"

namespace playtest {

/// Acts out scripts on a phone; docs/playtest.md gives the language.
class Player {
public:
    Player(Phone& phone, Journal& journal) : _phone(phone), _journal(journal) {}

    /// Throws a `Failure` that gives the line, what was expected and what was found.
    void Play(const Script& script) { Play(script, false); }

    /// Throws a `Failure` for an error in the game's log that no line has allowed.
    void CheckLog() const;

private:
    /// A script being played, and how its `start` lines are taken.
    struct Playing {
        std::filesystem::path file;
        bool fromHere;  ///< They check the level that the player has reached, rather than launching at one.
    };

    void Play(const Script& script, bool fromHere);
    void Perform(Words words);
    void Await(const Condition& condition, double seconds);
    void Launch();

    void OnPref(Words& words);
    void OnRemote(Words& words);
    void OnStart(Words& words);
    void OnUntil(Words& words);
    void OnExpect(Words& words);
    void OnDrag(Words& words);
    void OnMove(Words& words);
    void OnType(Words& words);
    void OnMonkey(Words& words);
    void OnShot(Words& words);
    void OnInclude(Words& words);
    void OnContinue(Words& words);
    [[nodiscard]] Script IncludedScript(Words& words) const;
    void AwaitKeys();

    engine::Vec2 ReadTarget(Words& words);

    Phone& _phone;
    Journal& _journal;
    Finger _finger{_phone};
    engine::Screenshots _screenshots;
    std::optional<Monkey> _monkey;
    std::vector<Playing> _playing;  ///< The script and those that included it.
};

}  // namespace playtest
