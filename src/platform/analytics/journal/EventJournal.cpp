/*
 * Appends each service call to a file as one line of JSON, moving the full file aside first when
 * the line would not fit.
 */
#include "platform/analytics/journal/EventJournal.h"

#include <fstream>
#include <system_error>

#include "engine/base/Log.h"

namespace platform {

EventJournal::EventJournal(std::filesystem::path folder, std::uintmax_t capBytes)
    : _folder(std::move(folder)), _capBytes(capBytes) {}

void EventJournal::Write(std::string_view service, std::string_view call, const nlohmann::ordered_json& with) {
    nlohmann::ordered_json line{{"service", service}, {"call", call}};
    if (!with.is_null()) {
        line["with"] = with;
    }
    // Text from outside may be broken UTF-8; it is kept, with replacement characters.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';

    // Held over both the size check and the append; otherwise two threads could each rename, and
    // the second would replace the older file with a nearly empty one.
    const std::scoped_lock lock(_mutex);
    MakeRoomFor(text.size());
    std::ofstream file(path(), std::ios::app | std::ios::binary);
    file << text;
    if (!file && !_failureReported) {
        _failureReported = true;
        engine::Log::Error("[EventJournal] Cannot write {}", path().string());
    }
}

void EventJournal::MakeRoomFor(std::uintmax_t bytes) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path(), error);
    // With a cap of 100 and 90 bytes written, a line of 10 still fits and one of 11 moves the
    // file. An empty file is not moved, so a line longer than the cap is still written.
    if (!error && size > 0 && size + bytes > _capBytes) {
        std::filesystem::rename(path(), _folder / OlderFileName, error);
    }
}

}  // namespace platform
