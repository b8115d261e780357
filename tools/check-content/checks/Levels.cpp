// What every level needs, puzzle or mini-game.
#include <algorithm>

#include "check-content/Check.h"
#include "engine/base/Text.h"

namespace check {
namespace {

using engine::Log;
using game::LevelDataSO;

// The level is const, so the added layer and whatever OnValidate changes touch only the copy.
void Validate(const LevelDataSO& level) {
    LevelDataSO copy = level;
    if (level.IsMiniGame()) {
        copy.backgroundLayers.emplace_back();  // A mini-game brings its own background.
    }
    copy.OnValidate();
}

// Searches with backtracking: each key that begins the code is taken away, and the rest is tried
// with the keys left over. For "ABC" with the keys A, AB and C, A leaves "BC", which no key
// begins; AB leaves "C", which C completes. Keys may remain unused.
bool CanBeTyped(std::string_view code, const std::vector<std::string>& keys) {
    for (auto key = keys.begin(); key != keys.end(); ++key) {
        // Equal keys leave equal remainders, so only the first of them is tried at each step;
        // otherwise repeated keys would multiply the search.
        const bool triedBefore = std::find(keys.begin(), key, *key) != key;
        if (!triedBefore && code.starts_with(*key)) {
            std::vector<std::string> unused = keys;
            // An empty key takes nothing from the code but still leaves the list, so the recursion
            // ends.
            unused.erase(unused.begin() + (key - keys.begin()));
            if (CanBeTyped(code.substr(key->size()), unused)) {
                return true;
            }
        }
    }
    return code.empty();
}

/// The characters of the code that no key carries, each once.
std::vector<std::string> Uncarried(std::string_view code, const std::vector<std::string>& keys) {
    std::vector<std::string> missing;
    for (const std::string& character : engine::text::Characters(code)) {
        // A key may carry several characters, so the character is looked for anywhere in it.
        const bool carried =
            std::ranges::any_of(keys, [&](const std::string& key) { return key.find(character) != std::string::npos; });
        if (!carried && std::ranges::find(missing, character) == missing.end()) {
            missing.push_back(character);
        }
    }
    return missing;
}

void CheckCode(const LevelDataSO& level) {
    const std::string code = level.GetStrippedCode();
    const std::vector<std::string> keys = level.GetParsedCharacters();
    if (code.empty() || keys.size() != LevelDataSO::KeyCount) {
        Log::Error("the level cannot be won without a code and nine keys");
        return;
    }
    const std::vector<std::string> missing = Uncarried(code, keys);
    for (const std::string& character : missing) {
        Log::Error(R"(correctCode: no key of codeButtonCharactersRaw carries "{}")", character);
    }
    // With a character missing, the search is bound to fail and would only repeat the findings
    // above.
    if (missing.empty() && !CanBeTyped(code, keys)) {
        Log::Error("the code {} cannot be typed with each key used once", code);
    }
}

void CheckPictures(const LevelDataSO& level) {
    // The list goes first: hintSprite matters only while hintSprites is empty. Several null
    // entries still make one finding.
    if (level.hintSprites.empty() ? !level.hintSprite : std::ranges::count(level.hintSprites, nullptr) > 0) {
        Log::Error("a hint picture is missing");
    }
    const game::AdvertyConfigData& ad = level.adverty;
    if (ad.enabled && ad.khung == game::AdvertyKhungType::Custom && !ad.customKhungSprite) {
        Log::Error("adverty: customKhungSprite is missing");
    }
}

void CheckLevel(const LevelDataSO& level) {
    Validate(level);
    CheckCode(level);
    CheckPictures(level);
}

const auto registered = ForLevels(&CheckLevel);

}  // namespace
}  // namespace check
