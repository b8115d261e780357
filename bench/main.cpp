// The benchmarks, each figure followed by its limit. Google Benchmark's options apply, and one more:
//   --strict   exit 1 when a figure is over its limit
#include <string_view>

#include <benchmark/benchmark.h>

#include "support/LimitReporter.h"

int main(int argc, char** argv) {
    bool strict = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--strict") {
            strict = true;
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    bench::LimitReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return strict && reporter.anyOver() ? 1 : 0;
}
