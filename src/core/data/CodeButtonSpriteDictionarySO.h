#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace game {

/// The usual key picture of each character. Case does not matter, and of two entries the later one wins.
class CodeButtonSpriteDictionarySO {
public:
    struct Entry {
        std::string character;
        engine::SpriteRef sprite;

        void Describe(engine::Fields& fields);
    };

    [[nodiscard]] engine::SpriteRef GetSprite(std::string_view character) const;
    [[nodiscard]] std::vector<engine::SpriteRef> BuildSpriteArray(const std::vector<std::string>& characters) const;
    [[nodiscard]] const std::vector<Entry>& Entries() const { return _entries; }

    /// For authoring: lets the lookup follow an edit of the entries.
    void OnValidate() { _map.reset(); }

    void Describe(engine::Fields& fields);

private:
    using Map = std::map<std::string, engine::SpriteRef>;

    const Map& Lookup() const;

    std::vector<Entry> _entries;
    mutable std::optional<Map> _map;
};

}  // namespace game
