#pragma once

#include <string_view>

#include "core/Engine.h"

namespace game {

/// The player's hint and search items. The counts live in the preferences alone, and every change is saved at once.
class ItemInventoryManager : public engine::Component {
public:
    static constexpr std::string_view KEY_HINT = "item_hint_count";
    static constexpr std::string_view KEY_SEARCH = "item_search_count";

    /// Null while no scene holds one.
    static ItemInventoryManager* Instance();

    // With the stored count, also when that is the same as before.
    Event<int> OnHintCountChanged;
    Event<int> OnSearchCountChanged;

    void Describe(engine::Fields& fields) override;

    [[nodiscard]] int HintCount() const;
    [[nodiscard]] int SearchCount() const;

    // A count never falls below 0.
    void SetHint(int value);
    void SetSearch(int value);
    void AddHint(int amount) { SetHint(HintCount() + amount); }
    void AddSearch(int amount) { SetSearch(SearchCount() + amount); }
    void RewardHintFromAd(int reward) { AddHint(reward); }
    void RewardSearchFromAd(int reward) { AddSearch(reward); }

    // False, and no change, when there is none left.
    bool TryUseHint();
    bool TryUseSearch();

protected:
    void OnCreated() override;

private:
    int _defaultHintCount = 3;
    int _defaultSearchCount = 3;
};

}  // namespace game
