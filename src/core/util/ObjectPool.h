#pragma once

#include <algorithm>
#include <concepts>
#include <vector>

#include "core/Engine.h"
#include "core/util/IPoolable.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Template.h"

namespace game {

/// Copies of one template that are handed out and taken back instead of being made and destroyed. The last one returned
/// goes out first. A copy that is destroyed from outside leaves the pool.
template <std::derived_from<IPoolable> T>
class ObjectPool {
public:
    /// `prefab` has a `T` on its root. `maxSize` bounds only what `Get` makes; 0 or less is no bound.
    ObjectPool(engine::TemplateRef prefab, Ref<engine::Object> poolParent, int initialSize, int maxSize)
        : _prefab(std::move(prefab)), _poolParent(poolParent), _maxSize(maxSize) {
        if (!_prefab || _prefab->root().GetComponent<T>() == nullptr) {
            throw engine::ContentError(fmt::format("a pool of {} needs a template that has one", TypeName()));
        }
        for (int i = 0; i < initialSize; ++i) {
            CreateAndReturn();
        }
    }

    [[nodiscard]] int AvailableCount() const { return CountAlive(_available); }
    [[nodiscard]] int InUseCount() const { return CountAlive(_inUse); }
    [[nodiscard]] int TotalCount() const { return AvailableCount() + InUseCount(); }

    /// An active copy; null when the bound is reached.
    T* Get() {
        std::erase(_available, nullptr);
        std::erase(_inUse, nullptr);
        if (_available.empty() && _maxSize > 0 && TotalCount() >= _maxSize) {
            Log::Warning("[ObjectPool<{}>] Đã đạt maxSize={}. Không thể tạo thêm object.", TypeName(), _maxSize);
            return nullptr;
        }
        T& instance = _available.empty() ? CreateNew() : TakeAvailable();
        instance.object().SetActive(true);
        instance.OnSpawnFromPool();
        _inUse.push_back(instance);
        return &instance;
    }

    void Return(Ref<T> obj) {
        if (!obj) {
            return;
        }
        if (std::erase(_inUse, obj) == 0) {
            Log::Warning("[ObjectPool] Cố gắng trả object không thuộc pool: {}", obj->object().name);
            return;
        }
        obj->OnReturnToPool();
        obj->object().SetActive(false);
        obj->object().SetParent(_poolParent.get(), engine::Keep::World);
        _available.push_back(obj);
    }

    void ReturnAll() {
        for (const Ref<T>& instance : std::vector(_inUse)) {
            Return(instance);
        }
    }

private:
    static std::string TypeName() { return engine::TypeName(typeid(T)); }

    static int CountAlive(const std::vector<Ref<T>>& instances) {
        return static_cast<int>(std::ssize(instances) - std::count(instances.begin(), instances.end(), nullptr));
    }

    T& CreateNew() {
        engine::Object& copy = engine::Instantiate(*_prefab, _poolParent.get());
        copy.name = fmt::format("{}_Pool_{}", _prefab->name(), TotalCount());
        return *copy.GetComponent<T>();
    }

    void CreateAndReturn() {
        T& instance = CreateNew();
        instance.object().SetActive(false);
        _available.push_back(instance);
    }

    T& TakeAvailable() {
        T& instance = *_available.back();
        _available.pop_back();
        return instance;
    }

    engine::TemplateRef _prefab;
    Ref<engine::Object> _poolParent;
    std::vector<Ref<T>> _available;
    std::vector<Ref<T>> _inUse;
    int _maxSize;
};

}  // namespace game
