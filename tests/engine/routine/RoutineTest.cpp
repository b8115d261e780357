/*
 * Runs small coroutines on an actor and reads from one shared trace when each wait ended, what
 * still ran after a stop or a fault, and when a frame was freed. The helper routines each add a
 * word as they pass a point, and Around nests one inside another, so the trace shows whether the
 * outer one went on.
 */
#include "engine/routine/Routine.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Actor : Component {};

class RoutineTest : public test::WorldTest {
protected:
    /// Notes when the frame that holds it is freed.
    struct Witness {
        // A local of a coroutine lives in its frame, so this runs both when the body ends and when
        // a waiting routine is thrown away.
        std::vector<std::string>& trace;
        ~Witness() { trace.emplace_back("freed"); }
    };

    // The arguments are taken by value because the routine outlives the call that made it.
    Routine After(engine::Wait wait, std::string note) {
        co_await wait;
        trace.push_back(note);
    }

    Routine Doing(Callback action) {
        const Witness witness{trace};
        co_await NextFrame();
        action();
        trace.emplace_back("went on");
        co_await NextFrame();
        trace.emplace_back("resumed");
    }

    Routine Around(Routine inner) {
        co_await std::move(inner);
        trace.emplace_back("outer");
    }

    static Task<std::string> Answer(std::string text) {
        co_await NextFrame();
        co_return text + "!";
    }

    Routine Asking(std::string text) {
        Task<std::string> answer = Answer(std::move(text));
        trace.push_back(co_await std::move(answer));
    }

    std::vector<std::string> trace;
    Ref<Actor> actor = CreateObject("Actor").AddComponent<Actor>();
};

TEST_F(RoutineTest, WaitsEndInFrameOrder) {
    actor->StartRoutine(After(EndOfFrame(), "end"));
    actor->StartRoutine(Around(After(NextFrame(), "frame")));
    actor->StartRoutine(After(FixedStep(), "fixed"));
    world->Step(0.02);
    // The routines were started in another order, so this is the order of the frame's own stages.
    // The outer routine goes on at once when the inner one ends, before the end of the frame.
    EXPECT_THAT(trace, ElementsAre("fixed", "frame", "outer", "end"));
}

TEST_F(RoutineTest, StoppedTimeHoldsGameWaitsOnly) {
    Time().timeScale = 0;
    actor->StartRoutine(After(Seconds(0.5), "game"));
    actor->StartRoutine(After(FixedStep(), "fixed"));
    actor->StartRoutine(After(RealSeconds(0.5), "real"));
    Wait(1);
    EXPECT_THAT(trace, ElementsAre("real"));

    Time().timeScale = 1;
    // Half a second of game time ends on the thirtieth step, so 29 must not be enough.
    Step(29);
    EXPECT_THAT(trace, ElementsAre("real", "fixed"));
    Step();
    EXPECT_THAT(trace, ElementsAre("real", "fixed", "game"));
}

TEST_F(RoutineTest, StoppedFromWithinANestedOneRunsToItsNextWaitAndIsFreed) {
    RoutineHandle handle;
    // Each way stops the routine while its own code is running. The callbacks capture the handle
    // by reference and so see the one assigned in the loop. Destroying comes last, as the actor
    // cannot be used again after it.
    const std::vector<Callback> ways{[&] { handle.Stop(); }, [&] { actor->StopAllRoutines(); },
                                     [&] { actor->object().SetActive(false); }, [&] { actor->object().Destroy(); }};
    for (const Callback& stop : ways) {
        trace.clear();
        actor->object().SetActive(true);
        handle = actor->StartRoutine(Around(Doing(stop)));
        Step(3);
        // The code after the stop still runs up to its next wait, but neither "resumed" nor
        // "outer" may follow.
        EXPECT_THAT(trace, ElementsAre("went on", "freed"));
        EXPECT_FALSE(handle);
        handle.Stop();  // A stale handle does nothing.
    }
}

TEST_F(RoutineTest, AFaultEndsTheRoutineAndNotTheFrame) {
    // Using an empty reference fails inside the action, so "went on" and "outer" are never noted,
    // while the other routine resumes as usual.
    actor->StartRoutine(Around(Doing([] { Ref<Actor>()->Destroy(); })));
    actor->StartRoutine(After(NextFrame(), "other"));
    Step(3);
    EXPECT_THAT(trace, ElementsAre("freed", "other"));
    EXPECT_EQ(log.Count("Actor"), 1);
}

TEST_F(RoutineTest, AwaitsAnotherRoutineAndACondition) {
    bool open = false;
    // Everything the coroutine needs comes in as parameters, which are copied into its frame;
    // captures would stay in the lambda object.
    const auto follow = [](RoutineHandle first, bool* gate, std::vector<std::string>* notes) -> Routine {
        co_await first;
        co_await Until([gate] { return *gate; });
        notes->emplace_back("second");
    };
    actor->StartRoutine(follow(actor->StartRoutine(After(Seconds(1), "first")), &open, &trace));
    Wait(2);
    EXPECT_THAT(trace, ElementsAre("first"));
    open = true;
    Step();
    EXPECT_THAT(trace, ElementsAre("first", "second"));
}

TEST_F(RoutineTest, AwaitsTheResultOfATask) {
    actor->StartRoutine(Asking("yes"));
    EXPECT_TRUE(trace.empty());
    Step();
    EXPECT_THAT(trace, ElementsAre("yes!"));
}

}  // namespace
}  // namespace engine
