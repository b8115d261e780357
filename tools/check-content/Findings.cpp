/*
 * Lists the files whose ending some registered check asks for, runs the matching checks on each
 * one and gathers what they log into a sorted set. Checks return nothing: a listener on the log,
 * alive while one file is checked, turns their messages into findings. The report adds a census of
 * the files, counted by kind.
 */
#include "check-content/Findings.h"

#include <algorithm>
#include <array>

#include "check-content/Check.h"

namespace check {
namespace fs = std::filesystem;
namespace {

using engine::Log;
using engine::LogLevel;

/// Every file that some check looks at, from the content folder.
std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> paths;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string path = entry.path().lexically_relative(folder).generic_string();
        const auto checked = [&path](const FileCheck& check) { return path.ends_with(check.ending); };
        if (entry.is_regular_file() && std::ranges::any_of(FileChecks(), checked)) {
            paths.push_back(path);
        }
    }
    // Directory iteration promises no order; sorting gives every run the same order of checks.
    std::ranges::sort(paths);
    return paths;
}

/// Several checks may stumble over the same fault; the set keeps it once.
void CheckFile(engine::Assets& assets, const std::string& path, std::set<Finding>& findings) {
    const Log::Listener listener([&](LogLevel level, std::string_view text) {
        // The finding holds the path in a field of its own, so a leading "levels/004/level.json: "
        // is cut from the text. A fault logged both with and without that prefix then counts once.
        if (text.starts_with(path + ": ")) {
            text.remove_prefix(path.size() + 2);
        }
        if (level != LogLevel::Info) {
            // Info never gets here, so whatever is not a warning counts as an error. Within one
            // file the set puts warnings before errors, as false sorts before true.
            findings.insert({path, level != LogLevel::Warning, std::string(text)});
        }
    });
    for (const FileCheck& check : FileChecks()) {
        if (path.ends_with(check.ending)) {
            engine::Guarded([&] { check.run(assets, path); });
        }
    }
}

struct Kind {
    std::string_view ending;
    std::string_view one;
    std::string_view many;
};

/// As in "41 levels, 9 scenes and 2 other JSON files". Each path counts as the first kind that it ends with.
std::string Census(const std::vector<std::string>& paths) {
    // The first match wins, so ".json" must stay behind the longer JSON endings, or levels and
    // scenes would count as other JSON files.
    constexpr auto kinds = std::to_array<Kind>({{"/level.json", "level", "levels"},
                                                {".scene.json", "scene", "scenes"},
                                                {".template.json", "template", "templates"},
                                                {".skeleton.json", "skeleton", "skeletons"},
                                                {".json", "other JSON file", "other JSON files"},
                                                {".svg", "picture", "pictures"}});
    std::array<int, kinds.size()> counts{};
    for (const std::string& path : paths) {
        const auto kind =
            std::ranges::find_if(kinds, [&path](const Kind& each) { return path.ends_with(each.ending); });
        if (kind != kinds.end()) {
            ++counts.at(kind - kinds.begin());
        }
    }
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (counts.at(i) > 0) {
            parts.push_back(fmt::format("{} {}", counts.at(i), counts.at(i) == 1 ? kinds.at(i).one : kinds.at(i).many));
        }
    }
    std::string census;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // With three parts the separators are nothing, ", " and " and "; with two, the second part
        // gets " and ".
        census += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    }
    return census;
}

}  // namespace

std::string Finding::Line() const { return fmt::format("{}: {}: {}", file, isError ? "error" : "warning", text); }

Report CheckContent(const engine::ContentFolders& folders) {
    engine::Assets assets(folders, true);
    const std::vector<std::string> paths = FilesIn(folders.source);
    Report report;
    if (paths.empty()) {
        // Without this error, a folder in which no check finds a file to look at would pass as
        // content without faults.
        report.findings.insert({folders.source.string(), true, "the folder holds no content"});
    }
    for (const std::string& path : paths) {
        CheckFile(assets, path, report.findings);
    }
    report.checked = fmt::format("{} in {}", Census(paths), folders.source.string());
    return report;
}

}  // namespace check
