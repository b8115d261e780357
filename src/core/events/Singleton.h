#pragma once

#include <mutex>

#include "core/Engine.h"
#include "engine/scene/Hierarchy.h"

namespace game {

/// Base of the managers that are placed in a scene and exist once. The first one stays, across scene loads too; a later
/// one destroys itself. `T` names itself for the log in `static constexpr std::string_view FullName`.
template <class T>
class Singleton : public engine::Component {
public:
    /// Null, with a warning, while no scene holds one; null once the app is quitting.
    static T* Instance() {
        auto& shared = PerWorld<Shared>();
        if (shared.applicationIsQuitting) {
            return nullptr;
        }
        const std::scoped_lock lock(shared.lock);
        if (!shared.instance) {
            shared.instance = engine::FindComponent<T>();
        }
        if (!shared.instance) {
            Log::Warning("[Singleton] {} không tìm thấy trong scene! Hãy đảm bảo object tồn tại trong scene hiện tại.",
                         T::FullName);
        }
        return shared.instance.get();
    }

    /// The one that has registered, without a search or a warning: for callers to whom its absence is no news.
    static T* Registered() { return PerWorld<Shared>().instance.get(); }

protected:
    /// An override calls this first, and runs to its end also in a duplicate.
    void OnCreated() override {
        Ref<T>& instance = PerWorld<Shared>().instance;
        if (!instance) {
            instance = static_cast<T*>(this);
            object().KeepAcrossScenes();
        } else if (instance.get() != this) {
            Log::Warning("[Singleton] Duplicate {} bị destroy.", T::FullName);
            object().Destroy();
        }
    }

    void OnAppQuit() override { PerWorld<Shared>().applicationIsQuitting = true; }

private:
    struct Shared {
        Ref<T> instance;
        std::recursive_mutex lock;
        bool applicationIsQuitting = false;
    };
};

}  // namespace game
