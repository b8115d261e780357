/*
 * Keeps a world's services in a table keyed by type, sharing ownership with whoever registers or
 * fetches them. Register fills an entry, Get looks it up and casts it back, and Unregister or
 * ClearAll drops the table's share.
 */
#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <typeindex>

#include "core/Engine.h"

namespace game {

// Initialize is left to the owner of the service; the registry only needs the common base to store
// it.
class IService {
public:
    virtual ~IService() = default;
    virtual void Initialize() = 0;
};

/// A world's registry of services, each under its type. It never initialises them.
class ServiceLocator {
public:
    template <std::derived_from<IService> T>
    static void Register(std::shared_ptr<T> service) {
        // The key is the static type T: a service registered as a derived type is not found under
        // its base. A second one under the same T replaces the first, after a warning.
        if (Has<T>()) {
            Log::Warning("[ServiceLocator] Service {} đã được đăng ký. Đang ghi đè...", engine::TypeName(typeid(T)));
        }
        Services()[typeid(T)] = std::move(service);
        Log::Info("[ServiceLocator] Đã đăng ký: {}", engine::TypeName(typeid(T)));
    }

    template <std::derived_from<IService> T>
    static std::shared_ptr<T> Get() {
        // The check also matters for the table: indexing a missing key below would insert an empty
        // entry, and Has would then answer true.
        if (!Has<T>()) {
            Log::Error("[ServiceLocator] Không tìm thấy service: {}. Hãy đăng ký trước!", engine::TypeName(typeid(T)));
            return nullptr;
        }
        return std::dynamic_pointer_cast<T>(Services()[typeid(T)]);
    }

    template <std::derived_from<IService> T>
    static bool Has() {
        return Services().contains(typeid(T));
    }

    template <std::derived_from<IService> T>
    static void Unregister() {
        Services().erase(typeid(T));
    }

    static void ClearAll() { Services().clear(); }

private:
    using Table = std::map<std::type_index, std::shared_ptr<IService>>;

    static Table& Services() { return PerWorld<ServiceLocator>()._services; }

    Table _services;
};

}  // namespace game
