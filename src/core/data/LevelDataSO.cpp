/*
 * Turns the authored texts and lists of a level into what play asks for: keys, code, layers,
 * decorations and overrides. The getters work afresh from the fields and store nothing, so they
 * follow a change at once. Describe fills the fields, and OnValidate then checks them through the
 * same getters that play uses. The mini-game settings sit behind a shared pointer that is replaced
 * as a whole.
 */
#include "core/data/LevelDataSO.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "minigames/MiniGameData.h"

namespace game {
namespace text = engine::text;
namespace {

template <class Asset>
Asset EntryAt(const std::vector<Asset>& entries, int index) {
    // A bad index gives null, as an empty entry does: with nine entries, 9 and -1 both do. The
    // signed std::ssize keeps the comparison right for negative numbers.
    return index >= 0 && index < std::ssize(entries) ? entries[index] : nullptr;
}

void ValidateKeys(const LevelDataSO& level) {
    const std::vector<std::string> keys = level.GetParsedCharacters();
    if (keys.size() != LevelDataSO::KeyCount) {
        Log::Warning("[LevelDataSO] Level {}: codeButtonCharactersRaw parse ra {} ký tự, cần đúng 9!", level.levelID,
                     keys.size());
        // With a wrong number of keys the code is not compared with them, which would only add
        // follow-on errors.
        return;
    }
    for (const std::string& character : text::Characters(level.GetStrippedCode())) {
        if (std::ranges::find(keys, character) == keys.end()) {
            Log::Error("[LevelDataSO] Level {}: Ký tự '{}' trong correctCode không có trong grid!", level.levelID,
                       character);
        }
    }
}

}  // namespace

// Both override lists start with nine null entries, and a default mini-game lets IsMiniGame read
// it without a null check.
LevelDataSO::LevelDataSO()
    : codeButtonSprites(KeyCount), audioClipOverrides(KeyCount), miniGame(std::make_shared<MiniGameData>()) {}

bool LevelDataSO::IsMiniGame() const { return miniGame->enabled; }

std::vector<std::string> LevelDataSO::GetParsedCharacters() const {
    if (text::IsBlank(codeButtonCharactersRaw)) {
        return {};
    }
    std::vector<std::string> pieces =
        text::Split(text::ReplaceAll(text::ToUpper(codeButtonCharactersRaw), ",", " "), ' ');
    std::erase(pieces, "");
    // Several pieces are taken as they are, so "AB C" gives the two keys "AB" and "C", while a
    // lone "ABC" is split into three. The empty pieces must be gone before this count: "A, B"
    // leaves one between comma and space.
    return pieces.size() == 1 ? text::Characters(pieces.front()) : pieces;
}

std::string LevelDataSO::GetStrippedCode() const { return text::RemoveWhiteSpace(text::ToUpper(correctCode)); }

engine::SpriteRef LevelDataSO::GetSpriteAtIndex(int index) const { return EntryAt(codeButtonSprites, index); }

engine::AudioClipRef LevelDataSO::GetAudioClipOverrideAtIndex(int index) const {
    return EntryAt(audioClipOverrides, index);
}

std::vector<BackgroundLayerData> LevelDataSO::GetSortedBackgrounds() const {
    std::vector<BackgroundLayerData> sorted = backgroundLayers;
    // The sort is stable, so layers with the same sortOrder keep their authored order.
    std::ranges::stable_sort(sorted, {}, &BackgroundLayerData::sortOrder);
    return sorted;
}

const DecorSpriteData* LevelDataSO::GetDecorSprite(std::string_view id) const {
    const auto found = std::ranges::find(decorSprites, id, &DecorSpriteData::decorID);
    // The pointer leads into decorSprites and lasts only until that list changes. An empty id
    // gives null even if some decoration has an empty decorID.
    return id.empty() || found == decorSprites.end() ? nullptr : &*found;
}

int LevelDataSO::CountDisappearingPieces() const {
    const auto disappears = [](const MovableObjectData& piece) { return piece.disappearReveal.enabled; };
    return static_cast<int>(std::ranges::count_if(movableObjects, disappears));
}

void LevelDataSO::OnValidate() {
    if (GetStrippedCode().empty()) {
        Log::Warning("[LevelDataSO] Level {}: correctCode trống!", levelID);
    }
    if (backgroundLayers.empty()) {
        Log::Warning("[LevelDataSO] Level {}: không có background layer!", levelID);
    }
    ValidateKeys(*this);
    // Describe may have read lists of another length; short ones are filled up with null and long
    // ones are cut.
    codeButtonSprites.resize(KeyCount);
    audioClipOverrides.resize(KeyCount);
    if (const int disappearing = CountDisappearingPieces();
        0 < disappearing && disappearing < std::ssize(revealSprites)) {
        Log::Warning(
            "[LevelDataSO] Level {0}: revealSprites có {1} entry nhưng chỉ có {2} object bật disappear. "
            "Sprite từ index {2} trở đi sẽ không bao giờ hiện.",
            levelID, revealSprites.size(), disappearing);
    }
}

void LevelDataSO::Describe(engine::Fields& fields) {
    fields("levelID", levelID);
    fields("levelDisplayID", levelDisplayID);
    fields("backgroundLayers", backgroundLayers);
    fields("fixedObjects", fixedObjects);
    fields("movableObjects", movableObjects);
    fields("decorSprites", decorSprites);
    fields("iPadGlobalOffset", iPadGlobalOffset);
    fields("largeScreenOffsetY", largeScreenOffsetY);
    fields("revealSprites", revealSprites);
    fields("allDisappearedEnabled", allDisappearedEnabled);
    fields("allDisappearedSprite", allDisappearedSprite);
    fields("allDisappearedPosition", allDisappearedPosition);
    fields("allDisappearedPositionZ", allDisappearedPositionZ);
    fields("allDisappearedSize", allDisappearedSize);
    fields("allDisappearedSortOrder", allDisappearedSortOrder);
    fields("allDisappearedFadeDuration", allDisappearedFadeDuration);
    fields("disableOthersWhenFinalAppears", disableOthersWhenFinalAppears);
    fields("correctCode", correctCode);
    fields("timeLimit", timeLimit);
    fields("codeButtonCharactersRaw", codeButtonCharactersRaw);
    fields("codeButtonSprites", codeButtonSprites);
    fields("audioClipOverrides", audioClipOverrides);
    fields("hintSprite", hintSprite);
    fields("hintSprites", hintSprites);
    fields("adverty", adverty);
    // The settings are const through the pointer, so a new object is filled and swapped in, and
    // copies of the level that share the old one are unaffected. Without the key the current
    // object stays, which keeps the pointer from being null.
    if (const std::optional<engine::JsonNode> node = fields.Take("miniGame")) {
        auto written = std::make_shared<MiniGameData>();
        engine::Read(*node, *written);
        miniGame = std::move(written);
    }
}

}  // namespace game
