/*
 * Gives a test a world over its own copy of the test content and moves it in fixed frames. Wait
 * and StepUntil both advance through Step.
 */
#include "support/WorldTest.h"

#include "engine/scene/ObjectReader.h"
#include "engine/scene/Template.h"

namespace test {

WorldTest::WorldTest() {
    std::filesystem::copy(SourceFolder() / "tests/content", content.path(), std::filesystem::copy_options::recursive);
    Restart();
}

void WorldTest::Restart() {
    using namespace std::chrono_literals;
    // Read before the old world goes, so time carries on across a restart; the first world starts
    // at a fixed moment.
    const engine::WallTime now = world ? world->clock().Now() : std::chrono::sys_days(2026y / 3 / 10) + 12h;
    // Destroyed first, since the assignment below alone would build the new world while the old
    // one still existed.
    world.reset();
    world = std::make_unique<engine::World>(engine::WorldOptions{.contentFolder = content.path(),
                                                                 .bakedFolder = BuildFolder() / "tests/baked",
                                                                 .dataFolder = data.path(),
                                                                 .simulatedStart = now});
}

void WorldTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        world->Step(Frame);
    }
}

// Rounds to whole frames, so a quotient of 59.999 gives 60 steps, not 59.
void WorldTest::Wait(double seconds) { Step(static_cast<int>(std::lround(seconds / Frame))); }

bool WorldTest::StepUntil(const std::function<bool()>& condition, double seconds) {
    const double deadline = world->clock().realTime() + seconds;
    // Checked before the first step, so a condition that already holds costs no frame.
    while (!condition()) {
        if (world->clock().realTime() >= deadline) {
            return false;
        }
        Step();
    }
    return true;
}

engine::Object& WorldTest::Make(std::string_view json, engine::Object* parent) {
    content.Write("made.template.json", json);
    return engine::Instantiate(*engine::ReadTemplate(world->assets(), "made.template.json"), parent);
}

}  // namespace test
