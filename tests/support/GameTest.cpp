/*
 * Runs scripts and frames on a simulated phone for the tests of the whole game. At tear-down an
 * unexpected logged error fails the test, and any failure adds the end of the log.
 */
#include "support/GameTest.h"

#include "app/Folders.h"

namespace test {

GameTest::GameTest() : phone(app::FindContent(), data.path()) {}

void GameTest::TearDown() {
    constexpr std::size_t LinesShown = 15;
    EXPECT_EQ(log.FirstUnexpectedError(), std::nullopt);
    if (HasFailure()) {
        ADD_FAILURE() << "The log ends:\n" << log.Tail(LinesShown);
    }
}

void GameTest::Play(std::string_view lines) { player.Play(playtest::Script::Parse(lines, SourceFolder() / "lines")); }

bool GameTest::StepUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is checked before each step and once more after the last one.
    for (auto frames = std::llround(seconds / playtest::Phone::FrameSeconds); !condition(); --frames) {
        if (frames == 0) {
            return false;
        }
        phone.Step();
    }
    return true;
}

const TempFolder& GameTest::Content() {
    if (!_content) {
        // The first call copies the content and points the phone at the copy, so tests can spoil
        // files without touching the originals.
        std::filesystem::copy(phone.content.source, _content.emplace().path(),
                              std::filesystem::copy_options::recursive);
        phone.content.source = _content->path();
    }
    return *_content;
}

}  // namespace test
