/*
 * Keeps the run's figures by name in one process-wide object, and answers null or nullopt where a
 * name or counter is absent.
 */
#include "support/Results.h"

namespace bench {

Results& Results::Current() {
    static Results results;
    return results;
}

// The pointer leads into the map, so a later Add under the same name changes what it shows.
const Results::Figure* Results::Find(std::string_view name) const {
    const auto found = _figures.find(name);
    return found != _figures.end() ? &found->second : nullptr;
}

std::optional<double> Results::Milliseconds(std::string_view name) const {
    const Figure* figure = Find(name);
    return figure != nullptr ? std::optional(figure->milliseconds) : std::nullopt;
}

std::optional<double> Results::Counter(std::string_view name, std::string_view counter) const {
    const Figure* figure = Find(name);
    if (figure == nullptr) {
        return std::nullopt;
    }
    const auto found = figure->counters.find(counter);
    return found != figure->counters.end() ? std::optional(found->second) : std::nullopt;
}

}  // namespace bench
