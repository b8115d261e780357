// Routines are coroutines that wait across frames:
//
//     engine::Routine Lamp::Blink(float seconds) {
//         co_await engine::Seconds(seconds);
//         co_await tween::Fade(*_glow, 0, 0.2F);
//     }
//
// Take parameters by value, and never make a capturing lambda a coroutine. GCC 12 may destroy a lambda or an
// aggregate twice when it is a temporary inside a co_await expression: give it a name first.
#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/base/Ref.h"

namespace engine {

class RoutineTask;

/// What a suspended routine waits for. Every wait lasts at least until the scheduler's next pass of its kind.
struct Wait {
    enum class Kind { GameTime, RealTime, Condition, FixedStep, EndOfFrame };

    Kind kind = Kind::GameTime;
    double seconds = 0;
    bool (*holds)(void* subject) = nullptr;
    void* subject = nullptr;
};

inline Wait NextFrame() { return {}; }
inline Wait Seconds(double seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait RealSeconds(double seconds) { return {Wait::Kind::RealTime, seconds}; }
inline Wait FixedStep() { return {Wait::Kind::FixedStep}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

/// Whatever can say that it has finished can be awaited: a tween, a load, a request, a started routine. It is asked
/// at once and then once a frame.
template <class T>
concept Finishing = requires(std::remove_cvref_t<T>& work) {
    { work.IsDone() } -> std::convertible_to<bool>;
};

template <class Predicate>
struct Condition {
    Predicate predicate;
    bool IsDone() { return predicate(); }
};

/// Waits until `predicate` holds; not at all when it already does.
template <class Predicate>
Condition<Predicate> Until(Predicate&& predicate) {
    static_assert(std::is_lvalue_reference_v<Predicate> || std::is_trivially_destructible_v<Predicate>,
                  "name a predicate that captures more than plain values and references");
    return {std::forward<Predicate>(predicate)};
}

/// A routine that has not started. Hand it to `Component::StartRoutine`, or await it from another routine, which
/// runs it as a part of itself.
class [[nodiscard]] Routine {
public:
    class promise_type;  // NOLINT(readability-identifier-naming)
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_frame) {
            _frame.destroy();
        }
    }

private:
    friend class RoutineTask;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

// NOLINTBEGIN(readability-identifier-naming, readability-convert-member-functions-to-static): the language's names.
class Routine::promise_type {
    struct WaitAwaiter : std::suspend_always {
        Wait wait;
        void await_suspend(Frame frame) const { frame.promise().Suspend(wait); }
    };

    /// The work is a temporary or a variable of the waiting routine, so it outlives the wait.
    template <class Work>
    struct FinishAwaiter : std::suspend_always {
        Work* work;
        [[nodiscard]] bool await_ready() const { return work->IsDone(); }
        void await_suspend(Frame frame) const {
            const auto holds = [](void* self) -> bool { return static_cast<FinishAwaiter*>(self)->work->IsDone(); };
            frame.promise().Suspend({Wait::Kind::Condition, 0, holds, const_cast<FinishAwaiter*>(this)});
        }
    };

    struct NestedAwaiter : std::suspend_always {
        Frame inner;
        void await_suspend(Frame outer) const { outer.promise().Enter(inner); }
        void await_resume() const {
            if (inner.promise()._fault) {
                std::rethrow_exception(inner.promise()._fault);
            }
        }
    };

public:
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { _fault = std::current_exception(); }

    WaitAwaiter await_transform(Wait wait) { return {{}, wait}; }
    NestedAwaiter await_transform(Routine&& inner) { return {{}, inner._frame}; }

    template <Finishing Work>
    FinishAwaiter<std::remove_reference_t<Work>> await_transform(Work&& work) {
        return {{}, &work};
    }
    // NOLINTEND(readability-identifier-naming, readability-convert-member-functions-to-static)

private:
    friend class RoutineTask;

    void Suspend(const Wait& wait);
    void Enter(Frame inner);

    RoutineTask* _task = nullptr;
    Frame _outer;
    std::exception_ptr _fault;
};

/// A started routine. It tests true while the routine runs, and can be awaited.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RoutineTask> task) : _task(task) {}

    explicit operator bool() const { return static_cast<bool>(_task); }
    [[nodiscard]] bool IsDone() const { return !_task; }

    /// Does nothing for one that has ended. A routine that stops itself goes on up to its next wait.
    void Stop();

private:
    Ref<RoutineTask> _task;
};

}  // namespace engine
