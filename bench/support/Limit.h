#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/Results.h"

namespace bench {

/// What a figure should stay within, checked against the same run's results once all have run. Define one as a
/// constant beside its benchmark.
class Limit {
public:
    struct Verdict {
        std::string figure;          ///< What was measured, in words and numbers.
        std::optional<bool> within;  ///< None when what it needs was not measured in this run.
    };

    Limit(std::string name, std::string bound, std::function<Verdict(const Results&)> check);

    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] const std::string& bound() const { return _bound; }
    [[nodiscard]] Verdict Check(const Results& results) const { return _check(results); }

    /// Every limit that the program defines, in the order of definition within each file.
    static const std::vector<const Limit*>& All();

private:
    std::string _name;
    std::string _bound;
    std::function<Verdict(const Results&)> _check;
};

}  // namespace bench
