/*
 * Each limit adds its own address to a function-local list as it is constructed, so the list
 * exists before whichever static limit comes first.
 */
#include "support/Limit.h"

namespace bench {
namespace {

std::vector<const Limit*>& Registry() {
    static std::vector<const Limit*> limits;
    return limits;
}

}  // namespace

Limit::Limit(std::string name, std::string bound, std::function<Verdict(const Results&)> check)
    : _name(std::move(name)), _bound(std::move(bound)), _check(std::move(check)) {
    Registry().push_back(this);
}

const std::vector<const Limit*>& Limit::All() { return Registry(); }

}  // namespace bench
