#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

/// The desktop's stand-in for the analytics, attribution and app-event services: each call they take is one line of
/// JSON in a file of the data folder. When the file would pass its cap it becomes the one older file, so the two
/// together stay within twice the cap. Any thread may write.
class EventJournal {
public:
    static constexpr std::string_view FileName = "analytics.jsonl";
    static constexpr std::string_view OlderFileName = "analytics.1.jsonl";
    static constexpr std::uintmax_t DefaultCapBytes = std::uintmax_t{1} << 20;

    explicit EventJournal(std::filesystem::path folder, std::uintmax_t capBytes = DefaultCapBytes);

    /// Adds `{"service": ..., "call": ..., "with": ...}`. A file that cannot be written is reported once.
    void Write(std::string_view service, std::string_view call, const nlohmann::ordered_json& with = {});

    [[nodiscard]] std::filesystem::path path() const { return _folder / FileName; }

private:
    void MakeRoomFor(std::uintmax_t bytes);

    std::filesystem::path _folder;
    std::uintmax_t _capBytes;
    std::mutex _mutex;
    bool _failureReported = false;
};

}  // namespace platform
