#pragma once

#include "gameplay/code/IValidationStrategy.h"

namespace game {

/// The answer as typed, character for character: what `GameManager` starts with.
class ExactMatchStrategy : public IValidationStrategy {
public:
    [[nodiscard]] bool Validate(std::string_view input, std::string_view correctAnswer) const override {
        return input == correctAnswer;
    }
};

}  // namespace game
