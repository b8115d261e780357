// The scene of a puzzle level: every record shows something, and every id has its counterpart.
#include <set>

#include "check-content/Check.h"

namespace check {
namespace {

using engine::Log;
using game::LevelDataSO;
using Ids = std::set<std::string>;

// Only the field that belongs to the render type counts: a record of type Skeleton with a sprite
// but no skeleton shows nothing. The last return serves values outside the three cases.
bool ShowsSomething(const game::Appearance& record) {
    switch (record.renderType) {
        case game::RenderType::Sprite: return record.sprite != nullptr;
        case game::RenderType::GameObject: return record.prefab != nullptr;
        case game::RenderType::Skeleton: return record.HasSkeleton();
    }
    return false;
}

// The list name goes into the message as a prefix, so the third entry of fixedObjects is reported
// as "fixedObjects[2]".
template <class Record>
void CheckAppearances(const std::vector<Record>& records, std::string_view list) {
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (!ShowsSomething(records[i])) {
            Log::Error("{}[{}]: nothing to show as a {}", list, i, engine::NameOf(records[i].renderType));
        }
    }
}

void CheckPiece(const game::MovableObjectData& piece, const std::string& where) {
    if (piece.tapSound == game::PieceTapSound::Custom && !piece.customTapClip) {
        Log::Error("{}: customTapClip is missing", where);
    }
    if (piece.tapToChangeSprite.enabled && !piece.tapToChangeSprite.altSprite) {
        Log::Error("{}: altSprite is missing", where);
    }
    const auto& zones = piece.multiDecorOnHold.zones;
    for (std::size_t i = 0; i < zones.size(); ++i) {
        // The prefixes add up to the full place in the file, as in
        // "movableObjects[3].multiDecorOnHold.zones[0].decors[1]".
        CheckAppearances(zones[i].decors, fmt::format("{}.multiDecorOnHold.zones[{}].decors", where, i));
    }
}

void CheckAssets(const LevelDataSO& level) {
    CheckAppearances(level.backgroundLayers, "backgroundLayers");
    CheckAppearances(level.fixedObjects, "fixedObjects");
    CheckAppearances(level.decorSprites, "decorSprites");
    CheckAppearances(level.movableObjects, "movableObjects");
    for (std::size_t i = 0; i < level.movableObjects.size(); ++i) {
        CheckPiece(level.movableObjects[i], fmt::format("movableObjects[{}]", i));
    }
    if (level.allDisappearedEnabled && !level.allDisappearedSprite) {
        Log::Error("allDisappearedSprite is missing");
    }
}

// Compares in one direction only, so a mutual match takes two calls with the sets swapped. An
// empty id means that none was given and passes. As the ids are sets, one used by several records
// is reported once.
void ReportUnmatched(const Ids& ids, const Ids& counterparts, std::string_view field, std::string_view counterpart) {
    for (const std::string& id : ids) {
        if (!id.empty() && !counterparts.contains(id)) {
            Log::Error(R"(the {} "{}" matches no {})", field, id, counterpart);
        }
    }
}

void CheckDecorIds(const LevelDataSO& level) {
    Ids named;
    for (const game::MovableObjectData& piece : level.movableObjects) {
        // One piece may name several decorations in this field.
        const std::vector<std::string> ids = game::ParseDecorIDs(piece.decorSpriteID);
        named.insert(ids.begin(), ids.end());
    }
    Ids reacting;
    Ids waitingForAPiece;
    for (const game::DecorSpriteData& decor : level.decorSprites) {
        // Only sprite decorations answer to a piece; one of another render type with the same id
        // leaves the piece's id unmatched.
        if (decor.renderType == game::RenderType::Sprite) {
            reacting.insert(decor.decorID);
            // A decoration with a snapZoneID belongs to a zone and needs no piece, so it adds the
            // empty id, which ReportUnmatched skips. Its decorID still enters reacting, so a piece
            // may name it.
            waitingForAPiece.insert(decor.snapZoneID.empty() ? decor.decorID : "");
        }
    }
    ReportUnmatched(named, reacting, "decorSpriteID", "sprite decoration");
    ReportUnmatched(waitingForAPiece, named, "decorID", "piece");
}

// Zones and decorations must match both ways. Unlike in CheckDecorIds, decorations of every render
// type count, and one decoration is enough for several fixed objects that share an id.
void CheckZoneIds(const LevelDataSO& level) {
    Ids zones;
    for (const game::FixedObjectData& fixed : level.fixedObjects) {
        zones.insert(fixed.snapZoneID);
    }
    Ids decorated;
    for (const game::DecorSpriteData& decor : level.decorSprites) {
        decorated.insert(decor.snapZoneID);
    }
    ReportUnmatched(decorated, zones, "snapZoneID", "fixed object");
    ReportUnmatched(zones, decorated, "snapZoneID", "decoration");
}

// Runs for mini-games as well, since it is registered for every level; empty lists give no
// findings.
void CheckPuzzle(const LevelDataSO& level) {
    CheckAssets(level);
    CheckDecorIds(level);
    CheckZoneIds(level);
}

const auto registered = ForLevels(&CheckPuzzle);

}  // namespace
}  // namespace check
