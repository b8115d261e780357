#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/System.h"

namespace engine {

/// The calls that objects and components have asked for after a stretch of game time. Each ends with its owner.
class TimedCalls : public System {
public:
    void Add(Lifetime owner, std::string name, float seconds, Callback call);
    void Cancel(Lifetime owner, std::string_view name);
    [[nodiscard]] bool Has(Lifetime owner, std::string_view name) const;

    void Run(Phase phase) override;

private:
    struct Entry {
        Lifetime owner;  ///< Cleared once called or cancelled.
        std::string name;
        double dueTime;
        Callback call;
    };

    std::vector<Entry> _entries;
};

}  // namespace engine
