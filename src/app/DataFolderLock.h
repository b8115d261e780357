#pragma once

#include <filesystem>

namespace app {

/// Keeps a data folder to one game at a time: two would each write their saves and send the same queued events. The
/// hold is the system's lock on a file in the folder, so it ends with the process, however that ends, and a killed
/// game leaves nothing behind that keeps the next one out.
class DataFolderLock {
public:
    /// Throws, with a message for the player, when another game holds the folder or the lock cannot be taken. The
    /// folder must exist; nothing in it changes but the lock's own file, which is made if it is missing.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    static constexpr const char* FileName = "cluebloom.lock";

private:
    int _descriptor = -1;
};

}  // namespace app
