#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace bench {

/// What the benchmarks of this run have measured so far, so that a later one can stand beside its floor.
class Results {
public:
    struct Figure {
        double milliseconds = 0;  ///< A mean over the iterations, in real time.
        std::map<std::string, double, std::less<>> counters;
    };

    static Results& Current();

    void Add(std::string name, Figure figure) { _figures[std::move(name)] = std::move(figure); }

    /// None for a benchmark that has not run, or failed.
    [[nodiscard]] const Figure* Find(std::string_view name) const;
    [[nodiscard]] std::optional<double> Milliseconds(std::string_view name) const;
    [[nodiscard]] std::optional<double> Counter(std::string_view name, std::string_view counter) const;

private:
    std::map<std::string, Figure, std::less<>> _figures;
};

}  // namespace bench
