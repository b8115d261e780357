/*
 * Finds key pictures through a map that is built from the entries on the first lookup and then
 * kept. Once it exists, a change to the entries shows only after OnValidate has dropped it.
 */
#include "core/data/CodeButtonSpriteDictionarySO.h"

#include "engine/base/Text.h"

namespace game {

void CodeButtonSpriteDictionarySO::Entry::Describe(engine::Fields& fields) {
    fields("character", character);
    fields("sprite", sprite);
}

engine::SpriteRef CodeButtonSpriteDictionarySO::GetSprite(std::string_view character) const {
    const auto found = Lookup().find(engine::text::ToUpper(character));
    return found != Lookup().end() ? found->second : nullptr;
}

// The result has one picture for each character, in the same order, with null where none is known,
// so indices still match.
std::vector<engine::SpriteRef> CodeButtonSpriteDictionarySO::BuildSpriteArray(
    const std::vector<std::string>& characters) const {
    std::vector<engine::SpriteRef> sprites;
    sprites.reserve(characters.size());
    for (const std::string& character : characters) {
        sprites.push_back(GetSprite(character));
    }
    return sprites;
}

const CodeButtonSpriteDictionarySO::Map& CodeButtonSpriteDictionarySO::Lookup() const {
    if (!_map) {
        _map.emplace();
        for (const Entry& entry : _entries) {
            if (!entry.character.empty()) {
                (*_map)[engine::text::ToUpper(entry.character)] = entry.sprite;
            }
        }
    }
    return *_map;
}

void CodeButtonSpriteDictionarySO::Describe(engine::Fields& fields) { fields("entries", _entries); }

}  // namespace game
