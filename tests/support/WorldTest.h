#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "support/Folders.h"
#include "support/LogCapture.h"

namespace test {

/// A test with an empty world of 1080 by 1920. Its content is a copy of tests/content, to which `content` can add.
class WorldTest : public testing::Test {
protected:
    static constexpr double Frame = 1.0 / 60;

    WorldTest();

    /// Drops the world, as a killed process would, and makes another over the same folders.
    void Restart();

    void Step(int frames = 1);
    void Wait(double seconds);

    /// Steps until `condition` holds, for at most `seconds` of simulated time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double seconds = 10);

    /// Makes the object that `json` describes as a template would.
    engine::Object& Make(std::string_view json, engine::Object* parent = nullptr);

    LogCapture log;
    TempFolder content;
    TempFolder data;
    std::unique_ptr<engine::World> world;
};

}  // namespace test
