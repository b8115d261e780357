/*
 * Ties each setting of a level's in-scene ad to its key, through which LevelDataSO reads the
 * nested adverty block.
 */
#include "core/data/AdvertyConfigData.h"

namespace game {

void AdvertyConfigData::Describe(engine::Fields& fields) {
    fields("enabled", enabled);
    fields("position", position);
    fields("positionZ", positionZ);
    fields("khung", khung);
    fields("customKhungSprite", customKhungSprite);
    fields("khungOffset", khungOffset);
    fields("customKhungScale", customKhungScale);
}

}  // namespace game
