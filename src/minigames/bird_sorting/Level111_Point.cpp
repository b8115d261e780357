/*
 * Ties a point to its bird: OnCreated looks for one below the point if none is set, and Init links
 * bird, point and branch and applies the bird's colour and skin.
 */
#include "minigames/bird_sorting/Level111_Point.h"

#include "minigames/bird_sorting/Level111_Bird.h"
#include "minigames/bird_sorting/Level111_Branch.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<Level111_Point>("Level111_Point");

}  // namespace

void Level111_Point::Describe(engine::Fields& fields) {
    fields("bird", bird);
    fields("isFull", isFull);
}

void Level111_Point::OnCreated() {
    if (!bird) {
        bird = object().GetComponentInChildren<Level111_Bird>();
    }
}

void Level111_Point::Init(Level111_Branch& owner) {
    branch = owner;
    if (bird) {
        bird->point = *this;
        bird->SetBirdConfig(static_cast<int>(bird->birdColor), bird->skinIndex);
    }
    // Any child counts, and the result replaces whatever `isFull` held before.
    isFull = !object().children().empty();
}

}  // namespace game
