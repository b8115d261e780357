#include "check-content/Findings.h"

#include "check-content/Check.h"

namespace check {
namespace fs = std::filesystem;
namespace {

using engine::Log;
using engine::LogLevel;

std::vector<std::string> JsonFilesIn(const fs::path& folder) {
    std::vector<std::string> paths;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".json") {
            paths.push_back(entry.path().lexically_relative(folder).generic_string());
        }
    }
    return paths;
}

/// Several checks may stumble over the same fault; the set keeps it once.
void CheckFile(engine::Assets& assets, const std::string& path, std::set<Finding>& findings) {
    const Log::Listener listener([&](LogLevel level, std::string_view text) {
        if (text.starts_with(path + ": ")) {
            text.remove_prefix(path.size() + 2);
        }
        if (level != LogLevel::Info) {
            findings.insert({path, level != LogLevel::Warning, std::string(text)});
        }
    });
    for (const FileCheck& check : FileChecks()) {
        if (path.ends_with(check.ending)) {
            engine::Guarded([&] { check.run(assets, path); });
        }
    }
}

}  // namespace

std::string Finding::Line() const { return fmt::format("{}: {}: {}", file, isError ? "error" : "warning", text); }

std::set<Finding> CheckContent(const engine::ContentFolders& folders) {
    engine::Assets assets(folders, true);
    const std::vector<std::string> paths = JsonFilesIn(folders.source);
    std::set<Finding> findings;
    if (paths.empty()) {
        findings.insert({folders.source.string(), true, "the folder holds no content"});
    }
    for (const std::string& path : paths) {
        CheckFile(assets, path, findings);
    }
    return findings;
}

}  // namespace check
