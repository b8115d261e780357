/*
 * Keeps a player's values in a map that is filled from an SQLite file once, at construction, and
 * answers every read from memory. Setting or deleting changes the map and notes the key in
 * `_changedKeys`; `Save` then writes just those keys in one transaction. A noted key that is no
 * longer in the map stands for a deletion. The public calls take `_mutex` themselves, and it is
 * not recursive, so none of them may be called with it held.
 */
#include "engine/assets/Preferences.h"

#include <algorithm>
#include <limits>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// How long SQLite waits for another connection's lock before it gives up with an error.
constexpr int BusyTimeoutMs = 200;

/// As opposed to a passing trouble, such as a lock or a full disk.
bool IsFaultOfFile(const SQLite::Exception& fault) {
    const int code = fault.getErrorCode();
    // SQLITE_ERROR is what a valid database without a `preferences` table gives when the rows are
    // selected, so a foreign database counts as faulty too. A busy file does not, and stays where
    // it is.
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR || code == SQLITE_CANTOPEN;
}

std::unique_ptr<SQLite::Database> OpenForWriting(const std::filesystem::path& file) {
    // A failure here throws `filesystem_error`, which is a `std::runtime_error` just as
    // `SQLite::Exception` is, so `Save` catches both.
    std::filesystem::create_directories(file.parent_path());
    auto database =
        std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BusyTimeoutMs);
    // A commit then waits for no disk. It survives a killed process; a power cut may undo it, but only as a whole.
    database->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    // `value` has no declared type, so SQLite converts nothing: 1 stays an integer and 1.0 a
    // float, and `ReadValues` can tell the type from what is stored.
    database->exec("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    return database;
}

std::filesystem::path UnusedNameBeside(const std::filesystem::path& file) {
    // Counts up to the first free name, so files set aside earlier are not overwritten.
    for (int number = 1;; ++number) {
        std::filesystem::path name = fmt::format("{}.unreadable-{}", file.string(), number);
        if (!std::filesystem::exists(name)) {
            return name;
        }
    }
}

}  // namespace

Preferences::Preferences(const std::filesystem::path& folder) : _file(folder / FileName) {
    if (std::error_code ignored; !std::filesystem::exists(_file, ignored)) {
        return;
    }
    try {
        // Damage where only a write goes still reads, and then refuses or misplaces each save: the values that
        // read are kept, and go to a new file.
        if (const std::string damage = ReadValues(); !damage.empty()) {
            SetFileAside(damage);
            // `Save` writes only changed keys, and the new file starts without any, so every value
            // that was read has to count as changed.
            for (const auto& entry : _values) {
                _changedKeys.insert(entry.first);
            }
        }
    } catch (const SQLite::Exception& fault) {
        // The fault may have come halfway through the rows, so what was read so far is dropped.
        // The file is then off limits unless `SetFileAside` moves it away and lifts the ban.
        _values.clear();
        _fileOffLimits = true;
        if (IsFaultOfFile(fault)) {
            SetFileAside(fault.what());
        } else {
            Log::Error("Cannot read {} ({}); nothing will be saved in this run", _file.string(), fault.what());
        }
    }
}

Preferences::~Preferences() = default;

std::string Preferences::ReadValues() {
    // Without OPEN_CREATE a missing file is an error and no empty one appears. The connection
    // closes on return, before the file can be renamed.
    const SQLite::Database database(_file.string(), SQLite::OPEN_READWRITE, BusyTimeoutMs);
    // Stops at the first problem; a sound file gives the single row "ok".
    SQLite::Statement check(database, "PRAGMA quick_check(1)");
    std::string verdict = check.executeStep() ? check.getColumn(0).getString() : "no verdict";
    std::ranges::replace(verdict, '\n', ' ');  // One line in the log.
    std::string damage = verdict == "ok" ? std::string() : "damaged: " + verdict;
    // A database without a single table would make the query below throw, and the file would be
    // set aside for nothing.
    if (!SQLite::Statement(database, "SELECT 1 FROM sqlite_master").executeStep()) {
        return damage;  // The very first save was cut short.
    }
    SQLite::Statement rows(database, "SELECT key, value FROM preferences");
    while (rows.executeStep()) {
        const SQLite::Column stored = rows.getColumn(1);
        Value& value = _values[rows.getColumn(0).getString()];
        if (stored.isInteger()) {
            value = stored.getInt();
        } else if (stored.isFloat()) {
            value = static_cast<float>(stored.getDouble());
        } else if (stored.isNull()) {
            value = std::numeric_limits<float>::quiet_NaN();  // SQLite stores it so.
        } else {
            value = stored.getString();
        }
    }
    return damage;
}

void Preferences::SetFileAside(std::string_view reason) {
    try {
        const std::string aside = UnusedNameBeside(_file).string();
        // The "-wal" file can hold commits that are not yet in the main file, so it has to move
        // along, and must not be left beside a new database of the old name.
        for (const char* ending : {"", "-wal", "-shm"}) {
            if (const std::string part = _file.string() + ending; std::filesystem::exists(part)) {
                std::filesystem::rename(part, aside + ending);
            }
        }
        _fileOffLimits = false;
        Log::Error("Cannot read {} ({}); it is kept as {}, and the game starts afresh", _file.string(), reason, aside);
    } catch (const std::filesystem::filesystem_error& fault) {
        Log::Error("Cannot read {} ({}) or set it aside ({}); nothing will be saved in this run", _file.string(),
                   reason, fault.code().message());
    }
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    const std::scoped_lock lock(_mutex);
    const auto found = _values.find(key);
    // Nothing is converted: an int 3 asked for as a float gives the fallback. The value is copied
    // under the lock, so a later `Set` cannot touch what the caller holds.
    const T* value = found != _values.end() ? std::get_if<T>(&found->second) : nullptr;
    return value != nullptr ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}

bool Preferences::HasKey(std::string_view key) const {
    const std::scoped_lock lock(_mutex);
    // True whatever the type, so a getter may still give its fallback for this key.
    return _values.contains(key);
}

void Preferences::Set(std::string_view key, Value value) {
    const std::scoped_lock lock(_mutex);
    // The type counts as well: 1 and 1.0 differ. NaN equals nothing, itself included, so setting
    // it marks the key each time.
    if (const auto found = _values.find(key); found == _values.end() || found->second != value) {
        _values.insert_or_assign(std::string(key), std::move(value));
        _changedKeys.emplace(key);
    }
}

void Preferences::DeleteKey(std::string_view key) {
    const std::scoped_lock lock(_mutex);
    if (const auto found = _values.find(key); found != _values.end()) {
        // The key stays noted without a value, which `WriteChanges` turns into a DELETE; that does
        // no harm if the row was never written.
        _changedKeys.emplace(key);
        _values.erase(found);
    }
}

void Preferences::DeleteAll() {
    const std::scoped_lock lock(_mutex);
    for (const auto& entry : _values) {
        _changedKeys.insert(entry.first);
    }
    _values.clear();
}

bool Preferences::Wipe() {
    DeleteAll();
    const bool saved = Save();
    // Locked only now, because `DeleteAll` and `Save` lock for themselves.
    const std::scoped_lock lock(_mutex);
    _fileOffLimits = true;
    return saved;
}

bool Preferences::Save() {
    std::unique_lock lock(_mutex);
    if (_changedKeys.empty() || _fileOffLimits) {
        // True when nothing was waiting, even with the file off limits; false when changes cannot
        // be written.
        return _changedKeys.empty();
    }
    try {
        WriteChanges();
    } catch (const std::runtime_error& fault) {
        // The next call opens the database anew, creating folder and table again if they have
        // gone.
        _database.reset();
        if (!std::exchange(_failing, true)) {
            lock.unlock();  // Whoever listens to the log may read preferences.
            Log::Error("Cannot save {}: {}", _file.string(), fault.what());
        }
        return false;
    }
    // Only after the commit: until then the keys are needed for another try.
    _changedKeys.clear();
    _failing = false;
    return true;
}

void Preferences::WriteChanges() {
    if (!_database) {
        _database = OpenForWriting(_file);
    }
    // Rolls back when destroyed without a commit, so an exception below leaves the file as it was.
    SQLite::Transaction transaction(*_database);
    SQLite::Statement put(*_database, "INSERT OR REPLACE INTO preferences VALUES (?, ?)");
    SQLite::Statement remove(*_database, "DELETE FROM preferences WHERE key = ?");
    for (const std::string& key : _changedKeys) {
        const auto found = _values.find(key);
        SQLite::Statement& statement = found != _values.end() ? put : remove;
        statement.bind(1, key);
        if (found != _values.end()) {
            std::visit([&](const auto& value) { statement.bind(2, value); }, found->second);
        }
        statement.exec();
        // A statement that has run must be reset before it can be bound again for the next key.
        statement.reset();
    }
    transaction.commit();
}

void Preferences::OnAppPause(bool paused) {
    if (paused) {
        Save();
    }
}

Preferences& Prefs() {
    World& world = CurrentWorld();
    // Preferences that were provided earlier win; otherwise the first call reads the file.
    if (auto* preferences = world.Find<Preferences>()) {
        return *preferences;
    }
    return world.Provide<Preferences>(std::make_shared<Preferences>(world.options().dataFolder));
}

}  // namespace engine
