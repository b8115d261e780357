/*
 * Reads level records and the two key dictionaries from JSON text and checks their lookups. Parse
 * turns a text into a record; the tests then ask it for keys, sprites, placements and sounds,
 * including ones that are absent or listed twice. Letter case does not matter for keys: they come
 * out in capitals, and "a" and "A" are the same entry.
 */
#include "core/data/CodeButtonSoundDictionarySO.h"
#include "core/data/CodeButtonSpriteDictionarySO.h"
#include "core/data/LevelDataSO.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using testing::ElementsAre;

class LevelDataTest : public test::WorldTest {
protected:
    template <class Record>
    Record Parse(std::string_view json) {
        // The world's assets go along so that names such as "red.svg" in the text can be resolved.
        return engine::Read<Record>(engine::JsonNode::Parse(json, "record.json", &world->assets()));
    }
};

TEST_F(LevelDataTest, ReadsKeysAndCodeHoweverTheyAreWritten) {
    // Several parts stay whole, as "AB" and "CD" do, while a single part is split into letters.
    // The comma after "đê" leaves just one part, hence two keys. Both letters take two bytes in
    // UTF-8, so a split by bytes would break them.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"abc", {"A", "B", "C"}},
        {"a, b ,c", {"A", "B", "C"}},
        {"AB CD", {"AB", "CD"}},
        {"đê,", {"Đ", "Ê"}},
        {"x", {"X"}},
        {" \t ", {}},
    };
    LevelDataSO level;
    for (const auto& [raw, keys] : cases) {
        level.codeButtonCharactersRaw = raw;
        EXPECT_EQ(level.GetParsedCharacters(), keys) << raw;
    }
    level.correctCode = " ab \tc ";
    EXPECT_EQ(level.GetStrippedCode(), "ABC");
}

TEST_F(LevelDataTest, LookupsAnswerNoneOutsideTheData) {
    auto level = Parse<LevelDataSO>(R"({"codeButtonSprites": [null, "red.svg"],
                                        "decorSprites": [{}, {"decorID": "a"}, {"decorID": "a"}],
                                        "backgroundLayers": [{"sortOrder": 2}, {"sortOrder": 1}]})");
    EXPECT_TRUE(level.GetSpriteAtIndex(1));
    EXPECT_FALSE(level.GetSpriteAtIndex(-1) || level.GetSpriteAtIndex(2) || level.GetAudioClipOverrideAtIndex(9));
    // Two entries share the ID "a" and the first answers. The entry without an ID is not found by
    // an empty one.
    EXPECT_EQ(level.GetDecorSprite("a"), &level.decorSprites[1]);
    EXPECT_EQ(level.GetDecorSprite(""), nullptr);
    EXPECT_EQ(level.GetSortedBackgrounds().front().sortOrder, 1);

    level.OnValidate();
    // Validation fills the list up to nine places and must keep the sprites already in it, such as
    // the one at index 1.
    EXPECT_EQ(level.codeButtonSprites.size(), 9);
    EXPECT_TRUE(level.GetSpriteAtIndex(1));
}

TEST_F(LevelDataTest, AnOverrideReplacesThePlacementAsAWhole) {
    auto fixed = Parse<FixedObjectData>(R"({"position": [1, 1], "size": [2, 2], "sortOrder": 7,
                                            "iPad": {"enabled": true, "position": [3, 4]}})");
    EXPECT_EQ(fixed.GetPosition(false), Vec2(1, 1));
    EXPECT_EQ(fixed.GetPosition(true), Vec2(3, 4));
    // The enabled block gives no size, and the result is zero rather than the base's (2, 2). Sort
    // order is the exception: left out, it falls back to the base's 7.
    EXPECT_EQ(fixed.GetSize(true), Vec2(0));
    EXPECT_EQ(fixed.GetSortOrder(true), 7);
    fixed.iPad.enabled = false;
    EXPECT_EQ(fixed.GetPosition(true), Vec2(1, 1));

    const auto piece = Parse<MovableObjectData>(R"({"targetSnapPos": [1, 1],
                                                    "iPad": {"enabled": true, "targetSnapPos": [5, 6], "sortOrder": 3}})");
    EXPECT_EQ(piece.GetTargetSnapPos(true), Vec2(5, 6));
    EXPECT_EQ(piece.GetSortOrder(true), 3);
    // The text gives no sort order outside the block, so 10 is the field's default.
    EXPECT_EQ(piece.GetSortOrder(false), 10);
}

TEST_F(LevelDataTest, OfTwoEntriesTheLastPictureAndTheFirstSoundWin) {
    const auto pictures = Parse<CodeButtonSpriteDictionarySO>(R"({"entries": [
        {"character": "A"}, {"character": "a", "sprite": "red.svg"}, {"sprite": "red.svg"}]})");
    // The later "a" supplies the picture that the first "A" lacks. An empty key finds nothing,
    // although one entry has a sprite and no character, and the unknown "B" keeps its place as
    // null.
    EXPECT_THAT(pictures.BuildSpriteArray({"A", "", "B"}), ElementsAre(testing::NotNull(), nullptr, nullptr));

    auto sounds = Parse<CodeButtonSoundDictionarySO>(R"({"entries": [
        {"character": "a", "clip": "blip.abc"}, {"character": "A", "clip": "hum.abc"}]})");
    EXPECT_EQ(sounds.GetClip("A")->name(), "blip");
    sounds.OnValidate();
    EXPECT_EQ(log.Count("Ký tự 'A' bị trùng"), 1);
}

}  // namespace
}  // namespace game
