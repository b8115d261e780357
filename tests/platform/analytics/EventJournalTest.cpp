/*
 * Writes entries to an event journal in a temporary folder and reads its files back as JSON, one
 * value per line. One test fills the journal past its cap to see how lines move to the older file,
 * the other feeds it text that is not valid UTF-8.
 */
#include <fstream>

#include "platform/analytics/journal/EventJournal.h"
#include "support/WorldTest.h"

namespace platform {
namespace {

// A line that is not whole JSON makes the parse throw and fails the test, while a file that cannot
// be opened gives an empty list.
std::vector<nlohmann::json> Lines(const std::filesystem::path& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

TEST(EventJournal, KeepsEachCallAsALineAndStaysWithinTwiceItsCap) {
    const test::TempFolder folder;
    EventJournal journal(folder.path(), 400);
    for (int index = 0; index < 20; ++index) {
        journal.Write("analytics", "event", {{"name", "level_win"}, {"index", index}});
    }
    const auto current = Lines(folder.path() / EventJournal::FileName);
    const auto older = Lines(folder.path() / EventJournal::OlderFileName);
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(older.empty());
    EXPECT_EQ(current.back()["with"]["index"], 19);
    // The older file's last index plus one is the current file's first, so no entry is lost or
    // doubled at the turn.
    EXPECT_EQ(older.back()["with"]["index"].get<int>() + 1, current.front()["with"]["index"].get<int>());
    EXPECT_LE(std::filesystem::file_size(folder.path() / EventJournal::FileName), 400U);
}

TEST(EventJournal, KeepsBrokenTextWithReplacementCharacters) {
    const test::TempFolder folder;
    EventJournal journal(folder.path());
    // The byte FF never occurs in UTF-8 and comes back as EF BF BD, the replacement character. The
    // literal is split because b is a hex digit and would otherwise join the escape.
    journal.Write("analytics", "user",
                  {{"id", std::string("a\xff"
                                      "b")}});
    EXPECT_EQ(Lines(journal.path()).at(0)["with"]["id"],
              "a\xef\xbf\xbd"
              "b");
}

}  // namespace
}  // namespace platform
