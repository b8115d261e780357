/*
 * Keeps the hint and search counts in the preferences and tells listeners about each write. Every
 * change, whether set, added or used, goes through `Store`, which limits, saves and then announces
 * the count. Reading gives the default count until a first value has been stored.
 */
#include "shell/hud/ItemInventoryManager.h"

#include "core/events/SoleInstance.h"
#include "engine/assets/Preferences.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<ItemInventoryManager>("ItemInventoryManager");

void Store(std::string_view key, int value, const Event<int>& changed) {
    // Adding a negative amount can't go below zero: 2 items and -5 store 0, and listeners hear 0,
    // not -3.
    const int count = std::max(value, 0);
    engine::Prefs().SetInt(key, count);
    engine::Prefs().Save();
    changed.Raise(count);
}

// `count` is the number before use, so the last item, at 1, still succeeds and leaves 0.
bool TryUse(std::string_view key, int count, const Event<int>& changed) {
    if (count > 0) {
        Store(key, count - 1, changed);
    }
    return count > 0;
}

}  // namespace

ItemInventoryManager* ItemInventoryManager::Instance() { return SoleInstance<ItemInventoryManager>::Get(); }

void ItemInventoryManager::Describe(engine::Fields& fields) {
    fields("defaultHintCount", _defaultHintCount);
    fields("defaultSearchCount", _defaultSearchCount);
}

int ItemInventoryManager::HintCount() const { return engine::Prefs().GetInt(KEY_HINT, _defaultHintCount); }

int ItemInventoryManager::SearchCount() const { return engine::Prefs().GetInt(KEY_SEARCH, _defaultSearchCount); }

void ItemInventoryManager::SetHint(int value) { Store(KEY_HINT, value, OnHintCountChanged); }

void ItemInventoryManager::SetSearch(int value) { Store(KEY_SEARCH, value, OnSearchCountChanged); }

bool ItemInventoryManager::TryUseHint() { return TryUse(KEY_HINT, HintCount(), OnHintCountChanged); }

bool ItemInventoryManager::TryUseSearch() { return TryUse(KEY_SEARCH, SearchCount(), OnSearchCountChanged); }

void ItemInventoryManager::OnCreated() { SoleInstance<ItemInventoryManager>::Claim(*this); }

}  // namespace game
