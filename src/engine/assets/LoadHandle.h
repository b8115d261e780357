#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace engine {

/// One load in the background, as the main thread sees it.
struct LoadState {
    bool done = false;
    std::shared_ptr<const void> result;
    std::string error;
};

/// A counted handle on a background load: the asset stays in memory until every handle has been released and nothing
/// else uses it. A routine can await it.
template <class T>
class LoadHandle {
public:
    LoadHandle() = default;
    explicit LoadHandle(std::shared_ptr<LoadState> state) : _state(std::move(state)) {}

    /// True from the start of the load until `Release`.
    [[nodiscard]] bool IsValid() const { return _state != nullptr; }
    [[nodiscard]] bool IsDone() const { return !_state || _state->done; }
    [[nodiscard]] bool Succeeded() const { return _state && _state->result; }

    /// None until the load has succeeded.
    [[nodiscard]] std::shared_ptr<const T> result() const {
        return _state ? std::static_pointer_cast<const T>(_state->result) : nullptr;
    }

    /// Why it failed, naming the file.
    [[nodiscard]] std::string error() const { return _state ? _state->error : std::string(); }

    void Release() { _state.reset(); }

private:
    std::shared_ptr<LoadState> _state;
};

}  // namespace engine
