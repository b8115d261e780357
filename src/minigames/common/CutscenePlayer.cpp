/*
 * Plays a cutscene's entries one after another on a single skeleton object, then destroys that
 * object. The static Play rejects missing or empty data and otherwise keeps the player in its own
 * coroutine frame, so its state lasts as long as the run. Run creates the object from the first
 * entry that has skeleton data, waits a frame, checks the skeleton and then awaits PlayEntry for
 * the entries in order. They share the object through `_skeleton`, a reference that is tested
 * again after waits, because the object may be gone by then. The caller's track list, if given,
 * holds the object from Prepare until Finish.
 */
#include "minigames/common/CutscenePlayer.h"

#include "engine/skeleton/WorldSkeleton.h"
#include "minigames/common/Placing.h"

namespace game {
namespace {

// Seconds for which an entry with an unknown animation name still holds the cutscene.
constexpr float MissingAnimationSeconds = 0.5F;
// Seconds allowed beyond the animation's own length for its completion event to come.
constexpr float CompletionGraceSeconds = 0.5F;

void LogEntry(const MiniGameSkeletonEntry& entry) {
    Log::Info("[MiniGameSpawner] Skeleton Asset = {}", entry.skeletonConfig->skeletonDataAsset->name);
    Log::Info("[MiniGameSpawner] Animation = {}", entry.animationName);
    Log::Info("[MiniGameSpawner] Loop = {}", BoolText(entry.loop));
    Log::Info("[MiniGameSpawner] Position = ({}, {}, {})", entry.position.x, entry.position.y, entry.positionZ);
    Log::Info("[MiniGameSpawner] Scale = ({}, {})", entry.size.x, entry.size.y);
}

}  // namespace

CutscenePlayer::CutscenePlayer(CutsceneData data, SpawnedObjects* trackList, Callback onNextStepTrigger)
    : _data(std::move(data)), _trackList(trackList), _onNextStepTrigger(std::move(onNextStepTrigger)) {}

Routine CutscenePlayer::Play(std::optional<CutsceneData> data, Ref<engine::Object> parent, SpawnedObjects* trackList,
                             Callback onNextStepTrigger) {
    Log::Info("[MiniGameSpawner] ===== PLAY CUTSCENE START =====");
    if (!data) {
        Log::Error("[MiniGameSpawner] CutsceneData NULL");
    } else if (data->skeletons.empty()) {
        Log::Error("[MiniGameSpawner] Skeleton list EMPTY");
    } else {
        // The player is a local of this coroutine and owns the data, so the references into
        // `_data` that Run and PlayEntry hold stay valid while they are suspended.
        CutscenePlayer player(std::move(*data), trackList, std::move(onNextStepTrigger));
        co_await player.Run(parent);
    }
}

Routine CutscenePlayer::Run(Ref<engine::Object> parent) {
    Log::Info("[MiniGameSpawner] Skeleton Count = {}", _data.skeletons.size());
    if (_data.delayBefore > 0) {
        Log::Info("[MiniGameSpawner] Delay Before = {}", _data.delayBefore);
        co_await engine::Seconds(_data.delayBefore);
    }
    // The seed gives the object its name, first data and first skin. It need not be the first
    // entry: with the entries (no data, A, B), A is the seed, while the loop below still starts at
    // index 0, where PlayEntry logs an error and returns.
    const auto seed = std::ranges::find_if(_data.skeletons, &MiniGameSkeletonEntry::HasSkeleton);
    if (seed == _data.skeletons.end()) {
        Log::Error("[MiniGameSpawner] Không entry nào có skeletonDataAsset hợp lệ.");
        co_return;
    }
    Spawn(*parent, *seed);
    co_await engine::NextFrame();
    Log::Info("[MiniGameSpawner] After yield 1 frame");
    if (!HasSkeleton()) {
        Log::Error("[MiniGameSpawner] Skeleton init FAILED sau yield");
        // Prepare has not run yet, so the object is in no track list and destroying it is enough.
        if (_skeleton) {
            _skeleton->object().Destroy();
        }
        co_return;
    }
    Prepare(*seed);
    // PlayEntry uses `_skeleton` unchecked at its start, so the reference is tested before each
    // entry: the object can be destroyed while the previous one waits.
    for (std::size_t i = 0; _skeleton && i < _data.skeletons.size(); ++i) {
        co_await PlayEntry(i);
    }
    Finish();
}

void CutscenePlayer::Spawn(engine::Object& parent, const MiniGameSkeletonEntry& seed) {
    _skeleton = engine::CreateObject(seed.NameOr("Cutscene_Skeleton"), &parent).AddComponent<engine::WorldSkeleton>();
    MoveInto(*_skeleton, seed);
    Log::Info("[MiniGameSpawner] GO Spawned | Pos={} | Scale={}", _skeleton->transform().position(),
              _skeleton->transform().localScale());
    Log::Info("[MiniGameSpawner] Calling Initialize...");
    LoadHidden(seed.skeletonConfig->skeletonDataAsset);
    Log::Info("[MiniGameSpawner] Initialize DONE");
}

void CutscenePlayer::Prepare(const MiniGameSkeletonEntry& seed) {
    Log::Info("[MiniGameSpawner] Skeleton VALID after yield");
    Log::Info("[MiniGameSpawner] MeshRenderer OK | Enabled={} | Sorting={}", BoolText(_skeleton->enabled()),
              _skeleton->sortingOrder);
    Log::Info("[MiniGameSpawner] Material = {}", _skeleton->data()->name);  // Its data brings its pictures.
    Log::Info("[MiniGameSpawner] Bounds = {}", _skeleton->bounds().size());
    ApplySkin(seed);
    if (_trackList != nullptr) {
        _trackList->Add(_skeleton->object());
    }
    Log::Info("[MiniGameSpawner] TrackList Count = {}", TrackedCount());
}

// Moves the shared object, changes its data if needed, then shows it for the length of an
// animation or for a set time. Each early return also skips the next-step trigger. An unknown
// animation name does still reach the trigger, since PlayAnimation then returns in the normal way
// after a short wait.
Routine CutscenePlayer::PlayEntry(std::size_t index) {
    const MiniGameSkeletonEntry& entry = _data.skeletons[index];
    Log::Info("");
    Log::Info("[MiniGameSpawner] ===== ENTRY {} START =====", index);
    if (!entry.HasSkeleton()) {
        Log::Error("[MiniGameSpawner] ENTRY {} FAILED -> skeletonDataAsset null", index);
        co_return;
    }
    LogEntry(entry);
    MoveInto(*_skeleton, entry);
    // Entries in a row with the same data skip the reload and its frame of waiting, so the
    // skeleton stays visible between them. The seed entry skips it too when it comes first, as
    // Spawn has already loaded its data.
    if (entry.skeletonConfig->skeletonDataAsset != _skeleton->data()) {
        Log::Info("[MiniGameSpawner] ENTRY {}: Đổi asset → reinitialize", index);
        LoadHidden(entry.skeletonConfig->skeletonDataAsset);
        co_await engine::NextFrame();
        if (!HasSkeleton()) {
            Log::Error("[MiniGameSpawner] ENTRY {}: reinit thất bại → skip", index);
            co_return;
        }
    }
    ApplySkin(entry);

    // The animation name takes precedence: `displayDuration` is ignored when both are given.
    if (!entry.animationName.empty()) {
        co_await PlayAnimation(entry.animationName, entry.loop);
    } else if (entry.displayDuration > 0) {
        _skeleton->SetEnabled(true);
        Log::Info("[MiniGameSpawner] ENTRY {}: displayDuration={}", index, entry.displayDuration);
        co_await engine::Seconds(entry.displayDuration);
    } else {
        Log::Warning("[MiniGameSpawner] ENTRY {}: animationName rỗng và displayDuration = 0 → skip", index);
        co_return;
    }

    // For a loop this follows its start directly, because PlayAnimation does not wait for one.
    if (entry.triggerNextStepAfterThis) {
        Log::Info("[MiniGameSpawner] ENTRY {}: triggerNextStepAfterThis → invoke", index);
        Call(_onNextStepTrigger);
    }
    Log::Info("[MiniGameSpawner] ===== ENTRY {} END =====", index);
}

// The name is taken by value so that the coroutine frame owns it across the waits.
Routine CutscenePlayer::PlayAnimation(std::string name, bool loop) {
    Log::Info("[MiniGameSpawner] SetAnimation -> {}", name);
    if (_skeleton->FindAnimation(name) == nullptr) {
        Log::Error("[MiniGameSpawner] Animation NOT FOUND -> '{}'", name);
        co_await engine::Seconds(MissingAnimationSeconds);
        co_return;
    }
    const Ref<engine::Playback> playback = _skeleton->Play(name, loop);
    Log::Info("[MiniGameSpawner] Animation FOUND | Duration={:.2f}", playback->duration());
    // Enabled only after Play, so that newly loaded data is not seen before its animation is set.
    _skeleton->SetEnabled(true);
    if (loop) {
        Log::Info("[MiniGameSpawner] LOOP animation -> no waiting");
        co_return;
    }
    const auto done = std::make_shared<bool>(false);  // Shared, since the playback may outlive this routine.
    playback->OnCompleted.Subscribe(*playback, [done, name] {
        Log::Info("[MiniGameSpawner] Animation COMPLETE -> {}", name);
        *done = true;
    });
    // The wait is bounded, so a completion event that does not come cannot hold the cutscene for
    // good. An animation of 2 seconds is given 2.5, after which the routine ends with `done` still
    // false.
    const float timeout = playback->duration() + CompletionGraceSeconds;
    for (float elapsed = 0; !*done && elapsed < timeout;) {
        elapsed += Time().deltaTime();
        co_await engine::NextFrame();
    }
    Log::Info("[MiniGameSpawner] Wait animation DONE | animDone={}", BoolText(*done));
}

void CutscenePlayer::Finish() {
    Log::Info("[MiniGameSpawner] DESTROY skeleton GO");
    // The object leaves the list before it is destroyed, while its reference still holds. If it is
    // already gone, both steps are skipped.
    if (_skeleton) {
        if (_trackList != nullptr) {
            _trackList->Remove(_skeleton->object());
        }
        _skeleton->object().Destroy();
    }
    Log::Info("[MiniGameSpawner] TrackList Count After Remove = {}", TrackedCount());
    Log::Info("[MiniGameSpawner] ===== PLAY CUTSCENE END =====");
}

void CutscenePlayer::LoadHidden(const engine::SkeletonRef& data) {
    _skeleton->SetEnabled(false);
    _skeleton->SetData(data);
    // A default mix of 0 or less leaves `mixSeconds` untouched.
    if (_data.defaultMixDuration > 0) {
        _skeleton->mixSeconds = _data.defaultMixDuration;
    }
}

// An empty skin name makes no call, so an entry that keeps the previous data also keeps the skin
// already set.
void CutscenePlayer::ApplySkin(const MiniGameSkeletonEntry& entry) {
    if (const std::string& skin = entry.skeletonConfig->initialSkin; !skin.empty()) {
        Log::Info("[MiniGameSpawner] Apply Skin = {}", skin);
        _skeleton->SetSkin(skin);
    }
}

// The reference is tested first, so a destroyed object gives false and is not dereferenced. Data
// without bones counts as not loaded.
bool CutscenePlayer::HasSkeleton() const { return _skeleton && !_skeleton->data()->bones.empty(); }

// Without a list the text is empty, which the log can tell apart from a list that holds 0 objects.
std::string CutscenePlayer::TrackedCount() const {
    return _trackList != nullptr ? std::to_string(_trackList->all().size()) : "";
}

}  // namespace game
