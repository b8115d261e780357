#pragma once

#include <string_view>

namespace game {

/// A way to compare an answer, as `GameManager` holds one. The check button normalises and compares by itself.
class IValidationStrategy {
public:
    virtual ~IValidationStrategy() = default;

    [[nodiscard]] virtual bool Validate(std::string_view input, std::string_view correctAnswer) const = 0;
};

}  // namespace game
