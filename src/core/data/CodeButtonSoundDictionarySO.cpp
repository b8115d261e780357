/*
 * Finds the key sound of a character by walking the entries in order, and checks those entries
 * while authoring.
 */
#include "core/data/CodeButtonSoundDictionarySO.h"

#include <set>

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace game {

void CharSoundEntry::Describe(engine::Fields& fields) {
    fields("character", character);
    fields("clip", clip);
}

// Gives null when no entry matches. Entries without a character are passed over, so an empty
// request finds nothing.
engine::AudioClipRef CodeButtonSoundDictionarySO::GetClip(std::string_view character) const {
    for (const CharSoundEntry& entry : entries) {
        if (!entry.character.empty() && engine::text::EqualsIgnoreCase(entry.character, character)) {
            return entry.clip;
        }
    }
    return nullptr;
}

void CodeButtonSoundDictionarySO::OnValidate() {
    std::set<std::string> seen;
    for (CharSoundEntry& entry : entries) {
        entry.character = engine::text::ToUpper(entry.character);
        // A repeat is reported but stays in the list, where GetClip never reaches it: "a" and "A"
        // both become "A", and the second one draws the warning.
        if (!entry.character.empty() && !seen.insert(entry.character).second) {
            engine::Log::Warning("[CodeButtonSoundDictionarySO] Ký tự '{}' bị trùng trong dictionary!",
                                 entry.character);
        }
    }
}

void CodeButtonSoundDictionarySO::Describe(engine::Fields& fields) { fields("entries", entries); }

}  // namespace game
