/*
 * Passes runs on to the console reporter, keeps their figures in the shared Results, and checks
 * the registered limits against them at the end. The checks wait for Finalize because one limit
 * may compare two benchmarks.
 */
#include "support/LimitReporter.h"

#include <ostream>

#include <fmt/core.h>
#include <unistd.h>

#include "support/Limit.h"
#include "support/Results.h"

namespace bench {
namespace {

// The multiplier is the number of units in a second, so 250 microseconds become 250 * 1e3 / 1e6 =
// 0.25 ms.
double ToMilliseconds(double time, benchmark::TimeUnit unit) {
    return time * 1e3 / benchmark::GetTimeUnitMultiplier(unit);
}

}  // namespace

LimitReporter::LimitReporter() : ConsoleReporter(isatty(STDOUT_FILENO) != 0 ? OO_ColorTabular : OO_Tabular) {}

void LimitReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // With repetitions, the mean stands for the benchmark.
        const bool stands = run.run_type == Run::RT_Iteration || run.aggregate_name == "mean";
        if (run.error_occurred || !stands) {
            continue;
        }
        Results::Figure figure{.milliseconds = ToMilliseconds(run.GetAdjustedRealTime(), run.time_unit),
                               .counters = {}};
        for (const auto& [name, counter] : run.counters) {
            figure.counters.emplace(name, counter.value);
        }
        // A benchmark of several arguments also keeps each one's figures apart.
        if (!run.run_name.args.empty()) {
            Results::Current().Add(run.run_name.function_name + "/" + run.run_name.args, figure);
        }
        // Add replaces what the name held: repetitions give way to their mean, and of several
        // arguments the last one reported keeps the plain name.
        Results::Current().Add(run.run_name.function_name, std::move(figure));
    }
}

void LimitReporter::Finalize() {
    ConsoleReporter::Finalize();
    auto& out = GetOutputStream();
    out << fmt::format("\n{:<14} {:<44} {:<36} {}\n", "Figure", "Measured", "Limit", "");
    for (const Limit* limit : Limit::All()) {
        const Limit::Verdict verdict = limit->Check(Results::Current());
        const char* mark = !verdict.within ? "not measured" : *verdict.within ? "within" : "OVER";
        // An empty optional does not equal false, so a limit that was not measured does not count
        // as over.
        _anyOver = _anyOver || verdict.within == false;
        out << fmt::format("{:<14} {:<44} {:<36} {}\n", limit->name(), verdict.figure, limit->bound(), mark);
    }
    out.flush();
}

}  // namespace bench
