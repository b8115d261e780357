#pragma once

#include "core/Engine.h"

namespace game {

/// A host on which code that is not a scene object runs its routines. It is made on first use and belongs to the
/// scene of that moment: it goes with that scene, and so do the routines on it.
class CoroutineEverywhere : public engine::Component {
public:
    /// The live host; a new one when there is none.
    static CoroutineEverywhere& Instance();

protected:
    void OnCreated() override;

private:
    struct Hosts {
        Ref<CoroutineEverywhere> instance;
        int existingInstances = 0;  ///< Made so far, less the copies that went at once. One that left with its scene
                                    ///< still counts.
    };
};

}  // namespace game
