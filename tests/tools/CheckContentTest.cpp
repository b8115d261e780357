/*
 * Runs the content checker over a small temporary content folder and compares the lines it reports
 * with the expected ones. The fixture's constructor lays down a catalog, a skeleton and one sound
 * level, so that a test starts without findings and then breaks what it is about by writing files.
 * Nothing is kept between checks: each call of Lines() or LinesOf() checks the folders of the
 * world's assets again, so files have to be written before the call that should see them. Some
 * tests demand the exact list of findings, while the one over single level faults only looks for a
 * piece of one line.
 */
#include <nlohmann/json.hpp>

#include "check-content/Findings.h"
#include "support/WorldTest.h"

namespace {

using nlohmann::json;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

class CheckContentTest : public test::WorldTest {
protected:
    CheckContentTest() {
        log.Allow("");
        // Level keys are tied to folders by the placeholder in both strings, which is what lets
        // the checker find levels/002/level.json below.
        content.Write("config/catalog.json", R"([{"key": "Assets/_Project/ScriptableObject/Levels/Level_{}.asset",
                                                  "path": "levels/{}/level.json"}])");
        // The skeleton has the one animation "Fly" and no skins, so a config that names no
        // animation is reported for "Idle", and one that asks for the skin "night" for that skin.
        content.Write("moth.skeleton.json", R"({"bones": [{"name": "root"}], "slots": [],
                                                "animations": {"Fly": {"duration": 1}}})");
        WriteLevel("{}");
    }

    /// A sound level, with `changes` laid over it.
    void WriteLevel(std::string_view changes) const {
        // The parts refer to each other: "light" and "glow" join the movable object to two
        // decorations, and "hook" joins the fixed object to the third. The blanks in " light ,
        // glow" are deliberate, as the identifiers must match without them. The levelID agrees
        // with the folder 002, and each letter of CAB has a key. A change to one side of a link
        // gives findings in tests that expect none.
        json level = json::parse(R"({
            "levelID": 2, "correctCode": "CAB", "codeButtonCharactersRaw": "ABCDEFGHI", "hintSprite": "/red.svg",
            "backgroundLayers": [{"sprite": "/red.svg"}],
            "fixedObjects": [{"sprite": "/red.svg", "snapZoneID": "hook"}],
            "movableObjects": [{"sprite": "/red.svg", "decorSpriteID": " light , glow"}],
            "decorSprites": [{"sprite": "/red.svg", "decorID": "light"}, {"sprite": "/red.svg", "decorID": "glow"},
                             {"sprite": "/red.svg", "snapZoneID": "hook"}]})");
        // A merge patch replaces a list whole and removes a field whose value is null. So
        // {"hintSprite": null} leaves the level without a hint, and a new movableObjects list also
        // loses the decorSpriteID of the old one.
        level.merge_patch(json::parse(changes));
        // The same file is overwritten each time, so changes of earlier calls do not add up.
        content.Write("levels/002/level.json", level.dump());
    }

    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const check::Finding& finding : check::CheckContent(world->assets().folders()).findings) {
            lines.push_back(finding.Line());
        }
        return lines;
    }

    /// The findings in one file, without its name.
    std::vector<std::string> LinesOf(std::string_view file) {
        std::vector<std::string> lines;
        for (const std::string& line : Lines()) {
            // The colon and blank belong to the match, so that only the whole file name counts,
            // and the 2 below cuts them off: "levels/007/level.json: error: x" becomes "error: x".
            if (line.starts_with(fmt::format("{}: ", file))) {
                lines.push_back(line.substr(file.size() + 2));
            }
        }
        return lines;
    }
};

TEST_F(CheckContentTest, FindsNothingInSoundContentAndSaysWhatItChecked) {
    EXPECT_THAT(Lines(), IsEmpty());
    // Lower case is accepted, and a letter used twice needs two keys: these nine carry A and B
    // twice each, enough for "abba". With the sound level's ABCDEFGHI the same code is a fault, as
    // the next test shows.
    WriteLevel(R"({"correctCode": "abba", "codeButtonCharactersRaw": "ABCDEFGAB"})");
    EXPECT_THAT(Lines(), IsEmpty());
    const std::string checked = check::CheckContent(world->assets().folders()).checked;
    EXPECT_THAT(checked, testing::StartsWith("1 level, "));
    // The expression has to match the whole text, hence the open start and end. The number of
    // pictures is left open because it depends on the copied test content.
    EXPECT_THAT(checked, testing::MatchesRegex(R"(.*, 1 skeleton, .* and [0-9]+ pictures in .+)"));
}

TEST_F(CheckContentTest, NamesEachFaultOfALevel) {
    // Each pair is a patch and a piece of a line it must cause. A patch stands twice where it
    // causes two findings: "AZ" is reported once by the level's own validation and once by the
    // check of the keys. In the revealSprites case two entries face one disappearing object, so
    // the entries from index 1 on are superfluous.
    const std::vector<std::pair<std::string, std::string>> faults{
        {R"({"colour": 1})", "error: colour: unknown field"},
        {R"({"hintSprite": "gone.svg"})", "levels/002/gone.svg: no such file"},
        {R"({"hintSprite": null})", "error: a hint picture is missing"},
        {R"({"audioClipOverrides": ["gone.abc"]})", "levels/002/gone.abc: no such file"},
        {R"({"correctCode": "ABBA"})", "error: the code ABBA cannot be typed"},
        {R"({"correctCode": "AZ"})", "error: [LevelDataSO] Level 2: Ký tự 'Z' trong correctCode không có trong grid!"},
        {R"({"correctCode": "AZ"})", R"(error: correctCode: no key of codeButtonCharactersRaw carries "Z")"},
        {R"({"levelID": 12})", "error: levelID: 12 is not the number of its folder, 2"},
        {R"({"correctCode": " "})", "warning: [LevelDataSO] Level 2: correctCode trống!"},
        {R"({"codeButtonCharactersRaw": "ABC"})", "error: the level cannot be won"},
        {R"({"backgroundLayers": []})", "warning: [LevelDataSO] Level 2: không có background layer!"},
        {R"({"backgroundLayers": [{"sprite": "/red.svg", "renderType": "Skeleton"}]})", "[0]: nothing to show"},
        {R"({"movableObjects": [{"sprite": "/red.svg", "tapSound": "Custom"}]})", "customTapClip is missing"},
        {R"({"movableObjects": []})", R"(the decorID "glow" matches no piece)"},
        {R"({"decorSprites": []})", R"(the decorSpriteID "light" matches no sprite decoration)"},
        {R"({"decorSprites": []})", R"(the snapZoneID "hook" matches no decoration)"},
        {R"({"fixedObjects": []})", R"(the snapZoneID "hook" matches no fixed object)"},
        {R"({"movableObjects": [{"disappearReveal": {"enabled": true}}], "revealSprites": [{}, {}]})",
         "có 2 entry nhưng chỉ có 1 object bật disappear. Sprite từ index 1 trở đi"},
        {R"({"fixedObjects": [{"skeletonConfig": {"skeletonDataAsset": "/moth.skeleton.json"}}]})",
         R"(fixedObjects[0].skeletonConfig: the skeleton "moth" has no animation "Idle")"},
        {R"({"fixedObjects": [{"skeletonConfig": {"skeletonDataAsset": "/moth.skeleton.json", "animationName": "Fly",
                                                  "initialSkin": "night"}}]})",
         R"(has no skin "night")"},
    };
    for (const auto& [change, finding] : faults) {
        WriteLevel(change);
        // Further findings are tolerated, since one change can break several links: emptying
        // decorSprites strands "light", "glow" and "hook" together. The patch is printed on
        // failure to tell which pair it was.
        EXPECT_THAT(Lines(), Contains(HasSubstr(finding))) << change;
    }
}

TEST_F(CheckContentTest, NamesEachFaultOfTheOtherFiles) {
    // Level 2 is listed three times but named once as a duplicate. Level 3 has no folder here, and
    // neither does the variant 002_New, so both are reported as missing.
    content.Write("config/level-order.json", R"({"sortLevels": [{"androidDocLevel": 2}, {"androidDocLevel": 2},
                                                 {"androidDocLevel": 2}, {"androidDocLevel": 3}]})");
    // Remote keys are case-sensitive: ShowAOA is known and reported for its value, while ShowAoa
    // is not a key at all. The nested IngameTimeJson draws no finding.
    content.Write("config/remote.json", R"({"ShowAOA": 3, "ShowAoa": true, "IngameTimeJson": {"1": 5}})");
    content.Write("scenes/A.scene.json", R"({"objects": [{"components": [{"type": "Nothing"}]}]})");
    content.Write("a.template.json", R"({"size": 1})");
    content.Write("b.skeleton.json", R"({"bones": 1})");
    // Text that does not even parse has to end as a finding like the others, not as an exception
    // that stops the check.
    content.Write("c.json", "{");

    // The list is exact: nine lines in any order, one for each broken file besides the order and
    // the remote keys, and none for the sound level.
    EXPECT_THAT(Lines(), testing::UnorderedElementsAre(
                             testing::EndsWith("error: [LevelDatabase] Duplicate sort levels found: 2"),
                             HasSubstr("the level levels/003/level.json is missing"),
                             HasSubstr("the level levels/002_New/level.json is missing"),
                             HasSubstr("config/remote.json: error: ShowAOA"), HasSubstr("ShowAoa: not a remote key"),
                             HasSubstr("A.scene.json: error"), HasSubstr("a.template.json: error"),
                             HasSubstr("b.skeleton.json: error"), HasSubstr("c.json: error")));
}

TEST_F(CheckContentTest, NamesAnEntryOfTheOrderThatListsAFolderAgainAndALevelThatNothingPlays) {
    // The first entry agrees with itself. In the second, androidDocLevel 12 decides the folder, so
    // numberLevel 2 and iOSDocLevel 2 each give a finding, under the zero-based index 1.
    content.Write("config/level-order.json", R"({"sortLevels": [
        {"numberLevel": 2, "androidDocLevel": 2, "iOSDocLevel": 2},
        {"numberLevel": 2, "androidDocLevel": 12, "iOSDocLevel": 2}]})");
    content.Write("levels/012/level.json",
                  R"({"levelID": 12, "correctCode": "AB", "codeButtonCharactersRaw": "ABCDEFGHI",
                                               "hintSprite": "/red.svg", "backgroundLayers": [{"sprite": "/red.svg"}]})");
    content.Write("levels/002_New/level.json", R"({"levelID": 2, "correctCode": "AB", "codeButtonCharactersRaw":
                  "ABCDEFGHI", "hintSprite": "/red.svg", "backgroundLayers": [{"sprite": "/red.svg"}]})");
    content.Write("levels/007/level.json",
                  R"({"levelID": 7, "correctCode": "AB", "codeButtonCharactersRaw": "ABCDEFGHI",
                                               "hintSprite": "/red.svg", "backgroundLayers": [{"sprite": "/red.svg"}]})");

    EXPECT_THAT(
        LinesOf("config/level-order.json"),
        testing::UnorderedElementsAre(
            "error: sortLevels[1]: numberLevel 2 names another folder than androidDocLevel 12, which is played there",
            "error: sortLevels[1]: iOSDocLevel 2 names another folder than androidDocLevel 12, which is played there"));
    // Exactly one finding is allowed, so level 7 must be sound in itself and fail only for being
    // absent from the order.
    EXPECT_THAT(LinesOf("levels/007/level.json"),
                testing::ElementsAre(testing::StartsWith("error: nothing plays this level")));
    // The story's variant of the first level is played, and so is a level that the order lists.
    EXPECT_THAT(LinesOf("levels/002_New/level.json"), IsEmpty());
    EXPECT_THAT(LinesOf("levels/012/level.json"), IsEmpty());
}

TEST_F(CheckContentTest, NamesAPartThatAPictureUsesAndThatIsNotThere) {
    // The reference inside the XML comment points to a part that does not exist. It must be
    // skipped, which the last expectation of this test proves.
    content.Write("_kit.svg", R"(<svg><!-- as in <use href="../../_kit.svg#anything"/> --><g id="leaf"/></svg>)");
    // Mixes href with xlink:href, and double with single quotes. Valid references to "leaf" and
    // "own" stay silent, as do the plain file name of the image and the grid attribute, whose name
    // merely ends in "id".
    content.Write("levels/002/tree.svg", R"(<svg xmlns:xlink="http://www.w3.org/1999/xlink">
        <use href="../../_kit.svg#leaf"/><use xlink:href='../../_kit.svg#leef'/>
        <g id="own"/><use href="#own"/><use href="#gone"/><use href="_parts.svg#sock"/>
        <image href="moth.svg" width="10" height="10" grid="#leaf"/></svg>)");

    // References are resolved from the picture's own folder: "../../_kit.svg" from levels/002 is
    // _kit.svg at the root, and "_parts.svg" is levels/002/_parts.svg.
    EXPECT_THAT(
        LinesOf("levels/002/tree.svg"),
        testing::UnorderedElementsAre(R"(error: href "../../_kit.svg#leef": _kit.svg has no part with the id "leef")",
                                      R"(error: href "#gone": levels/002/tree.svg has no part with the id "gone")",
                                      R"(error: href "_parts.svg#sock": there is no levels/002/_parts.svg)"));
    EXPECT_THAT(LinesOf("_kit.svg"), IsEmpty());
}

}  // namespace
