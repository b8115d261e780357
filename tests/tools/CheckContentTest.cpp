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
        content.Write("config/catalog.json", R"([{"key": "Assets/_Project/ScriptableObject/Levels/Level_{}.asset",
                                                  "path": "levels/{}/level.json"}])");
        content.Write("moth.skeleton.json", R"({"bones": [{"name": "root"}], "slots": [],
                                                "animations": {"Fly": {"duration": 1}}})");
        WriteLevel("{}");
    }

    /// A sound level, with `changes` laid over it.
    void WriteLevel(std::string_view changes) const {
        json level = json::parse(R"({
            "levelID": 2, "correctCode": "CAB", "codeButtonCharactersRaw": "ABCDEFGHI", "hintSprite": "/red.svg",
            "backgroundLayers": [{"sprite": "/red.svg"}],
            "fixedObjects": [{"sprite": "/red.svg", "snapZoneID": "hook"}],
            "movableObjects": [{"sprite": "/red.svg", "decorSpriteID": " light , glow"}],
            "decorSprites": [{"sprite": "/red.svg", "decorID": "light"}, {"sprite": "/red.svg", "decorID": "glow"},
                             {"sprite": "/red.svg", "snapZoneID": "hook"}]})");
        level.merge_patch(json::parse(changes));
        content.Write("levels/002/level.json", level.dump());
    }

    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const check::Finding& finding : check::CheckContent(world->assets().folders())) {
            lines.push_back(finding.Line());
        }
        return lines;
    }
};

TEST_F(CheckContentTest, FindsNothingInSoundContent) {
    EXPECT_THAT(Lines(), IsEmpty());
    WriteLevel(R"({"correctCode": "abba", "codeButtonCharactersRaw": "ABCDEFGAB"})");
    EXPECT_THAT(Lines(), IsEmpty());
}

TEST_F(CheckContentTest, NamesEachFaultOfALevel) {
    const std::vector<std::pair<std::string, std::string>> faults{
        {R"({"colour": 1})", "error: colour: unknown field"},
        {R"({"hintSprite": "gone.svg"})", "levels/002/gone.svg: no such file"},
        {R"({"hintSprite": null})", "error: a hint picture is missing"},
        {R"({"audioClipOverrides": ["gone.abc"]})", "levels/002/gone.abc: no such file"},
        {R"({"correctCode": "ABBA"})", "error: the code ABBA cannot be typed"},
        {R"({"correctCode": "AZ"})", "error: [LevelDataSO] Level 2: Ký tự 'Z' trong correctCode không có trong grid!"},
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
        EXPECT_THAT(Lines(), Contains(HasSubstr(finding))) << change;
    }
}

TEST_F(CheckContentTest, NamesEachFaultOfTheOtherFiles) {
    content.Write("config/level-order.json", R"({"sortLevels": [{"androidDocLevel": 2}, {"androidDocLevel": 2},
                                                 {"androidDocLevel": 2}, {"androidDocLevel": 3}]})");
    content.Write("config/remote.json", R"({"ShowAOA": 3, "ShowAoa": true, "IngameTimeJson": {"1": 5}})");
    content.Write("scenes/A.scene.json", R"({"objects": [{"components": [{"type": "Nothing"}]}]})");
    content.Write("a.template.json", R"({"size": 1})");
    content.Write("b.skeleton.json", R"({"bones": 1})");
    content.Write("c.json", "{");

    EXPECT_THAT(Lines(), testing::UnorderedElementsAre(
                             testing::EndsWith("error: [LevelDatabase] Duplicate sort levels found: 2"),
                             HasSubstr("the level levels/003/level.json is missing"),
                             HasSubstr("the level levels/002_New/level.json is missing"),
                             HasSubstr("config/remote.json: error: ShowAOA"), HasSubstr("ShowAoa: not a remote key"),
                             HasSubstr("A.scene.json: error"), HasSubstr("a.template.json: error"),
                             HasSubstr("b.skeleton.json: error"), HasSubstr("c.json: error")));
}

}  // namespace
