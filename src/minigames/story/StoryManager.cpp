// PROVISIONAL
#include "minigames/story/StoryManager.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<StoryManager>("StoryManager");

}  // namespace
}  // namespace game
