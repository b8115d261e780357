#pragma once

#include <optional>

#include "minigames/common/MiniGameEntries.h"
#include "minigames/common/SpawnedObjects.h"

namespace engine {
class WorldSkeleton;
}

namespace game {

/// One playing of a cutscene: its entries take turns on a single skeleton object. It lives in the frame of its
/// routine; see `MiniGameSpawner::PlayCutscene`.
class CutscenePlayer {
public:
    static Routine Play(std::optional<CutsceneData> data, Ref<engine::Object> parent, SpawnedObjects* trackList,
                        Callback onNextStepTrigger);

private:
    CutscenePlayer(CutsceneData data, SpawnedObjects* trackList, Callback onNextStepTrigger);

    Routine Run(Ref<engine::Object> parent);
    void Spawn(engine::Object& parent, const MiniGameSkeletonEntry& seed);
    void Prepare(const MiniGameSkeletonEntry& seed);
    Routine PlayEntry(std::size_t index);
    Routine PlayAnimation(std::string name, bool loop);
    void Finish();

    /// Hidden until an entry has posed it.
    void LoadHidden(const engine::SkeletonRef& data);
    void ApplySkin(const MiniGameSkeletonEntry& entry);
    [[nodiscard]] bool HasSkeleton() const;
    [[nodiscard]] std::string TrackedCount() const;

    CutsceneData _data;
    SpawnedObjects* _trackList;
    Callback _onNextStepTrigger;
    Ref<engine::WorldSkeleton> _skeleton;
};

}  // namespace game
