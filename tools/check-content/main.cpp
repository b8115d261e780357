// check-content: the authoring checks over every asset. One line to a finding; exit 1 on an error.
#include <algorithm>
#include <cstdio>

#include <CLI/CLI.hpp>

#include "app/Folders.h"
#include "app/LaunchOptions.h"
#include "check-content/Findings.h"

int main(int argc, char** argv) {
    try {
        std::filesystem::path folder;
        CLI::App commandLine("Checks Cluebloom's levels, scenes and configuration.");
        commandLine.add_option("folder", folder, "The content; the game's own unless told")->type_name("DIR");
        // A value means that the run ends here with that exit code; no value means to go on.
        if (const std::optional<int> exitCode = app::ParseCommandLine(commandLine, argc, argv)) {
            return *exitCode;
        }
        const check::Report report = check::CheckContent(app::FindContent(folder));
        for (const check::Finding& finding : report.findings) {
            std::puts(finding.Line().c_str());
        }
        if (report.findings.empty()) {
            std::puts(fmt::format("Nothing found in {}.", report.checked).c_str());
        }
        // Warnings are printed but leave the exit code at 0; one error is enough for 1.
        return std::ranges::any_of(report.findings, &check::Finding::isError) ? 1 : 0;
    } catch (const std::exception& error) {
        // What stops the run itself goes to stderr, apart from the findings, and also exits with
        // 1.
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
