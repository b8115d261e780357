#pragma once

#include <string_view>

#include "engine/base/Text.h"

namespace game {

/// A way to compare an answer, as `GameManager` holds one. The check button normalises and compares by itself.
class IValidationStrategy {
public:
    virtual ~IValidationStrategy() = default;

    [[nodiscard]] virtual bool Validate(std::string_view input, std::string_view correctAnswer) const = 0;
};

class ExactMatchStrategy : public IValidationStrategy {
public:
    [[nodiscard]] bool Validate(std::string_view input, std::string_view correctAnswer) const override {
        return input == correctAnswer;
    }
};

class CaseInsensitiveStrategy : public IValidationStrategy {
public:
    [[nodiscard]] bool Validate(std::string_view input, std::string_view correctAnswer) const override {
        return engine::text::EqualsIgnoreCase(input, correctAnswer);
    }
};

}  // namespace game
