// The real game process, killed at random moments while it wins levels one after another, must start again with the
// progress of its last win at least. The process is the script player, which runs the shipped game over a data folder
// of its own, as the game binary does, and logs each line as it comes.
#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/assets/Preferences.h"
#include "support/Folders.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::string_view WinLine = "[GameManager] Playing → Win";
constexpr int WinsInTheScript = 4;

/// One run of the script player over `data`.
class GameProcess {
public:
    GameProcess(const fs::path& script, const fs::path& data) : _log(data / "run.log") {
        const std::vector<std::string> words{(test::BuildFolder() / "bin/playtest").string(),
                                             "--data-dir",
                                             data.string(),
                                             "--log",
                                             _log.string(),
                                             script.string()};
        // Made before the fork: the child only swaps its output and becomes the player.
        std::vector<char*> arguments;
        arguments.reserve(words.size() + 1);
        for (const std::string& word : words) {
            arguments.push_back(const_cast<char*>(word.c_str()));  // NOLINT(cppcoreguidelines-pro-type-const-cast)
        }
        arguments.push_back(nullptr);
        _pid = fork();
        if (_pid == 0) {
            const int quiet = ::open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            execv(arguments[0], arguments.data());
            _exit(127);
        }
    }

    ~GameProcess() {
        if (_pid > 0 && !_status) {
            Kill();
        }
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    void Kill() {
        ::kill(_pid, SIGKILL);
        Wait();
    }

    /// The exit code, or -1 when a signal ended it.
    int Wait() {
        if (!_status) {
            int status = 0;
            waitpid(_pid, &status, 0);
            _status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        return *_status;
    }

    [[nodiscard]] int Wins() const {
        std::ifstream log(_log);
        int wins = 0;
        for (std::string line; std::getline(log, line);) {
            wins += line.find(WinLine) != std::string::npos ? 1 : 0;
        }
        return wins;
    }

private:
    fs::path _log;
    pid_t _pid = -1;
    std::optional<int> _status;
};

int SavedLevel(const fs::path& data) { return engine::Preferences(data).GetInt("CurrentLevel", -1); }

TEST(ProgressAfterKillTest, NeverFallsBehindTheLastWin) {
    const fs::path script = test::SourceFolder() / "tests/scripts/_wins-in-a-row.play";
    const test::TempFolder relaunch;
    const fs::path again = relaunch.Write("again.play", "launch\nwait 5\nquit\n");

    // A whole run tells where the script starts and how long it takes.
    const test::TempFolder whole;
    const Clock::time_point begun = Clock::now();
    GameProcess reference(script, whole.path());
    ASSERT_EQ(reference.Wait(), 0);
    const auto runTime = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - begun);
    ASSERT_EQ(reference.Wins(), WinsInTheScript);
    const int first = SavedLevel(whole.path()) - WinsInTheScript;

    std::mt19937 random(20261229);
    std::uniform_int_distribution<std::int64_t> moment(0, runTime.count());
    int killedAfterAWin = 0;
    for (int trial = 0; trial < 24; ++trial) {
        const test::TempFolder data;
        GameProcess game(script, data.path());
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        game.Kill();
        const int wins = game.Wins();
        const int saved = SavedLevel(data.path());
        if (wins > 0) {
            ++killedAfterAWin;
            EXPECT_GE(saved, first + wins) << "trial " << trial << " was killed after " << wins << " wins";
        }

        GameProcess restarted(again, data.path());
        EXPECT_EQ(restarted.Wait(), 0) << "trial " << trial << ": the game did not start again cleanly";
        EXPECT_GE(SavedLevel(data.path()), saved) << "trial " << trial;
    }
    // Otherwise the kills all came too early to show anything.
    EXPECT_GT(killedAfterAWin, 0);
}

}  // namespace
}  // namespace app
