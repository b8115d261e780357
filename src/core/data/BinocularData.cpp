/*
 * Ties the settings of the binocular view to their keys; a key must stay as it is when its member
 * is renamed, or data already written no longer reaches it.
 */
#include "core/data/BinocularData.h"

namespace game {

void BinocularData::Describe(engine::Fields& fields) {
    fields("enabled", enabled);
    fields("backgroundTexture", backgroundTexture);
    fields("binocularFrameSprite", binocularFrameSprite);
    fields("viewportScale", viewportScale);
    fields("initialUVCenter", initialUVCenter);
    fields("dragSensitivity", dragSensitivity);
    fields("inertiaDamping", inertiaDamping);
    fields("inertiaStopThreshold", inertiaStopThreshold);
    fields("useElasticBoundary", useElasticBoundary);
    fields("elasticStiffness", elasticStiffness);
}

}  // namespace game
