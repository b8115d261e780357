#pragma once

#include "engine/base/Text.h"
#include "gameplay/code/IValidationStrategy.h"

namespace game {

/// The answer in either case, Vietnamese letters included.
class CaseInsensitiveStrategy : public IValidationStrategy {
public:
    [[nodiscard]] bool Validate(std::string_view input, std::string_view correctAnswer) const override {
        return engine::text::EqualsIgnoreCase(input, correctAnswer);
    }
};

}  // namespace game
