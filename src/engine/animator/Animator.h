#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// The least of a state machine over named clips: it knows their lengths and which is current. What moves on screen is
/// a `Skeleton`.
class Animator : public Component {
public:
    struct Clip {
        std::string name;
        float length = 0;  ///< In seconds.

        void Describe(Fields& fields);
    };

    std::vector<Clip> clips;
    std::string state;  ///< The name of the current clip.
    bool unscaledTime = false;

    void Describe(Fields& fields) override;

    /// Of the last clip of that name; 0 without one.
    [[nodiscard]] float LengthOf(std::string_view name) const;
};

}  // namespace engine
