// The game binary itself, in a window of a virtual display, played from outside with the mouse. Level 1 is won, and a
// game killed at random moments while it wins level after level always starts again, cleanly, with the progress of
// its last win at least. A game left by every door tells the tracker's server what happened, and one data folder takes
// one game at a time. The touches are those of each level's solve script, written down by the script player.
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <thread>

#include <SQLiteCpp/Database.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <signal.h>

#include "app/Folders.h"
#include "engine/assets/Preferences.h"
#include "playtest/Game.h"
#include "playtest/Phone.h"
#include "support/Folders.h"
#include "support/LogCapture.h"
#include "support/TlsServer.h"
#include "support/TouchReplay.h"
#include "support/VirtualDisplay.h"
#include "support/WindowedGame.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using test::TouchReplay;
using test::WindowedGame;
using Clock = WindowedGame::Clock;
using namespace std::chrono_literals;

constexpr std::string_view PlayLine = "[GameManager] Loading → Playing";
constexpr std::string_view WinLine = "[GameManager] Playing → Win";
constexpr std::string_view LevelLine = "[LevelManager] Firing Level";
constexpr std::string_view ErrorMark = "error: ";  // How the console begins an error of the log.
constexpr std::string_view Progress = "CurrentLevel";

/// Leaves in `data` what a player has who is past the story, the rating prompt and the consent form and stands at
/// that level folder.
void StandAt(const fs::path& data, int levelFolder) {
    playtest::Phone phone(FindContent(), data);
    playtest::SaveProgressAt(phone, levelFolder);
}

/// The level folder at each place of the shipped order.
std::vector<int> LevelOrder() {
    std::ifstream file(test::SourceFolder() / "content/config/level-order.json");
    const nlohmann::json order = nlohmann::json::parse(file);
    std::vector<int> folders;
    for (const nlohmann::json& level : order.at("sortLevels")) {
        folders.push_back(level.at("androidDocLevel").get<int>());
    }
    return folders;
}

fs::path SolveScript(int levelFolder) {
    return test::SourceFolder() / fmt::format("content/levels/{:03}/solve.play", levelFolder);
}

std::vector<std::string> Errors(const WindowedGame& game) {
    std::vector<std::string> errors;
    for (const std::string& line : game.Log()) {
        if (line.starts_with(ErrorMark)) {
            errors.push_back(line);
        }
    }
    return errors;
}

/// The level that the game first built in this run, counted from 0, if it got that far.
std::optional<int> FirstLevelBuilt(const WindowedGame& game) {
    for (const std::string& line : game.Log()) {
        if (line.find(LevelLine) != std::string::npos) {
            const std::size_t index = line.find("logicIndex=");
            return index != std::string::npos ? std::stoi(line.substr(index + 11)) : -1;
        }
    }
    return std::nullopt;
}

std::string Tail(const WindowedGame& game) {
    const std::vector<std::string> lines = game.Log();
    std::string tail;
    for (std::size_t line = lines.size() > 20 ? lines.size() - 20 : 0; line < lines.size(); ++line) {
        tail += lines[line] + "\n";
    }
    return "The game's log ends:\n" + tail;
}

class GameWindowTest : public testing::Test {
protected:
    /// The saved progress, read as the next start will read it, from a copy, so that the next start meets the files as
    /// the kill left them. A file that cannot be read fails the test.
    int SavedProgress() {
        const test::TempFolder copy;
        fs::copy(data.path(), copy.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        const test::LogCapture log;
        return engine::Preferences(copy.path()).GetInt(Progress, -1);
    }

    fs::path LogFile(std::string_view name) const { return scratch.path() / fmt::format("{}.log", name); }

    test::VirtualDisplay display;
    test::TempFolder scratch;
    test::TempFolder data;
};

TEST_F(GameWindowTest, LevelOneIsWonWithTheMouse) {
    const TouchReplay solve = TouchReplay::Record(SolveScript(1), scratch.path());
    StandAt(data.path(), 1);
    WindowedGame game(display, data.path(), LogFile("level-1"));

    // The lantern is dragged onto its bracket, OPEN is clicked on the keys and then the check button.
    ASSERT_TRUE(solve.PlayInto(game, Clock::now() + 90s)) << Tail(game);
    EXPECT_EQ(game.CountInLog(WinLine), 1);

    game.process().Signal(SIGTERM);
    EXPECT_EQ(game.process().WaitFor(20s), 0) << Tail(game);
    EXPECT_EQ(Errors(game), std::vector<std::string>());
}

/// The settings that send the game's records to `server`.
std::map<std::string, std::string> TrackerEnvironment(const test::TlsServer& server) {
    return {{"CLUEBLOOM_TRACKER_ENDPOINT", server.Url("/push?h=tenant")},
            {"CLUEBLOOM_TRACKER_KEY", "key"},
            {"CLUEBLOOM_CA_FILE", server.caFile().string()}};
}

/// Every record that the server received, in order.
std::vector<nlohmann::json> Delivered(const test::TlsServer& server) {
    std::vector<nlohmann::json> records;
    for (const test::ServedRequest& request : server.requests()) {
        for (std::size_t start = 0, end = 0; (end = request.body.find('\n', start)) != std::string::npos;
             start = end + 1) {
            records.push_back(nlohmann::json::parse(request.body.substr(start, end - start)));
        }
    }
    return records;
}

/// The focus records among them, each as its name and the reason that an end gives.
std::vector<std::string> FocusRecords(const std::vector<nlohmann::json>& records) {
    std::vector<std::string> focus;
    for (const nlohmann::json& record : records) {
        if (const std::string name = record.at("event_name"); name.starts_with("app_focus_")) {
            focus.push_back(name + " " + record.value("app_focus_end_reason", std::string()));
        }
    }
    return focus;
}

const nlohmann::json* FirstNamed(const std::vector<nlohmann::json>& records, std::string_view name) {
    const auto found = std::ranges::find_if(
        records, [name](const nlohmann::json& record) { return record.at("event_name").get<std::string>() == name; });
    return found != records.end() ? &*found : nullptr;
}

/// The ways out of a running game that a desktop has.
enum class Door { DestroyedWindow, Terminate, Interrupt };

class LeftGameTest : public GameWindowTest, public testing::WithParamInterface<Door> {};

TEST_P(LeftGameTest, MidLevelHandsEveryRecordToTheServerAndKeepsTheLevelsEndForTheNextStart) {
    // Slower than the quit's grace for the database, so that the quit has to wait for the answer to its own record.
    const test::TlsServer server([](const test::ServedRequest&) {
        std::this_thread::sleep_for(1s);
        return test::ServerAnswer{};
    });
    StandAt(data.path(), 3);
    WindowedGame game(display, data.path(), LogFile("left"), TrackerEnvironment(server));
    ASSERT_TRUE(game.AwaitWindow(Clock::now() + 60s)) << Tail(game);
    ASSERT_TRUE(game.AwaitLine("[TV] Record level_start", Clock::now() + 60s)) << Tail(game);
    switch (GetParam()) {
        case Door::DestroyedWindow: game.DestroyWindow(); break;
        case Door::Terminate: game.process().Signal(SIGTERM); break;
        case Door::Interrupt: game.process().Signal(SIGINT); break;
    }
    ASSERT_EQ(game.process().WaitFor(20s), 0) << Tail(game);
    EXPECT_EQ(Errors(game), std::vector<std::string>());

    // The game had the focus to the end: it quit in focus, and the end of that time closes the session.
    const std::vector<nlohmann::json> delivered = Delivered(server);
    EXPECT_TRUE(FirstNamed(delivered, "level_start"));
    EXPECT_THAT(FocusRecords(delivered), testing::ElementsAre("app_focus_start ", "app_focus_end AppQuitting"));
    const nlohmann::json* session = FirstNamed(delivered, "session_start");
    const nlohmann::json* end = FirstNamed(delivered, "app_focus_end");
    ASSERT_TRUE(session && end);
    EXPECT_EQ(end->at("session_id"), session->at("session_id"));
    {
        SQLite::Database events((data.path() / "tallyvane_events.db").string(), SQLite::OPEN_READONLY);
        EXPECT_EQ(events.execAndGet("SELECT COUNT(*) FROM tallyvane_events").getInt(), 0);
    }
    const test::LogCapture log;
    EXPECT_EQ(engine::Preferences(data.path()).GetInt("pending_exitgame"), 1);
}

std::string DoorName(const testing::TestParamInfo<Door>& door) {
    constexpr std::array<const char*, 3> Names{"DestroyedWindow", "Terminate", "Interrupt"};
    return Names.at(static_cast<std::size_t>(door.param));
}

INSTANTIATE_TEST_SUITE_P(Doors, LeftGameTest, testing::Values(Door::DestroyedWindow, Door::Terminate, Door::Interrupt),
                         DoorName);

/// What the game's window goes through before the game is left.
struct Away {
    const char* name;
    std::chrono::milliseconds answerTime;  ///< What the server takes over the push of the level's start.
    std::chrono::seconds minimised;
    bool killed;  ///< Killed while minimised; else it comes back and is left in order.
};

void PrintTo(const Away& away, std::ostream* out) { *out << away.name; }

class MinimisedGameTest : public GameWindowTest, public testing::WithParamInterface<Away> {};

TEST_P(MinimisedGameTest, HasEveryRecordAnsweredOnceThroughTheNextStart) {
    const Away& away = GetParam();
    const test::TlsServer server([&away](const test::ServedRequest& request) {
        if (request.body.find("\"level_start\"") != std::string::npos) {
            std::this_thread::sleep_for(away.answerTime);
        }
        return test::ServerAnswer{};
    });
    const auto levelStartPushed = [&server] {
        const std::vector<test::ServedRequest> requests = server.requests();
        return std::ranges::any_of(requests, [](const test::ServedRequest& request) {
            return request.body.find("\"level_start\"") != std::string::npos;
        });
    };
    StandAt(data.path(), 3);
    const std::map<std::string, std::string> tracker{{"CLUEBLOOM_TRACKER_ENDPOINT", server.Url("/push?h=tenant")},
                                                     {"CLUEBLOOM_TRACKER_KEY", "key"},
                                                     {"CLUEBLOOM_CA_FILE", server.caFile().string()}};
    {
        WindowedGame game(display, data.path(), LogFile("minimised"), tracker);
        ASSERT_TRUE(game.AwaitWindow(Clock::now() + 60s)) << Tail(game);
        ASSERT_TRUE(game.AwaitLine("[TV] Record level_start", Clock::now() + 60s)) << Tail(game);
        game.Minimise();
        // The level's start goes with the pause's push, or with one just before that is still under way.
        const Clock::time_point deadline = Clock::now() + 5s;
        while (!levelStartPushed() && Clock::now() < deadline) {
            std::this_thread::sleep_for(10ms);
        }
        ASSERT_TRUE(levelStartPushed()) << Tail(game);
        std::this_thread::sleep_for(away.minimised);
        if (away.killed) {
            game.process().Signal(SIGKILL);
            game.process().Wait();
        } else {
            game.Restore();
            std::this_thread::sleep_for(3s);
            game.process().Signal(SIGTERM);
            ASSERT_EQ(game.process().WaitFor(20s), 0) << Tail(game);
        }
    }
    WindowedGame again(display, data.path(), LogFile("again"), tracker);
    ASSERT_TRUE(again.AwaitLine("[TV] Record level_start", Clock::now() + 60s)) << Tail(again);
    std::this_thread::sleep_for(3s);
    again.process().Signal(SIGTERM);
    ASSERT_EQ(again.process().WaitFor(20s), 0) << Tail(again);
    EXPECT_EQ(Errors(again), std::vector<std::string>());

    std::map<std::string, int> answers;  ///< By the record's whole line.
    for (const test::ServedRequest& request : server.requests()) {
        for (std::size_t start = 0, end = 0; (end = request.body.find('\n', start)) != std::string::npos;
             start = end + 1) {
            ++answers[request.body.substr(start, end - start)];
        }
    }
    std::vector<std::string> twice;
    int levelStarts = 0;
    for (const auto& answer : answers) {
        const std::string name = nlohmann::json::parse(answer.first).at("event_name").get<std::string>();
        levelStarts += name == "level_start" ? 1 : 0;
        if (answer.second > 1) {
            twice.push_back(name);
        }
    }
    EXPECT_THAT(twice, testing::IsEmpty());
    EXPECT_EQ(levelStarts, 2);
    SQLite::Database events((data.path() / "tallyvane_events.db").string(), SQLite::OPEN_READONLY);
    EXPECT_EQ(events.execAndGet("SELECT COUNT(*) FROM tallyvane_events").getInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, MinimisedGameTest,
                         testing::Values(Away{"KilledAfterThePausesPushWasAnswered", 0ms, 2s, true},
                                         Away{"BackAfterTwentySecondsFromASlowPush", 1000ms, 20s, false}),
                         [](const testing::TestParamInfo<Away>& away) { return std::string(away.param.name); });

TEST_F(GameWindowTest, AMinimisedGameSendsItsLeavingWithThePausesPushAndAQuitThenAddsNothing) {
    const test::TlsServer server;
    StandAt(data.path(), 3);
    WindowedGame game(display, data.path(), LogFile("minimised"), TrackerEnvironment(server));
    ASSERT_TRUE(game.AwaitWindow(Clock::now() + 60s)) << Tail(game);
    ASSERT_TRUE(game.AwaitLine("[TV] Record level_start", Clock::now() + 60s)) << Tail(game);
    game.Minimise();
    const std::vector<std::string> left{"app_focus_start ", "app_focus_end AppLostFocus"};
    // Nothing but the pause's push can carry it while the game is away.
    for (const auto deadline = Clock::now() + 10s;
         FocusRecords(Delivered(server)) != left && Clock::now() < deadline;) {
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_EQ(FocusRecords(Delivered(server)), left);

    game.process().Signal(SIGTERM);
    ASSERT_EQ(game.process().WaitFor(20s), 0) << Tail(game);
    EXPECT_EQ(FocusRecords(Delivered(server)), left);
    EXPECT_EQ(Errors(game), std::vector<std::string>());
}

/// Every file of the folder with what it holds.
std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            std::ifstream file(entry.path(), std::ios::binary);
            contents[fs::relative(entry.path(), folder).string()] = {std::istreambuf_iterator<char>(file), {}};
        }
    }
    return contents;
}

/// The files that are new, gone or not as they were.
std::vector<std::string> Changed(const std::map<std::string, std::string>& before,
                                 const std::map<std::string, std::string>& after) {
    std::vector<std::string> changed;
    for (const auto& [name, content] : after) {
        if (const auto was = before.find(name); was == before.end() || was->second != content) {
            changed.push_back(name);
        }
    }
    for (const auto& [name, content] : before) {
        if (!after.contains(name)) {
            changed.push_back(name);
        }
    }
    return changed;
}

TEST_F(GameWindowTest, ASecondGameOnTheSameDataFolderSaysSoAndLeavesItsFilesAlone) {
    StandAt(data.path(), 3);
    std::optional<WindowedGame> first(std::in_place, display, data.path(), LogFile("first"));
    ASSERT_TRUE(first->AwaitLine(PlayLine, Clock::now() + 60s)) << Tail(*first);
    first->process().Signal(SIGSTOP);  // So that the files change only if the second game changes them.
    const std::map<std::string, std::string> before = Contents(data.path());

    WindowedGame second(display, data.path(), LogFile("second"));
    EXPECT_EQ(second.process().WaitFor(10s), 1);
    EXPECT_THAT(second.Log(), testing::Contains(testing::HasSubstr(
                                  fmt::format("already running with the data folder {}", data.path().string()))));
    EXPECT_THAT(Changed(before, Contents(data.path())), testing::IsEmpty());

    // The folder is free again once the game that held it is gone, however it went.
    first->process().Signal(SIGKILL);
    first.reset();
    WindowedGame third(display, data.path(), LogFile("third"));
    ASSERT_TRUE(third.AwaitLine(PlayLine, Clock::now() + 60s)) << Tail(third);
    third.process().Signal(SIGTERM);
    EXPECT_EQ(third.process().WaitFor(20s), 0) << Tail(third);
}

struct Chain {
    std::uint32_t seed;
    int firstLevel;  ///< A level folder; the chain runs to the last of `ChainLevels`.
};

/// Levels won one after another, moving on by the between-level screen. The second level's win is saved by a way of
/// its own. The first is left out: its win hands over to the story, and a kill in the story's second scene is meant to
/// send the player back to its first scene, and so to the first level.
constexpr std::array ChainLevels{2, 3, 4, 5, 6};
constexpr int KillsInAChain = 8;

/// Around the first win of a run: the check, and then the between-level screen, the tap on Next, and the next level
/// loaded and begun.
constexpr double BeforeTheWinSeconds = 1;
constexpr double AfterTheWinSeconds = 6;

class KilledGameTest : public GameWindowTest, public testing::WithParamInterface<Chain> {
protected:
    KilledGameTest() {
        const std::vector<int> order = LevelOrder();
        const fs::path scripts = scratch.path() / "scripts";
        for (const int folder : ChainLevels) {
            const auto place = static_cast<int>(std::ranges::find(order, folder) - order.begin());
            const fs::path script = scripts / fmt::format("{:03}/next.play", folder);
            fs::create_directories(script.parent_path());
            std::ofstream(script) << fmt::format("include {}\nuntil visible @NextButton\ntap @NextButton\n",
                                                 SolveScript(folder).string());
            replays.emplace(place, TouchReplay::Record(script, scratch.path()));
        }
    }

    /// Plays the levels from the saved one on, in the window, until `deadline`.
    void PlayUntil(WindowedGame& game, int place, Clock::time_point deadline) {
        for (auto replay = replays.find(place); replay != replays.end() && Clock::now() < deadline; ++replay) {
            if (!replay->second.PlayInto(game, deadline)) {
                break;
            }
        }
        std::this_thread::sleep_until(deadline);
    }

    std::map<int, TouchReplay> replays;  ///< By the place in the order, counted from 0.
};

TEST_P(KilledGameTest, StartsAgainWithTheProgressOfItsLastWin) {
    std::mt19937 random(GetParam().seed);
    StandAt(data.path(), GetParam().firstLevel);
    int killedAfterAWin = 0;
    for (int kill = 0; kill < KillsInAChain; ++kill) {
        int before = SavedProgress();
        if (!replays.contains(before)) {  // The chain is through: it begins again.
            fs::remove_all(data.path());
            fs::create_directories(data.path());
            StandAt(data.path(), ChainLevels.front());
            before = SavedProgress();
        }
        // Every other kill comes around and after the moment that the first win had in the script player, counted from
        // the start of play, so that each chain has kills on both sides of a win, some of them just as the game saves
        // it. The others count from the launch, and so fall in the start too.
        const TouchReplay& first = replays.at(before);
        const double playing = first.SecondsTo("Playing").value();
        const double won = first.SecondsTo("Win").value();
        const bool afterTheWin = kill % 2 == 1;
        const std::chrono::duration<double> moment(
            std::uniform_real_distribution<double>(afterTheWin ? won - playing - BeforeTheWinSeconds : 0,
                                                   afterTheWin ? won - playing + AfterTheWinSeconds : won)(random));

        WindowedGame game(display, data.path(), LogFile(fmt::format("kill-{}", kill)));
        const std::optional<Clock::time_point> begun =
            afterTheWin ? game.AwaitLine(PlayLine, Clock::now() + 60s) : game.launched();
        ASSERT_TRUE(begun) << Tail(game);
        const auto deadline = *begun + std::chrono::duration_cast<Clock::duration>(moment);
        PlayUntil(game, before, deadline);
        game.process().Signal(SIGKILL);
        game.process().Wait();
        const std::chrono::duration<double> sinceLaunch = deadline - game.launched();

        const int wins = game.CountInLog(WinLine);
        const int saved = SavedProgress();
        killedAfterAWin += wins > 0 ? 1 : 0;
        const std::string what =
            afterTheWin
                ? fmt::format("kill {}: {:.2f} s after the start of play at level {} ({:.2f} s after the launch)", kill,
                              moment.count(), before + 1, sinceLaunch.count())
                : fmt::format("kill {}: {:.2f} s after the launch at level {}", kill, moment.count(), before + 1);
        std::printf("%s, after %d wins; progress %d, then %d\n", what.c_str(), wins, before, saved);

        // The progress saved by each win is on the disk before the state shows it; one more may have been saved.
        EXPECT_GE(saved, before + wins) << what;
        EXPECT_LE(saved, before + wins + 1) << what;
        // This run started over what the last kill left: cleanly, and at the level saved.
        EXPECT_EQ(Errors(game), std::vector<std::string>()) << what;
        if (const std::optional<int> built = FirstLevelBuilt(game)) {
            EXPECT_EQ(*built, before) << what;
        }
    }
    // Otherwise every kill came too early to show anything.
    EXPECT_GT(killedAfterAWin, 0);

    // Left in order at last, the game starts at the saved level and leaves without an error.
    const int saved = SavedProgress();
    WindowedGame game(display, data.path(), LogFile("last"));
    ASSERT_TRUE(game.AwaitState("Loading", "Playing", Clock::now() + 60s)) << Tail(game);
    game.process().Signal(SIGTERM);
    EXPECT_EQ(game.process().WaitFor(20s), 0) << Tail(game);
    EXPECT_EQ(FirstLevelBuilt(game), saved);
    EXPECT_EQ(Errors(game), std::vector<std::string>());
    EXPECT_EQ(SavedProgress(), saved);
}

INSTANTIATE_TEST_SUITE_P(Chains, KilledGameTest, testing::Values(Chain{20261229, 2}, Chain{1103, 3}, Chain{77, 4}),
                         [](const testing::TestParamInfo<Chain>& chain) {
                             return fmt::format("FromLevel{}", chain.param.firstLevel);
                         });

}  // namespace
}  // namespace app
