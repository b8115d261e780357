/*
 * Registers the component under its name, with `Step1Complete` as a method that can be called by
 * name, and switches the listed colliders as one set.
 */
#include "minigames/greenhouse/Level113_MiniGame.h"

#include "engine/physics/Collider.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<Level113_MiniGame>("Level113_MiniGame")
                            .Method("Step1Complete", &Level113_MiniGame::Step1Complete);

}  // namespace

void Level113_MiniGame::Describe(engine::Fields& fields) {
    BaseMiniGame::Describe(fields);
    fields("charsOj", charsOj);
    fields("colliders", colliders);
}

void Level113_MiniGame::OnCreated() {
    // In a test the colliders keep the state they were authored with.
    if (!isTest) {
        SetInteractive(false);
    }
}

void Level113_MiniGame::SetInteractive(bool isInteractive) {
    for (const Ref<engine::Collider>& collider : colliders) {
        // Empty entries in the list are skipped.
        if (collider) {
            collider->SetEnabled(isInteractive);
        }
    }
}

void Level113_MiniGame::Step1Complete() {
    if (charsOj) {
        charsOj->SetActive(true);
    }
}

}  // namespace game
