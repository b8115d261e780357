#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/scene/System.h"

namespace SQLite {
class Database;
}

namespace engine {

/// The player's saved values: an int, a float or a text to a key. They live in memory and reach the disk on `Save`,
/// on pause and on quit. A key that holds another type reads as missing. The world owns them; any thread may call.
class Preferences : public System {
public:
    static constexpr std::string_view FileName = "preferences.db";

    /// Reads the file in `folder`. One that makes no sense is set aside and reported, and the values start empty.
    explicit Preferences(const std::filesystem::path& folder);
    ~Preferences() override;

    [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float fallback = 0) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    [[nodiscard]] bool HasKey(std::string_view key) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Deletes every value and saves, and then writes nothing more in this run, whatever is set on the way out.
    bool Wipe();

    /// Writes all that has changed, or none of it. After a failure the changes wait for the next call; a run of
    /// failures is logged once.
    bool Save();

    void OnAppPause(bool paused) override;
    void OnAppQuit() override { Save(); }

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);

    /// Gives what damage the file has, or nothing.
    std::string ReadValues();
    void SetFileAside(std::string_view reason);
    void WriteChanges();

    std::filesystem::path _file;

    mutable std::mutex _mutex;  // Guards what follows.
    std::map<std::string, Value, std::less<>> _values;
    std::set<std::string, std::less<>> _changedKeys;
    std::unique_ptr<SQLite::Database> _database;  ///< Open from the first write on.
    bool _fileOffLimits = false;                  ///< It is in place but was not read, so nothing may overwrite it.
    bool _failing = false;
};

/// The current world's preferences. Call it on the main thread, and hand the reference to any other.
Preferences& Prefs();

}  // namespace engine
