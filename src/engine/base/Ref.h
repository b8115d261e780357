// Handles that know when the thing they point to is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

/// A stretch of time, such as an object's life, that can be asked whether it still lasts. It stays safe to ask for
/// ever, also after the world it came from has ended.
class Lifetime {
public:
    Lifetime() = default;

    explicit operator bool() const { return _counter != nullptr && *_counter == _generation; }
    friend bool operator==(const Lifetime&, const Lifetime&) = default;

private:
    friend class LifetimeSource;
    explicit Lifetime(const std::uint64_t* counter) : _counter(counter), _generation(*counter) {}

    const std::uint64_t* _counter = nullptr;
    std::uint64_t _generation = 0;
};

/// Hands out lifetimes, which last until `End` or its own destruction.
class LifetimeSource {
public:
    LifetimeSource();
    ~LifetimeSource();
    LifetimeSource(const LifetimeSource&) = delete;
    LifetimeSource& operator=(const LifetimeSource&) = delete;

    [[nodiscard]] Lifetime current() const { return Lifetime(_counter); }

    /// Ends those handed out so far; later ones start afresh.
    void End() { ++*_counter; }

private:
    std::uint64_t* _counter;
};

/// Base of whatever a `Ref` can point to and of whatever owns subscriptions and tweens.
class Referable {
public:
    [[nodiscard]] Lifetime lifetime() const { return _life.current(); }

protected:
    Referable() = default;
    ~Referable() = default;

    /// Makes every handle test false ahead of the destructor.
    void EndLife() { _life.End(); }

private:
    LifetimeSource _life;
};

[[noreturn]] void ThrowMissingReference(const std::type_info& pointerType);

/// A generation-checked pointer. It tests false once its target is gone, and following it then throws instead of
/// touching freed memory.
template <class T>
class Ref {
public:
    // NOLINTBEGIN(google-explicit-constructor): a Ref stands wherever a pointer would.
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _lifetime(target != nullptr ? target->lifetime() : Lifetime{}) {}
    Ref(T& target) : Ref(&target) {}

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.get()) {}
    // NOLINTEND(google-explicit-constructor)

    [[nodiscard]] T* get() const { return _lifetime ? _target : nullptr; }
    explicit operator bool() const { return static_cast<bool>(_lifetime); }

    T& operator*() const {
        if (!_lifetime) {
            ThrowMissingReference(typeid(T*));
        }
        return *_target;
    }
    T* operator->() const { return &**this; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* _target = nullptr;
    Lifetime _lifetime;
};

}  // namespace engine
