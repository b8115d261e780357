#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "playtest/Player.h"
#include "support/Folders.h"

namespace test {

/// A test of the shipped game on a phone with a fresh install. An error in the log fails it, unless a line allows it.
class GameTest : public testing::Test {
protected:
    GameTest();
    void TearDown() override;

    /// Acts out playtest lines, and throws at the first that fails. An `include` starts from the project's root.
    void Play(std::string_view lines);

    /// Steps until `condition` holds, for at most `seconds` of simulated time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double seconds = 10);

    /// A copy of the content, which the phone has installed from its next launch on. The shipped pictures and sounds
    /// can be named from files written to it.
    const TempFolder& Content();

    playtest::Journal log;
    TempFolder data;

private:
    std::optional<TempFolder> _content;  // Outlives the phone.

protected:
    playtest::Phone phone;
    playtest::Player player{phone, log};
};

}  // namespace test
