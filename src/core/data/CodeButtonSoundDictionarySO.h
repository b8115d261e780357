#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"

namespace game {

struct CharSoundEntry {
    std::string character;
    engine::AudioClipRef clip;

    void Describe(engine::Fields& fields);
};

/// The usual key sound of each character. Case does not matter, and of two entries the first one wins.
struct CodeButtonSoundDictionarySO {
    std::vector<CharSoundEntry> entries;

    [[nodiscard]] engine::AudioClipRef GetClip(std::string_view character) const;

    /// For authoring: puts the characters into upper case and warns of each repeat.
    void OnValidate();

    void Describe(engine::Fields& fields);
};

}  // namespace game
