/*
 * Carries out a script line by line against the phone. Each line's first word picks a handler,
 * which reads the rest of its words and acts through the finger, the phone, the journal or the
 * monkey. Handlers that wait do so by stepping the phone until a condition holds or patience ends.
 * A stack of the scripts now playing gives included files their folder and tells a start line
 * whether to launch or only to check.
 */
#include "playtest/Player.h"

#include <map>

#include "playtest/Game.h"
#include "playtest/Sight.h"

namespace playtest {
namespace text = engine::text;
namespace {

constexpr double UsualPatienceSeconds = 60;
constexpr double UsualDragSeconds = 0.5;
constexpr double BetweenKeysSeconds = 0.1;
constexpr std::size_t DeepestInclude = 16;
constexpr std::size_t ErrorsShownWhenStuck = 4;

}  // namespace

// A failure gains the file, number and text of its line at each level, so one inside an included
// script reads as a trail from the outer script to the inner. The stack is popped on both ways
// out.
void Player::Play(const Script& script, bool fromHere) {
    _playing.push_back({script.file, fromHere});
    for (const Line& line : script.lines) {
        try {
            Perform(Words(line.text));
        } catch (const std::exception& error) {
            _playing.pop_back();
            throw Failure(fmt::format("{}:{}: {}\n  {}", script.file.string(), line.number, line.text, error.what()));
        }
    }
    _playing.pop_back();
}

// Looks at all errors so far, so an allow line may come after the error that it excuses.
void Player::CheckLog() const {
    if (const std::optional<std::string> error = _journal.FirstUnexpectedError()) {
        throw Failure(fmt::format("expected no error in the log, found \"{}\"", *error));
    }
}

void Player::Perform(Words words) {
    static const std::map<std::string, std::function<void(Player&, Words&)>> commands{
        {"pref", &Player::OnPref},
        {"remote", &Player::OnRemote},
        {"launch", [](Player& player, Words&) { player.Launch(); }},
        {"quit", [](Player& player, Words&) { player._phone.Quit(); }},
        {"kill", [](Player& player, Words&) { player._phone.Kill(); }},
        {"start", &Player::OnStart},
        {"wait", [](Player& player, Words& rest) { player._phone.Wait(rest.Seconds()); }},
        {"until", &Player::OnUntil},
        {"expect", &Player::OnExpect},
        {"tap", [](Player& player, Words& rest) { player._finger.Tap(player.ReadTarget(rest)); }},
        {"drag", &Player::OnDrag},
        {"down", [](Player& player, Words& rest) { player._finger.Down(player.ReadTarget(rest)); }},
        {"move", &Player::OnMove},
        {"up", [](Player& player, Words&) { player._finger.Up(); }},
        {"type", &Player::OnType},
        {"background", [](Player& player, Words& rest) { player._phone.SendToBackground(rest.Seconds()); }},
        {"offline", [](Player& player, Words&) { player._phone.SetOnline(false); }},
        {"online", [](Player& player, Words&) { player._phone.SetOnline(true); }},
        {"monkey", &Player::OnMonkey},
        {"shot", &Player::OnShot},
        {"include", &Player::OnInclude},
        {"continue", &Player::OnContinue},
        {"allow", [](Player& player, Words& rest) { player._journal.Allow(rest.Word("a text")); }},
    };

    const std::string name = words.Word("a command");
    const auto command = commands.find(name);
    if (command == commands.end()) {
        throw Failure(fmt::format("expected a command, found \"{}\"", name));
    }
    // Each handler takes as many words as it needs, so left-over words are checked only after the
    // command has run.
    command->second(*this, words);
    words.ExpectEnd();
}

void Player::Await(const Condition& condition, double seconds) {
    // The condition is looked at before each step and once more after the last. Zero seconds thus
    // means one look and no step, and one second means up to 60 steps and 61 looks. It also gives
    // up as soon as the app has closed, since nothing could change any more.
    for (auto frames = std::llround(seconds / Phone::FrameSeconds);; --frames) {
        const std::optional<std::string> found = condition.mismatch();
        if (!found) {
            return;
        }
        if (frames <= 0 || !_phone.IsRunning()) {
            throw Failure(fmt::format("expected {}, found {}", condition.expected, *found));
        }
        _phone.Step();
    }
}

// The journal is cleared first; the other way round, the lines of the launch itself would be lost.
void Player::Launch() {
    _journal.BeginLaunch();
    _phone.Launch();
}

void Player::OnPref(Words& words) {
    engine::Preferences& saved = _phone.preferences();
    const std::string key = words.Word("a key");
    // Must be asked before the value is taken. A bare 3 is saved as an integer, tried before a
    // float, while a quoted "3" stays text.
    const bool isText = words.NextIsQuoted();
    const std::string value = words.Word("a value");
    if (const auto whole = text::Parse<int>(value); whole && !isText) {
        saved.SetInt(key, *whole);
    } else if (const auto number = text::Parse<float>(value); number && !isText) {
        saved.SetFloat(key, *number);
    } else {
        saved.SetString(key, value);
    }
    saved.Save();
}

void Player::OnRemote(Words& words) {
    const std::string key = words.Word("a key");
    const std::string json = words.Rest("a value");
    engine::JsonNode::Parse(json, "the value");  // Fails this line, not a later fetch.
    _phone.SetRemoteValue(key, json);
}

void Player::OnStart(Words& words) {
    const int levelFolder = words.Integer("a level folder");
    // A script that goes on from here keeps the running game, and only makes sure that it has
    // reached the level it is written for.
    if (_playing.back().fromHere) {
        AwaitKeys();
        if (const int played = LevelFolderPlayed(); played != levelFolder) {
            throw Failure(fmt::format("expected the level of folder {}, found that of folder {}", levelFolder, played));
        }
        return;
    }
    // The app is closed before progress is written, so the values go to the files that the next
    // launch starts from.
    if (_phone.IsRunning()) {
        _phone.Quit();
    }
    SaveProgressAt(_phone, levelFolder);
    // The ad is skipped for this launch alone: the copy brings back the script's own settings,
    // with any value it gave that key, for later launches.
    const app::Settings usual = _phone.settings;
    SkipStartUpAd(_phone);
    Launch();
    _phone.settings = usual;
    AwaitKeys();
}

void Player::AwaitKeys() {
    // Reports a closed app as such, rather than as keys that are not ready.
    _phone.RequireRunning();
    const auto notReady = [] { return IsReadyToPlay() ? std::nullopt : std::optional("state " + StateName()); };
    try {
        Await({"the keys to take taps", notReady}, UsualPatienceSeconds);
    } catch (const Failure& failure) {
        // A level that cannot be loaded leaves the game waiting, and only its log says why.
        const std::string errors = _journal.ErrorsSinceLaunch(ErrorsShownWhenStuck);
        if (errors.empty()) {
            // Passes on the first failure unchanged when the log has no errors to add.
            throw;
        }
        throw Failure(fmt::format("{}, after these errors in the game's log:\n{}", failure.what(), errors));
    }
}

void Player::OnUntil(Words& words) {
    // The condition takes its words first; whatever follows it is the patience.
    const Condition condition = Condition::Read(words, _phone, _journal);
    Await(condition, words.SecondsOr(UsualPatienceSeconds));
}

// Zero seconds makes this a single look at the present frame, where until would wait.
void Player::OnExpect(Words& words) { Await(Condition::Read(words, _phone, _journal), 0); }

void Player::OnDrag(Words& words) {
    const engine::Vec2 from = ReadTarget(words);
    // Two statements keep the reading order, which the arguments of one call would not guarantee.
    // Both points are also found before the finger goes down.
    const engine::Vec2 to = ReadTarget(words);
    _finger.Drag(from, to, words.SecondsOr(UsualDragSeconds));
}

void Player::OnMove(Words& words) {
    const engine::Vec2 to = ReadTarget(words);
    _finger.Move(to, words.SecondsOr(UsualDragSeconds));
}

void Player::OnType(Words& words) {
    _phone.RequireRunning();
    for (const std::string& character : text::Characters(words.Word("a code"))) {
        // Looked up anew for each character, because the taps before use up keys: the code 11
        // needs two keys that carry 1.
        const engine::Object* key = UnusedKey(character);
        if (key == nullptr) {
            throw Failure(fmt::format("expected an unused key for {}, found none", character));
        }
        _finger.Tap(CenterOf(*key));
        _phone.Wait(BetweenKeysSeconds);
    }
}

void Player::OnMonkey(Words& words) {
    // One monkey serves the whole run. A second monkey line goes on with its random sequence
    // instead of repeating it, and a seed changed after the first has no effect on it.
    if (!_monkey) {
        _monkey.emplace(_phone, _finger, _phone.seed);
    }
    _monkey->Play(words.Seconds());
}

void Player::OnShot(Words& words) {
    // Taken as written, not relative to the script's folder as included files are.
    const std::filesystem::path file = words.Word("a file");
    _screenshots.Take(_phone.world()).SavePng(file);
}

// An included script inherits the flag, so its start lines behave like those of the script around
// it.
void Player::OnInclude(Words& words) { Play(IncludedScript(words), _playing.back().fromHere); }

// Start lines in this script, and in those it includes, check the level instead of launching the
// app again.
void Player::OnContinue(Words& words) { Play(IncludedScript(words), true); }

Script Player::IncludedScript(Words& words) const {
    // The outermost script counts too, so 16 may be open at once and a seventeenth fails. This
    // ends a circle of includes.
    if (_playing.size() >= DeepestInclude) {
        throw Failure("scripts include one another without end");
    }
    // The path is relative to the including script: ../common/b.txt named in flows/a.txt loads
    // common/b.txt.
    return Script::Load((_playing.back().file.parent_path() / words.Word("a file")).lexically_normal());
}

// The target is located when its line runs, so a name stands for where the object is at that
// moment.
engine::Vec2 Player::ReadTarget(Words& words) {
    _phone.RequireRunning();
    return Locate(words.Word("x,y or @Name"));
}

}  // namespace playtest
