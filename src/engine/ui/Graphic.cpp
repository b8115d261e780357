/*
 * Describes the shared graphic fields; a derived Describe calls this one first.
 */
#include "engine/ui/Graphic.h"

#include "engine/assets/Fields.h"

namespace engine {

void Graphic::Describe(Fields& fields) {
    fields("color", color);
    fields("raycastTarget", raycastTarget);
}

}  // namespace engine
