#pragma once

namespace game {

/// A component that a pool hands out and takes back. Its object is active during both calls.
class IPoolable {
public:
    virtual ~IPoolable() = default;

    virtual void OnSpawnFromPool() = 0;
    virtual void OnReturnToPool() = 0;
};

}  // namespace game
