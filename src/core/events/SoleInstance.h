#pragma once

#include "core/Engine.h"

namespace game {

/// The place of the one `T` in a world, for a component that registers itself and is never searched for. The place
/// falls free when its holder is destroyed.
template <class T>
class SoleInstance {
public:
    static T* Get() { return PerWorld<SoleInstance>()._holder.get(); }

    /// When the place is taken, the newcomer's object is destroyed and the answer is false.
    static bool Claim(T& newcomer) {
        Ref<T>& holder = PerWorld<SoleInstance>()._holder;
        if (holder) {
            newcomer.object().Destroy();
            return false;
        }
        holder = newcomer;
        return true;
    }

private:
    Ref<T> _holder;
};

}  // namespace game
