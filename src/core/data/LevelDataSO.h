#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/AdvertyConfigData.h"
#include "core/data/MovableObjectData.h"
#include "core/data/SceneryData.h"

namespace game {

struct MiniGameData;

/// One level, as its level.json describes it: the scene, the keys, the code and the hints. Play only reads it.
struct LevelDataSO {
    static constexpr int KeyCount = 9;

    int levelID = 0;         ///< On a swapped or looped copy, the number of the position that it fills.
    int levelDisplayID = 0;  ///< On such a copy, the number that the player sees.

    std::vector<BackgroundLayerData> backgroundLayers;
    std::vector<FixedObjectData> fixedObjects;
    std::vector<MovableObjectData> movableObjects;
    std::vector<DecorSpriteData> decorSprites;
    Vec2 iPadGlobalOffset{0};      ///< Added to every position on a large screen.
    float largeScreenOffsetY = 0;  ///< Added there to those that have no override.

    std::vector<RevealSpriteEntry> revealSprites;
    bool allDisappearedEnabled = false;
    engine::SpriteRef allDisappearedSprite;
    Vec2 allDisappearedPosition{0};
    float allDisappearedPositionZ = 0;
    Vec2 allDisappearedSize{0};
    int allDisappearedSortOrder = 10;
    float allDisappearedFadeDuration = 0.5F;
    bool disableOthersWhenFinalAppears = false;  ///< Play does not read it: they always are.

    std::string correctCode;
    mutable float timeLimit = 60;  ///< Seconds, which the remote configuration may replace. Nothing counts it down.
    std::string codeButtonCharactersRaw;
    std::vector<engine::SpriteRef> codeButtonSprites;  ///< By key; an empty entry leaves the key its usual one.
    std::vector<engine::AudioClipRef> audioClipOverrides;

    engine::SpriteRef hintSprite;                ///< Used when there are no `hintSprites`.
    std::vector<engine::SpriteRef> hintSprites;  ///< One for each step of a mini-game.

    std::shared_ptr<const MiniGameData> miniGame;  ///< Never null.
    AdvertyConfigData adverty;

    LevelDataSO();

    /// Whether the level is a mini-game, which replaces the scene above.
    [[nodiscard]] bool IsMiniGame() const;

    /// The keys' characters in upper case, from "ABC", "A B C" or "A,B,C".
    [[nodiscard]] std::vector<std::string> GetParsedCharacters() const;

    /// The code in upper case and without white space.
    [[nodiscard]] std::string GetStrippedCode() const;

    [[nodiscard]] engine::SpriteRef GetSpriteAtIndex(int index) const;
    [[nodiscard]] engine::AudioClipRef GetAudioClipOverrideAtIndex(int index) const;
    [[nodiscard]] std::vector<BackgroundLayerData> GetSortedBackgrounds() const;
    [[nodiscard]] const DecorSpriteData* GetDecorSprite(std::string_view id) const;
    [[nodiscard]] int CountDisappearingPieces() const;

    /// For authoring: logs what is wrong with the level, and brings the two lists of key overrides to their length.
    void OnValidate();

    void Describe(engine::Fields& fields);
};

using LevelRef = std::shared_ptr<const LevelDataSO>;

}  // namespace game
