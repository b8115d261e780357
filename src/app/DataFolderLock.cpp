/*
 * Opens the lock file and takes an exclusive flock on it without waiting; the open descriptor is
 * the hold, and closing it lets go.
 */
#include "app/DataFolderLock.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

namespace app {
namespace {

// Takes the error number as an argument because errno may change before the message is put
// together.
std::runtime_error CannotLock(const std::filesystem::path& folder, int error) {
    return std::runtime_error(fmt::format("The data folder {} cannot be locked: {}", folder.string(),
                                          std::generic_category().message(error)));
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / FileName;
    // Not handed on to a program that the game starts, which would keep the folder after the game had gone.
    _descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);  // NOLINT(cppcoreguidelines-pro-type-vararg)
    if (_descriptor < 0) {
        throw CannotLock(folder, errno);
    }
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of blocking until the other
    // game ends.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        // A constructor that throws gets no destructor call, so the descriptor is closed here,
        // after errno is saved from being overwritten.
        close(_descriptor);
        if (error == EWOULDBLOCK) {
            throw std::runtime_error(fmt::format(
                "Cluebloom is already running with the data folder {}. Go back to that window, or name another "
                "folder with --data-dir.",
                folder.string()));
        }
        throw CannotLock(folder, error);
    }
}

// The file itself stays: with it deleted, a newcomer could lock a fresh file of the same name
// while another game still held the old one.
DataFolderLock::~DataFolderLock() { close(_descriptor); }

}  // namespace app
