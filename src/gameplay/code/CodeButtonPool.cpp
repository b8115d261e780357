/*
 * Fills a fixed set of key objects that are instantiated once and then reused. The SpawnButtons
 * forms differ in the pictures and clips they pass on; SetUpSlots then hides the slots, gives each
 * one its character, picture, clip and callback, switches it on and lists it. The slot list lasts
 * as long as the component, while the active list follows the current level and is what the
 * lookups search. HideAllSlots leaves the active list alone, and ReturnAll empties it too.
 */
#include "gameplay/code/CodeButtonPool.h"

#include <algorithm>

#include "services/project/KeepObject.h"
#include "shell/hud/UIManager.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<CodeButtonPool>("CodeButtonPool");

// Lets a list be shorter than the row of keys: with two sprites, index 1 gives the second one and
// index 2 gives null instead of reading past the end.
template <class Asset>
Asset EntryOrNone(const std::vector<Asset>& assets, std::size_t index) {
    return index < assets.size() ? assets[index] : nullptr;
}

// Works on its own copy, so the caller's list keeps its sprites. Empty entries stay empty, and
// without a registered HUD the list comes back unchanged.
CodeButtonPool::Sprites MarketingCounterparts(CodeButtonPool::Sprites sprites) {
    const UIManager* hud = UIManager::Registered();
    for (engine::SpriteRef& sprite : sprites) {
        if (sprite && hud != nullptr) {
            sprite = hud->GetZvCharacterSprite(sprite->name());
        }
    }
    return sprites;
}

// Empty references are skipped before the predicate runs, so a predicate can rely on a real key.
template <class Predicate>
CodeButton* FirstOf(const CodeButtonPool::Buttons& buttons, Predicate matches) {
    const auto found = std::ranges::find_if(buttons, [&](const Ref<CodeButton>& key) { return key && matches(*key); });
    return found != buttons.end() ? found->get() : nullptr;
}

}  // namespace

CodeButtonPool* CodeButtonPool::Live() {
    const BottomInGameLayout* bar = UIManager::LiveBar();
    return bar != nullptr ? bar->codeButtonPool.get() : nullptr;
}

const CodeButtonPool::Buttons& CodeButtonPool::LiveButtons() {
    // Gives callers a reference that stays valid even when there is no pool to borrow a list from.
    static const Buttons none;
    const CodeButtonPool* pool = Live();
    return pool != nullptr ? pool->GetActiveButtons() : none;
}

void CodeButtonPool::Describe(engine::Fields& fields) {
    fields("prefab", _prefab);
    fields("gridContainer", _gridContainer);
    fields("poolSize", _poolSize);
    fields.Check(!_prefab || _prefab->root().GetComponent<CodeButton>() != nullptr, "the prefab has no CodeButton");
}

void CodeButtonPool::OnCreated() {
    if (!_prefab || !_gridContainer) {
        Log::Error("[CodeButtonPool] Thiếu Prefab hoặc GridContainer!");
        // Leaves the slot list empty, so a later spawn has nothing to set up.
        return;
    }
    for (int i = 0; i < _poolSize; ++i) {
        engine::Object& slot = engine::Instantiate(*_prefab, _gridContainer.get());
        slot.name = fmt::format("CodeButton_Slot_{}", i);
        // Keeps the order under the container equal to the slot order, so character i appears at
        // place i.
        slot.SetSiblingIndex(i);
        slot.SetActive(false);
        _slots.emplace_back(slot.GetComponent<CodeButton>());
    }
}

const CodeButtonPool::Buttons& CodeButtonPool::SpawnButtons(const std::vector<std::string>& characters,
                                                            const Sprites& sprites, const Clips& clips,
                                                            const CodeButton::ClickCallback& clickCallback) {
    const bool isMarketing = KeepObject::Project().setDataMKT;
    return SetUpSlots(characters, isMarketing ? MarketingCounterparts(sprites) : sprites, clips, clickCallback);
}

const CodeButtonPool::Buttons& CodeButtonPool::SpawnButtons(const std::vector<std::string>& characters,
                                                            const Sprites& sprites,
                                                            const CodeButton::ClickCallback& clickCallback) {
    return SetUpSlots(characters, sprites, {}, clickCallback);
}

const CodeButtonPool::Buttons& CodeButtonPool::SpawnButtons(const std::vector<std::string>& characters,
                                                            const CodeButton::ClickCallback& clickCallback) {
    return SetUpSlots(characters, {}, {}, clickCallback);
}

const CodeButtonPool::Buttons& CodeButtonPool::SetUpSlots(const std::vector<std::string>& characters,
                                                          const Sprites& sprites, const Clips& clips,
                                                          const CodeButton::ClickCallback& clickCallback) {
    // Comes before the count check, so a call with the wrong number of characters still takes the
    // old keys off the screen.
    HideAllSlots();
    if (std::ssize(characters) != _poolSize) {
        Log::Error("[CodeButtonPool] Cần đúng {} ký tự, nhận được {}.", _poolSize, characters.size());
        return _activeButtons;
    }
    _activeButtons.clear();
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        CodeButton& slot = *_slots[i];
        // The key gets its data before it is switched on, and the spawn hook runs last, on an
        // active key.
        slot.Setup(characters[i], EntryOrNone(sprites, i), EntryOrNone(clips, i), clickCallback);
        slot.object().SetActive(true);
        slot.OnSpawnFromPool();
        _activeButtons.emplace_back(slot);
    }
    return _activeButtons;
}

void CodeButtonPool::ReturnAll() {
    HideAllSlots();
    _activeButtons.clear();
}

// Runs over every slot, including those already hidden, and SetUpSlots calls it even before the
// first level. OnReturnToPool must therefore bear repeated calls and calls without a spawn before
// them.
void CodeButtonPool::HideAllSlots() {
    for (const Ref<CodeButton>& slot : _slots) {
        if (slot) {
            slot->OnReturnToPool();
            slot->object().SetActive(false);
        }
    }
}

void CodeButtonPool::RestoreAll() {
    for (const Ref<CodeButton>& slot : _slots) {
        if (slot && slot->object().activeSelf()) {
            slot->FadeIn();
        }
    }
}

CodeButton* CodeButtonPool::FindButton(std::string_view character) const {
    return FirstOf(_activeButtons, [character](const CodeButton& key) { return key.Carries(character); });
}

// Matters when a character sits on two keys: once the first has faded out, this returns the
// second, while FindButton still returns the first.
CodeButton* CodeButtonPool::FindUnusedButton(std::string_view character) const {
    return FirstOf(_activeButtons,
                   [character](const CodeButton& key) { return key.Carries(character) && !key.IsFadedOut(); });
}

}  // namespace game
