/*
 * Checks that preferences written through Prefs() reach a SQLite file and come back from it with
 * their types. Most tests follow one path: set values, save or let a pause or quit save, call
 * Restart() to drop what lives only in memory, then read back what the file held. Others spoil the
 * file between two restarts, make SQLite refuse an insert, or save from two threads. The last test
 * works without the world: it forks child processes that are killed during a save, and the parent
 * then reads the file they leave.
 */
#include <csignal>
#include <fstream>
#include <thread>

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/assets/JsonNode.h"
#include "engine/assets/Preferences.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class PreferencesTest : public test::WorldTest {
protected:
    std::filesystem::path file = data.path() / Preferences::FileName;
};

TEST_F(PreferencesTest, SavedValuesKeepTheirTypesAndUnsavedOnesDieWithTheProcess) {
    // The length keeps the null byte inside the key, which would otherwise end after "12": eight
    // single bytes and the three UTF-8 bytes of the last letter make 11.
    const std::string awkward("12\0'; --ắ", 11);
    Prefs().SetInt("int", -7);
    Prefs().SetFloat("float", 1);
    Prefs().SetString("digits", "12");
    Prefs().SetString(awkward, awkward);
    EXPECT_TRUE(Prefs().Save());
    // Set after the save, so the restart has to lose it and bring back -7.
    Prefs().SetInt("int", 8);
    Restart();

    EXPECT_EQ(Prefs().GetInt("int"), -7);
    EXPECT_EQ(Prefs().GetFloat("float"), 1);
    EXPECT_EQ(Prefs().GetString(awkward), awkward);
    // Asking for another type than the stored one gives the fallback: 1 saved as a float is not
    // read as an int, and the text "12" is not parsed.
    EXPECT_EQ(Prefs().GetInt("float", 5), 5);
    EXPECT_EQ(Prefs().GetInt("digits", 5), 5);
    EXPECT_EQ(Prefs().GetString("absent", "none"), "none");
}

TEST_F(PreferencesTest, PauseAndQuitSaveValuesAndDeletions) {
    Prefs().SetInt("a", 1);
    Prefs().SetInt("b", 2);
    Prefs().Save();
    // At this point the file still holds "a". A pause that wrote only the remaining values would
    // let it return.
    Prefs().DeleteKey("a");
    world->SetPaused(true);
    Restart();
    EXPECT_FALSE(Prefs().HasKey("a"));
    EXPECT_TRUE(Prefs().HasKey("b"));

    // The order matters: "c" is set after the wipe and must survive it, while "b" is already in
    // the file and must go.
    Prefs().DeleteAll();
    Prefs().SetInt("c", 3);
    world->Quit();
    Restart();
    EXPECT_FALSE(Prefs().HasKey("b"));
    EXPECT_EQ(Prefs().GetInt("c"), 3);
}

TEST_F(PreferencesTest, EachUnreadableFileIsSetAsideUntouched) {
    for (const int number : {1, 2}) {
        // The number padded with x to 300 characters, so the two rounds leave different contents
        // and the comparison below can tell them apart.
        const std::string rubbish = fmt::format("{:x<300}", number);
        // The restart comes first, so that the next Prefs() meets the rubbish as a file it has not
        // read yet. In round two the rubbish replaces the good file of round one.
        Restart();
        data.Write(Preferences::FileName, rubbish);
        Prefs().SetInt("level", number);
        EXPECT_TRUE(Prefs().Save());

        const std::string aside = fmt::format("{}.unreadable-{}", file.string(), number);
        EXPECT_EQ(log.Count(aside), 1);
        EXPECT_EQ(ReadFile(aside, aside), rubbish);
    }
    Restart();
    EXPECT_EQ(Prefs().GetInt("level"), 2);
}

/// Damage where only a write goes: the file still reads, and then would refuse or misplace every save.
void DamageTheHeader(const std::filesystem::path& file) {
    // Opening for both reading and writing keeps the existing content, where opening for writing
    // alone would empty the file.
    std::fstream damaged(file, std::ios::in | std::ios::out | std::ios::binary);
    constexpr std::streamoff LargestRootPage = 52;  // Not 0 claims auto-vacuum.
    damaged.seekp(LargestRootPage);
    // The length is given because the bytes include nulls. SQLite reads header numbers with the
    // high byte first, so this one is 0x60600000, a page far beyond the end of so small a file.
    damaged.write("\x60\x60\0\0", 4);
}

TEST_F(PreferencesTest, ADamagedFileThatStillReadsIsSetAsideAndItsValuesGoToANewOne) {
    Prefs().SetInt("level", 3);
    Prefs().SetString("name", "Mai");
    ASSERT_TRUE(Prefs().Save());
    Restart();
    DamageTheHeader(file);
    Restart();
    // If the damaged file could no longer be read, the rest would only repeat the case of the
    // unreadable file, so the test stops here.
    ASSERT_EQ(Prefs().GetInt("level"), 3);

    Prefs().SetInt("level", 4);
    EXPECT_TRUE(Prefs().Save());
    EXPECT_EQ(log.Count(file.string() + ".unreadable-1"), 1);
    Restart();
    EXPECT_EQ(Prefs().GetInt("level"), 4);
    // "name" was not set again after the damage, so it shows that values read from the old file
    // move to the new one along with the changed ones.
    EXPECT_EQ(Prefs().GetString("name"), "Mai");
}

TEST_F(PreferencesTest, ADamagedFileWithoutValuesIsSetAsideToo) {
    SQLite::Database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE).exec("PRAGMA user_version = 1");
    DamageTheHeader(file);
    Restart();
    Prefs().SetInt("level", 4);
    EXPECT_TRUE(Prefs().Save());
    EXPECT_EQ(log.Count(file.string() + ".unreadable-1"), 1);
    Restart();
    EXPECT_EQ(Prefs().GetInt("level"), 4);
}

TEST_F(PreferencesTest, AFailingSaveIsReportedOnceAndMadeUpForLater) {
    Prefs().SetInt("a", 1);
    Prefs().Save();
    SQLite::Database saboteur(file.string(), SQLite::OPEN_READWRITE);
    // RAISE(FAIL) stops the insert of "b" but does not undo what the transaction wrote before it.
    // A new value of "a" would stay behind unless the failed save took it back.
    saboteur.exec(
        "CREATE TRIGGER refuse BEFORE INSERT ON preferences WHEN new.key = 'b' "
        "BEGIN SELECT RAISE(FAIL, 'no room'); END");

    Prefs().SetInt("a", 2);
    Prefs().SetInt("b", 2);
    EXPECT_FALSE(Prefs().Save());
    EXPECT_FALSE(Prefs().Save());
    EXPECT_EQ(log.Count("Cannot save " + file.string()), 1);
    // A second Preferences on the same folder shows what the file holds, not what the world keeps
    // in memory.
    EXPECT_EQ(Preferences(data.path()).GetInt("a"), 1);

    saboteur.exec("DROP TRIGGER refuse");
    EXPECT_TRUE(Prefs().Save());
    Restart();
    EXPECT_EQ(Prefs().GetInt("a") + Prefs().GetInt("b"), 4);
}

TEST_F(PreferencesTest, ThreadsMayWriteAndSaveAtOnce) {
    // The reference is taken once on the main thread, so the other thread does not call Prefs()
    // itself. Each thread has its own key, which makes both end at 100.
    const auto count = [&preferences = Prefs()](const std::string& name) {
        for (int i = 1; i <= 100; ++i) {
            preferences.SetInt(name, i);
            preferences.Save();
        }
    };
    std::thread other(count, "other");
    count("main");
    other.join();
    Restart();
    EXPECT_EQ(Prefs().GetInt("main") + Prefs().GetInt("other"), 200);
}

constexpr int KeyCount = 40;

void SaveAllAs(const std::filesystem::path& folder, char letter) {
    Preferences preferences(folder);
    for (int key = 0; key < KeyCount; ++key) {
        // Forty values of 500 bytes make a save of 20,000 bytes, which takes several writes and so
        // offers several moments to be killed in.
        preferences.SetString(std::to_string(key), std::string(500, letter));
    }
    preferences.Save();
}

/// Has this process killed in the middle of SQLite's `number`th write to a file.
void DieAtWrite(int number) {
    // Static, because a lambda that becomes a plain function pointer cannot capture anything.
    static int writesLeft = 0;
    writesLeft = number;
    ssize_t (*const write)(int, const void*, size_t, off_t) = [](int file, const void* bytes, size_t size, off_t at) {
        if (--writesLeft == 0) {
            // Half of the bytes go out first, which leaves a torn write. SIGKILL cannot be caught,
            // so no destructor or rollback runs afterwards.
            std::ignore = pwrite(file, bytes, size / 2, at);
            std::raise(SIGKILL);
        }
        return pwrite(file, bytes, size, at);
    };
    sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    // SQLite's Unix layer can be built to write through either name, so both are replaced. This
    // holds for the whole process, which is why only the forked child does it.
    for (const char* call : {"pwrite", "pwrite64"}) {
        files->xSetSystemCall(files, call, reinterpret_cast<sqlite3_syscall_ptr>(write));
    }
}

TEST(PreferencesCrashTest, AProcessKilledAtAnyWriteOfASaveLeavesTheOldValuesOrTheNew) {
    const test::LogCapture log;
    std::set<std::string> outcomesOfKills;
    // Starting from SIGKILL lets the loop in. It ends with the first child that exits normally: if
    // a save takes 9 writes, the tenth child outlives its countdown.
    for (int write = 1, status = SIGKILL; WIFSIGNALED(status); ++write) {
        const test::TempFolder folder;
        SaveAllAs(folder.path(), 'o');
        const pid_t child = fork();
        if (child == 0) {
            DieAtWrite(write);
            SaveAllAs(folder.path(), 'n');
            // Ends the child without running exit handlers or flushing buffers that it copied from
            // the parent.
            _exit(0);
        }
        ASSERT_EQ(waitpid(child, &status, 0), child);

        const Preferences found(folder.path());
        for (int key = 1; key < KeyCount; ++key) {
            // Comparing with key 0 finds a file that mixes old and new letters, without knowing
            // which of the two to expect.
            ASSERT_EQ(found.GetString(std::to_string(key)), found.GetString("0")) << "killed at write " << write;
        }
        if (WIFSIGNALED(status)) {
            ASSERT_EQ(WTERMSIG(status), SIGKILL);
            outcomesOfKills.insert(found.GetString("0"));
        }
    }
    // Both outcomes must occur, which proves that the kills fell on either side of the moment when
    // the new values take hold.
    EXPECT_THAT(outcomesOfKills, testing::UnorderedElementsAre(std::string(500, 'o'), std::string(500, 'n')));
}

}  // namespace
}  // namespace engine
