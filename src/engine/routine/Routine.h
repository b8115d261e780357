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
#include <optional>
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

class Routine;
class RoutinePromise;
class RoutineVoidPromise;
template <class T>
class Task;
template <class T>
class TaskPromise;

/// A routine's frame as its task holds it: the frame to resume, and its promise.
struct RoutineFrame {
    std::coroutine_handle<> handle;
    RoutinePromise* promise = nullptr;

    explicit operator bool() const { return static_cast<bool>(handle); }
};

// NOLINTBEGIN(readability-identifier-naming, readability-convert-member-functions-to-static): the language's names.
/// What the frame of every routine keeps, with or without a result: the task it runs in, who awaits it, its fault.
class RoutinePromise {
    struct WaitAwaiter : std::suspend_always {
        RoutinePromise* self;
        Wait wait;
        void await_suspend(std::coroutine_handle<> /*frame*/) const { self->Suspend(wait); }
    };

    /// The work is a temporary or a variable of the waiting routine, so it outlives the wait.
    template <class Work>
    struct FinishAwaiter : std::suspend_always {
        RoutinePromise* self;
        Work* work;
        [[nodiscard]] bool await_ready() const { return work->IsDone(); }
        void await_suspend(std::coroutine_handle<> /*frame*/) const {
            const auto holds = [](void* awaiter) -> bool {
                return static_cast<FinishAwaiter*>(awaiter)->work->IsDone();
            };
            self->Suspend({Wait::Kind::Condition, 0, holds, const_cast<FinishAwaiter*>(this)});
        }
    };

protected:
    struct NestedAwaiter : std::suspend_always {
        RoutinePromise* self;
        RoutineFrame inner;
        void await_suspend(std::coroutine_handle<> /*outer*/) const { self->Enter(inner); }
        void await_resume() const {
            if (inner.promise->_fault) {
                std::rethrow_exception(inner.promise->_fault);
            }
        }
    };

public:
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception() { _fault = std::current_exception(); }

    WaitAwaiter await_transform(Wait wait) { return {{}, this, wait}; }
    NestedAwaiter await_transform(Routine&& inner);
    /// Gives the inner routine's result.
    template <class T>
    auto await_transform(Task<T>&& inner);

    template <Finishing Work>
    FinishAwaiter<std::remove_reference_t<Work>> await_transform(Work&& work) {
        return {{}, this, &work};
    }
    // NOLINTEND(readability-identifier-naming, readability-convert-member-functions-to-static)

private:
    friend class RoutineTask;

    void Suspend(const Wait& wait);
    void Enter(RoutineFrame inner);

    RoutineTask* _task = nullptr;
    RoutineFrame _outer;
    std::exception_ptr _fault;
};

/// Owns a frame that has not started, or that it has started and not finished, and frees it at the end.
template <class Promise>
class OwnedFrame {
public:
    OwnedFrame(OwnedFrame&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    OwnedFrame& operator=(OwnedFrame&&) = delete;
    ~OwnedFrame() {
        if (_frame) {
            _frame.destroy();
        }
    }

protected:
    explicit OwnedFrame(Promise& promise) : _frame(std::coroutine_handle<Promise>::from_promise(promise)) {}

    [[nodiscard]] RoutineFrame frame() const { return {_frame, &_frame.promise()}; }
    [[nodiscard]] Promise& promise() const { return _frame.promise(); }

private:
    std::coroutine_handle<Promise> _frame;
};

/// A routine that has not started. Hand it to `Component::StartRoutine`, or await it from another routine, which
/// runs it as a part of itself.
class [[nodiscard]] Routine : public OwnedFrame<RoutineVoidPromise> {
public:
    using promise_type = RoutineVoidPromise;  // NOLINT(readability-identifier-naming)

private:
    friend class RoutineTask;
    friend class RoutinePromise;
    friend class RoutineVoidPromise;
    using OwnedFrame::OwnedFrame;
};

// NOLINTBEGIN(readability-identifier-naming, readability-convert-member-functions-to-static): the language's names.
class RoutineVoidPromise : public RoutinePromise {
public:
    Routine get_return_object() { return Routine(*this); }
    void return_void() {}
};
// NOLINTEND(readability-identifier-naming, readability-convert-member-functions-to-static)

inline RoutinePromise::NestedAwaiter RoutinePromise::await_transform(Routine&& inner) {
    return {{}, this, inner.frame()};
}

/// A routine that ends with a value: it `co_return`s one, and a routine that awaits it is handed that value. It runs
/// only when awaited.
template <class T>
class [[nodiscard]] Task : public OwnedFrame<TaskPromise<T>> {
public:
    using promise_type = TaskPromise<T>;  // NOLINT(readability-identifier-naming)

private:
    friend class RoutinePromise;
    friend TaskPromise<T>;
    using OwnedFrame<promise_type>::OwnedFrame;
};

// NOLINTBEGIN(readability-identifier-naming, readability-convert-member-functions-to-static): the language's names.
template <class T>
class TaskPromise : public RoutinePromise {
public:
    Task<T> get_return_object() { return Task<T>(*this); }
    void return_value(T value) { _value = std::move(value); }

private:
    friend class RoutinePromise;
    std::optional<T> _value;
};

template <class T>
auto RoutinePromise::await_transform(Task<T>&& inner) {
    struct ValueAwaiter : NestedAwaiter {
        TaskPromise<T>* result;
        T await_resume() const {
            NestedAwaiter::await_resume();
            return std::move(*result->_value);
        }
    };
    return ValueAwaiter{{{}, this, inner.frame()}, &inner.promise()};
}
// NOLINTEND(readability-identifier-naming, readability-convert-member-functions-to-static)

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
