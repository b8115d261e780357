/*
 * Reads a component's sorting fields and ranks its layer as -1, 0 or 1.
 */
#include "engine/render/Sortable.h"

#include "engine/assets/Fields.h"

namespace engine {

void Sortable::Describe(Fields& fields) {
    fields("sortingLayer", sortingLayer);
    fields("sortingOrder", sortingOrder);
    // Rank 0 also stands for unknown names, so only the literal "Default" may have it.
    fields.Check(LayerRank() != 0 || sortingLayer == "Default",
                 "sortingLayer is not one of Background, Default, Foreground");
}

int Sortable::LayerRank() const {
    using namespace std::string_view_literals;
    if (sortingLayer == "Background"sv) {
        return -1;
    }
    return sortingLayer == "Foreground"sv ? 1 : 0;
}

}  // namespace engine
