#pragma once

#include <memory>

namespace engine {

template <auto Free>
struct FreeWith {
    template <class T>
    void operator()(T* object) const {
        Free(object);
    }
};

/// Owns an object of SDL's, which the function `Free` ends.
template <class T, auto Free>
using SdlPointer = std::unique_ptr<T, FreeWith<Free>>;

}  // namespace engine
