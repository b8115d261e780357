/*
 * Starts the mini-game that a level's data asks for, under the level's container, and takes it
 * down again. StartMiniGame stores the data and the container, which the runners read, so it has
 * to come before them. Most runners make a host object with a step component and hand it its
 * config; the template games are instantiated behind a full cover and then revealed. The default
 * game is a routine that plays three steps with a cutscene after each of the first two. CleanupAll
 * stops the routines, cleans up the games and destroys the container's children.
 */
#include "minigames/MiniGameController.h"

#include "core/events/GameEventBus.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Hierarchy.h"
#include "engine/ui/CanvasGroup.h"
#include "minigames/MiniGameData.h"
#include "minigames/animal_feed/AnimalFeedController.h"
#include "minigames/bulbs/LV80Step.h"
#include "minigames/common/BaseMiniGame.h"
#include "minigames/common/Fading.h"
#include "minigames/common/MiniGameSpawner.h"
#include "minigames/connect_points/LV86ConnectLineStep.h"
#include "minigames/five_step/Step1TapSequenceStep.h"
#include "minigames/five_step/Step3FlowerArrangeStep.h"
#include "minigames/five_step/Step5CardPickStep.h"
#include "minigames/flip_cards/LV102FlipCardStep.h"
#include "minigames/hat_drop/HatDropController.h"
#include "minigames/magic_wand/LV79MagicWandStep.h"
#include "minigames/plate_rings/LV104Step.h"
#include "minigames/rabbit_journey/LV103Step.h"
#include "minigames/scratch_card/BrushDraggable.h"
#include "minigames/scratch_card/ScratchCard.h"
#include "minigames/slider_discs/LV106Step.h"
#include "minigames/sliding_blocks/LV107Step.h"
#include "services/ads/ActionHelper.h"
#include "shell/hud/UIManager.h"

namespace game {
namespace {

constexpr float RevealSeconds = 0.6F;

// Each field is emptied before its game's Cleanup runs, so a second pass over the same fields
// finds null and does nothing. The games are cleaned up in the order of the arguments.
template <class... Games>
void CleanupEach(Ref<Games>&... games) {
    const auto cleanup = [](const auto& game) {
        if (game) {
            game->Cleanup();
        }
    };
    (cleanup(std::exchange(games, nullptr)), ...);
}

/// Something to wait for, with a callback that stays safe to call after the waiting routine has gone.
class Signal {
public:
    // The callback holds its own share of the flag, not a pointer to this Signal, so a late call
    // still writes to live memory.
    [[nodiscard]] Callback Setter() const {
        return [raised = _raised] { *raised = true; };
    }
    [[nodiscard]] bool IsDone() const { return *_raised; }

private:
    // The flag goes from false to true and is never lowered, so each wait needs a new Signal.
    std::shared_ptr<bool> _raised = std::make_shared<bool>(false);
};

/// `data` is read before the first wait.
template <class Step, class Data>
Routine PlayThrough(Step& step, const Data& data, engine::Object& parent) {
    // The signal exists before Begin is called. A step that reports its end from within Begin has
    // then already raised it, and the wait is over as soon as it is looked at.
    const Signal done;
    step.Begin(data, parent, done.Setter());
    co_await done;
}

}  // namespace

void MiniGameController::StartMiniGame(std::shared_ptr<const MiniGameData> data, engine::Object& worldParent) {
    // This share keeps the config alive while routines and runners hold references into it, such
    // as the one to step1's data in PlayThrough.
    _data = std::move(data);
    _worldParent = worldParent;
    // A canvas that was set earlier, for instance through SetFadeCanvas, is kept. The HUD is asked
    // only when there is none, and without a HUD the field stays empty.
    if (const UIManager* hud = UIManager::Registered(); hud != nullptr && !_fadeCanvas) {
        _fadeCanvas = hud->FadeInGameCG();
    }
    // Retiring comes before the start: a controller that gets disabled by it sets its cover to 0,
    // which would undo the full cover that RunTemplateGame sets if it came later.
    RetireEarlierGames();
    StartRunner();
}

/// The last level's container lasts until the end of the frame, and would go on using the fade canvas until then.
void MiniGameController::RetireEarlierGames() {
    for (const MiniGameController* other : engine::FindComponents<MiniGameController>()) {
        // The comparison spares this controller, as well as any other that shares its container.
        if (other->_worldParent && other->_worldParent != _worldParent) {
            other->_worldParent->SetActive(false);
        }
    }
}

void MiniGameController::StartRunner() {
    // clang-format off
    switch (_data->gameType) {
        case MiniGameType::LV86: RunLV86(); break;
        case MiniGameType::LV102: RunLV102(); break;
        case MiniGameType::LV103: RunLV103(); break;
        case MiniGameType::LvBongDa: LVScratchCards(); break;
        case MiniGameType::LV78: RunHatDrop(); break;
        case MiniGameType::LV79: RunMagicWand(); break;
        case MiniGameType::LV80: RunLV80(); break;
        case MiniGameType::LV81: RunAnimalFeed(); break;
        case MiniGameType::LV104: RunLV104(); break;
        case MiniGameType::LV106: RunLV106(); break;
        case MiniGameType::LV107: RunLV107(); break;
        case MiniGameType::LV111: RunLV111(); break;
        case MiniGameType::LV113: RunLV113(); break;
        case MiniGameType::LV114: RunLV114(); break;
        // Any type without a case above gets the three-step game, which reads its data from the
        // config's original part.
        default: StartRoutine(RunMiniGame()); break;
    }
    // clang-format on
}

void MiniGameController::SetFadeCanvas(engine::CanvasGroup& canvas) { _fadeCanvas = canvas; }

void MiniGameController::FadeImmediate(float alpha) { SetCover(_fadeCanvas, alpha); }

Routine MiniGameController::Fade(float fromAlpha, float toAlpha, float duration) {
    return FadeCover(_fadeCanvas, fromAlpha, toAlpha, duration);
}

void MiniGameController::CleanupAll() {
    // Routines stop first, so that none resumes and starts a step or a cutscene while the games
    // are being taken down.
    StopAllRoutines();
    CleanupStepsAndTemplates();
    CleanupEach(_lv102, _lv103Step, scratchCard);
    _hatDrop = nullptr;  // These two have no clean-up of their own; they go with the container's children.
    _animalFeed = nullptr;
    if (_lv86Step) {
        _lv86Step->Cleanup();  // It stays referenced until it is gone.
    }
    CleanupEach(_lv104, _lv106Step, _lv107Step);
    if (_worldParent) {
        // Back to front with plain iterators, since clang cannot compile GCC 12's reversed views.
        const auto& children = _worldParent->children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            (*child)->Destroy();
        }
    }
}

void MiniGameController::OnEnabled() {
    Listen(GameEventBus::OnCodeValidated(), &MiniGameController::HandleCodeValidated);
}

/// A fade that is cut short must not leave the next level covered.
void MiniGameController::OnDisabled() { FadeImmediate(0); }

// After a CleanupAll these fields are already empty and this does nothing; it matters when the
// controller is destroyed without one.
void MiniGameController::OnDestroyed() { CleanupStepsAndTemplates(); }

// A wrong code resets the LV86 game if one is running. A correct code changes nothing here.
void MiniGameController::HandleCodeValidated(bool isCorrect) {
    if (!isCorrect && _lv86Step) {
        _lv86Step->ResetState();
    }
}

void MiniGameController::CleanupStepsAndTemplates() {
    CleanupEach(_step1, _step3, _step5, level111_MiniGame, level113_MiniGame, level114_MiniGame);
}

engine::Object& MiniGameController::MakeHost(std::string name, engine::Keep keep) {
    engine::Object& host = engine::CreateObject(std::move(name));
    host.SetParent(_worldParent.get(), keep);
    // Set after the parent, so the host sits at the container's origin whichever way of keeping
    // its transform was chosen.
    host.transform().SetLocalPosition(Vec3(0));
    return host;
}

// The index is 0, 1 and 2 for steps 1, 3 and 5, and during a cutscene it still has the value of
// the step before. CutAwayFrom returns at the cutscene's trigger, not at its end, so the next step
// can begin while the cutscene is still playing.
Routine MiniGameController::RunMiniGame() {
    _currentStepIndex = 0;
    co_await RunStep1();
    co_await CutAwayFrom(_step1, _data->original.step2Cutscene);
    _currentStepIndex = 1;
    co_await RunStep3();
    co_await CutAwayFrom(_step3, _data->original.step4Cutscene);
    _currentStepIndex = 2;
    co_await RunStep5();
}

Routine MiniGameController::RunStep1() {
    // The host is made at the call, before the returned routine waits for anything. The routine
    // refers to the step and to the data, so both must outlive it.
    return PlayThrough(Host(_step1, "MG_Step1"), _data->original.step1, *_worldParent);
}

Routine MiniGameController::RunStep3() {
    return PlayThrough(Host(_step3, "MG_Step3"), _data->original.step3, *_worldParent);
}

Routine MiniGameController::RunStep5() {
    return PlayThrough(Host(_step5, "MG_Step5"), _data->original.step5, *_worldParent);
}

/// The finished step's scene stays until the cutscene calls for the next one. The cutscene may then play on over that.
template <class Step>
Routine MiniGameController::CutAwayFrom(Ref<Step> step, CutsceneData cutscene) {
    step->object().SetActive(false);  // Only switched off as yet, since it knows what to clean up.
    const Signal triggered;
    // The cutscene runs as a routine of its own, so it can go on after this one has returned. The
    // callback therefore holds copies of the step's reference and of the signal's setter.
    StartRoutine(RunCutscene(std::move(cutscene), [step, raise = triggered.Setter()] {
        // Tested at the time of the call, since the step may be gone by then, be it through an
        // earlier trigger or with its container.
        if (step) {
            step->Cleanup();
            step->object().Destroy();
        }
        // Raised last, so the old step is cleaned up before the next one is hosted.
        raise();
    }));
    co_await triggered;  // NOLINT(bugprone-use-after-move): clang-tidy 14 misreads routines.
}

Routine MiniGameController::RunCutscene(CutsceneData cutscene, Callback onNextStepTrigger) {
    SpawnedObjects cutsceneObjects;
    bool triggered = false;
    // It captures this routine's locals by reference, so it can be called only while the routine
    // is alive. The copied cutscene data is likewise lent to the player until the wait below ends.
    const Callback trigger = [&] {
        triggered = true;
        Call(onNextStepTrigger);
    };
    co_await MiniGameSpawner::PlayCutscene(&cutscene, *_worldParent, &cutsceneObjects, trigger);
    // A cutscene that ends without having called its trigger would leave CutAwayFrom waiting for
    // good, so the trigger is called here in its place. If it came midway, the flag is set and
    // this is skipped.
    if (!triggered) {
        trigger();
    }
    cutsceneObjects.DestroyAll();
}

void MiniGameController::RunLV86() { Host(_lv86Step, "LV86ConnectLineStep", engine::Keep::World).Init(_data->lv86); }

void MiniGameController::RunLV102() {
    LV102FlipCardStep& game = Host(_lv102, "LV101FlipCardStep", engine::Keep::World);
    // Unlike the other games that take a parent, this one gets its own host instead of the
    // container.
    game.Init(_data->lv102, game.object());
}

void MiniGameController::RunLV103() {
    // The slot list belongs to the class and not to one game, so entries of an earlier run are
    // dropped before Init.
    LV103DraggableRuntime::AllSlots().clear();
    Host(_lv103Step, "LV103Step", engine::Keep::World).Init(_data->lv103, *_worldParent);
}

/// The shoe, the mud on it and the brush, with the effect that the brush plays while mud comes off.
void MiniGameController::LVScratchCards() {
    const LVBongDaConfig& cfg = _data->lvBongDa;
    // Returns the renderer by reference, so that the size and the further components go on the
    // object just made. The position is local to the container and replaces the zero that MakeHost
    // set.
    const auto show = [this](std::string name, Vec2 at, const engine::SpriteRef& sprite, int order) -> auto& {
        engine::Object& shown = MakeHost(std::move(name), engine::Keep::World);
        shown.transform().SetLocalPosition(Vec3(at, 0));
        auto& renderer = shown.AddComponent<engine::SpriteRenderer>();
        renderer.sprite = sprite;
        renderer.sortingOrder = order;
        return renderer;
    };
    show("ShoeBG", Vec2(0), cfg.shoeBackground, 0);
    engine::SpriteRenderer& mud = show("MudLayer", cfg.mudPosition, cfg.mudSprite, cfg.mudSortOrder);
    // The sprite and the size are settled before the ScratchCard is added, because the card copies
    // the mud as soon as it is added.
    ActionHelper::ApplySize(mud.transform(), &mud, cfg.mudSize);
    scratchCard = mud.object().AddComponent<ScratchCard>();  // It takes its copy of the mud at once.
    scratchCard->brushRadius = cfg.brushRadius;
    scratchCard->completionThreshold = cfg.completionThreshold;
    // The handler already on the card is copied into the new one and called first, so assigning
    // here adds to it and does not replace it.
    scratchCard->OnScratchCompleted = [earlier = scratchCard->OnScratchCompleted] {
        Call(earlier);
        Log::Info("[LV132] Complete!");
    };
    // Without a brush sprite the shoe and the mud are still shown, but there is no brush to drag
    // and no effect.
    if (!cfg.brushSprite) {
        return;
    }
    engine::SpriteRenderer& brush = show("Brush", cfg.brushPosition, cfg.brushSprite, cfg.brushSortOrder);
    ActionHelper::ApplySize(brush.transform(), &brush, cfg.brushSize);
    brush.object().AddComponent<engine::CircleCollider>();
    auto& draggable = brush.object().AddComponent<BrushDraggable>();
    draggable.scratchCard = scratchCard;
    if (cfg.scratchVFXPrefab) {
        engine::Object& effect = engine::Instantiate(*cfg.scratchVFXPrefab, _worldParent.get());
        effect.transform().SetLocalPosition(Vec3(0));
        if (auto* emitter = effect.GetComponent<engine::ParticleEmitter>()) {
            // The instance may already be emitting. Stop ends the emission and Clear removes the
            // particles that are out, so nothing shows until the brush plays it. An effect without
            // an emitter at its root stays in the scene but is not linked to the brush.
            emitter->settings.playOnCreation = false;
            emitter->Stop();
            emitter->Clear();
            draggable.scratchVFX = *emitter;
        }
    }
}

void MiniGameController::RunHatDrop() { Host(_hatDrop, "MG_HatDrop").StartGame(_data->hatDrop); }

void MiniGameController::RunMagicWand() { Host(_lv79, "MG_LV79").Begin(_data->lv79, *_worldParent); }

void MiniGameController::RunLV80() {
    // The bulbs report their end, but nothing follows from it: only the code wins the level.
    Host(_lv80, "MG_LV80").Begin(_data->lv80, *_worldParent, [] {});
}

void MiniGameController::RunAnimalFeed() {
    Host(_animalFeed, "AnimalFeedController", engine::Keep::World).StartGame(_data->lv81);
}

void MiniGameController::RunLV104() {
    Host(_lv104, "LV104Step", engine::Keep::World).Init(_data->lv104, *_worldParent);
}

void MiniGameController::RunLV106() {
    Host(_lv106Step, "LV106Step", engine::Keep::World).Init(_data->lv106, *_worldParent);
}

void MiniGameController::RunLV107() {
    // This game is also given the fade canvas, which is empty if none was set and no HUD was
    // registered.
    Host(_lv107Step, "LV107Step", engine::Keep::World).Init(_data->lv107, *_worldParent, _fadeCanvas);
}

void MiniGameController::RunLV111() { level111_MiniGame = RunTemplateGame(_data->lvl111_MiniGame); }

void MiniGameController::RunLV113() { level113_MiniGame = RunTemplateGame(_data->lvl113_MiniGame); }

void MiniGameController::RunLV114() { level114_MiniGame = RunTemplateGame(_data->lvl114_MiniGame); }

// The template itself is checked, so nothing is instantiated on failure. The cover is then lifted,
// as no Reveal will follow to do it, and the caller stores null.
Ref<BaseMiniGame> MiniGameController::RunTemplateGame(const engine::TemplateRef& original) {
    if (!original || original->root().GetComponent<BaseMiniGame>() == nullptr) {
        Log::Error("[MiniGameController] The {} game has no template with a mini-game at its root",
                   engine::NameOf(_data->gameType));
        FadeImmediate(0);
        return nullptr;
    }
    // The cover is full before the instance exists, so the player doesn't see the game being set
    // up.
    FadeImmediate(1);
    const Ref<BaseMiniGame> game = engine::Instantiate(*original, _worldParent.get()).GetComponent<BaseMiniGame>();
    StartRoutine(Reveal(game));
    return game;
}

Routine MiniGameController::Reveal(Ref<BaseMiniGame> game) {
    // Gives the new instance one frame under the full cover before the fade begins.
    co_await engine::NextFrame();
    co_await Fade(1, 0, RevealSeconds);
    // The game may have been destroyed during the 0.6 seconds of the fade. Input is switched on
    // only now, when the cover is gone.
    if (game) {
        game->SetInteractive(true);
    }
}

}  // namespace game
