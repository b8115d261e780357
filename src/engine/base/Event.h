#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

using Callback = std::function<void()>;

/// Calls a callback that may be unset.
template <class... Parameters, class... Args>
void Call(const std::function<void(Parameters...)>& callback, Args&&... args) {
    if (callback) {
        callback(std::forward<Args>(args)...);
    }
}

/// Names one subscription to an event.
enum class SubscriptionId : std::size_t { None = 0 };

/// Tells its subscribers, in the order in which they subscribed. A subscription ends with its owner.
/// Subscribing and unsubscribing during a raise take effect from the next one.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    ~Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    /// Subscribes for `span`, a stretch of the owner's life.
    SubscriptionId Subscribe(const Referable& owner, Lifetime span, Handler handler) {
        if (!_list) {
            _list = std::make_shared<List>();
        }
        _list->Tidy();
        const auto id = static_cast<SubscriptionId>(++_list->lastId);
        _list->entries.push_back(std::make_unique<Entry>(Entry{id, owner.lifetime(), span, std::move(handler)}));
        return id;
    }

    SubscriptionId Subscribe(const Referable& owner, Handler handler) {
        return Subscribe(owner, owner.lifetime(), std::move(handler));
    }

    template <class Owner, class Base, class... Parameters>
    SubscriptionId Subscribe(Owner& owner, void (Base::*method)(Parameters...)) {
        return Subscribe(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    void Unsubscribe(SubscriptionId id) {
        Drop([id](const Entry& entry) { return entry.id == id; });
    }

    /// Ends all that `owner` subscribed.
    void Unsubscribe(const Referable& owner) {
        Drop([lifetime = owner.lifetime()](const Entry& entry) { return entry.owner == lifetime; });
    }

    void Clear() {
        Drop([](const Entry&) { return true; });
    }

    void Raise(Args... args) const {
        if (!_list) {
            return;
        }
        const Raising raising(_list);
        const auto& entries = raising.list->entries;
        const std::size_t raise = ++_list->lastRaise;
        for (const auto& entry : entries) {
            entry->lastRaise = entry->span ? raise : entry->lastRaise;
        }
        for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
            if (entries[i]->lastRaise >= raise && entries[i]->owner) {
                entries[i]->handler(args...);
            }
        }
    }

private:
    struct Entry {
        SubscriptionId id;
        Lifetime owner;
        Lifetime span;
        Handler handler;
        std::size_t lastRaise = 0;  ///< The last that began while it was subscribed.
    };

    struct List {
        std::vector<std::unique_ptr<Entry>> entries;
        std::size_t lastId = 0;
        std::size_t lastRaise = 0;
        int raises = 0;  ///< Those under way.

        void Tidy() {
            if (raises == 0) {
                std::erase_if(entries, [](const auto& entry) { return !entry->span; });
            }
        }
    };

    /// Keeps the list alive and in place, whatever the handlers do to the event.
    struct Raising {
        std::shared_ptr<List> list;

        explicit Raising(std::shared_ptr<List> raised) : list(std::move(raised)) { ++list->raises; }
        ~Raising() { --list->raises; }
        Raising(const Raising&) = delete;
        Raising& operator=(const Raising&) = delete;
    };

    template <class Predicate>
    void Drop(Predicate matches) {
        if (!_list) {
            return;
        }
        for (const auto& entry : _list->entries) {
            if (matches(*entry)) {
                entry->span = {};
            }
        }
        _list->Tidy();
    }

    std::shared_ptr<List> _list;
};

}  // namespace engine
