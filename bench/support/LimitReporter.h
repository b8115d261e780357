#pragma once

#include <benchmark/benchmark.h>

namespace bench {

/// Prints each benchmark as the console reporter does, keeps its figures for those that follow, and ends with a table
/// of every figure beside its limit.
class LimitReporter : public benchmark::ConsoleReporter {
public:
    /// In colour on a terminal.
    LimitReporter();

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    /// Whether a figure was over its limit.
    [[nodiscard]] bool anyOver() const { return _anyOver; }

private:
    bool _anyOver = false;
};

}  // namespace bench
