#pragma once

#include <memory>
#include <string>

#include "core/Engine.h"
#include "engine/scene/Template.h"

namespace engine {
class CanvasGroup;
}

namespace game {

struct CutsceneData;
struct MiniGameData;

class AnimalFeedController;
class BaseMiniGame;
class LV86ConnectLineStep;
class LV102FlipCardStep;
class LV103Step;
class ScratchCard;
class HatDropController;
class LV79MagicWandStep;
class LV80Step;
class LV104Step;
class LV106Step;
class LV107Step;
class Step1TapSequenceStep;
class Step3FlowerArrangeStep;
class Step5CardPickStep;

/// Runs the mini-game of the current level. The level builder makes one inside the level's container, under which
/// the game builds everything, so the game ends with the container. It reports nothing: the level is won by its code.
class MiniGameController : public engine::Component {
public:
    /// Once for each controller.
    void StartMiniGame(std::shared_ptr<const MiniGameData> data, engine::Object& worldParent);

    /// Which hint picture fits: 0, or in the five-step game 0 to 2 for its three playable steps.
    [[nodiscard]] int CurrentStepIndex() const { return _currentStepIndex; }
    void SetCurrentStepIndex(int index) { _currentStepIndex = index; }

    /// The canvas that covers the scene; the HUD's unless one is given before the start.
    void SetFadeCanvas(engine::CanvasGroup& canvas);
    void FadeImmediate(float alpha);
    Routine Fade(float fromAlpha, float toAlpha, float duration);

    /// Stops the game and destroys all that is in the container, this controller included.
    void CleanupAll();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void RetireEarlierGames();
    void StartRunner();
    void HandleCodeValidated(bool isCorrect);
    void CleanupStepsAndTemplates();

    /// A new object at the container's origin with a `Game` on it, which `field` then refers to. With `Keep::World`
    /// it takes on neither the container's rotation nor its scale.
    template <class Game>
    Game& Host(Ref<Game>& field, std::string name, engine::Keep keep = engine::Keep::Local) {
        field = MakeHost(std::move(name), keep).template AddComponent<Game>();
        return *field;
    }
    engine::Object& MakeHost(std::string name, engine::Keep keep);

    // The five-step game.
    Routine RunMiniGame();
    Routine RunStep1();
    Routine RunStep3();
    Routine RunStep5();
    Routine RunCutscene(CutsceneData cutscene, Callback onNextStepTrigger);
    template <class Step>
    Routine CutAwayFrom(Ref<Step> step, CutsceneData cutscene);

    // The one-level games.
    void RunLV86();
    void RunLV102();
    void RunLV103();
    void LVScratchCards();
    // The games of one level each.
    void RunHatDrop();
    void RunMagicWand();
    void RunLV80();
    void RunAnimalFeed();
    void RunLV104();
    void RunLV106();
    void RunLV107();

    // The games that are one template each.
    void RunLV111();
    void RunLV113();
    void RunLV114();
    Ref<BaseMiniGame> RunTemplateGame(const engine::TemplateRef& original);
    Routine Reveal(Ref<BaseMiniGame> game);

    std::shared_ptr<const MiniGameData> _data;
    Ref<engine::Object> _worldParent;
    Ref<engine::CanvasGroup> _fadeCanvas;
    int _currentStepIndex = 0;

    Ref<Step1TapSequenceStep> _step1;
    Ref<Step3FlowerArrangeStep> _step3;
    Ref<Step5CardPickStep> _step5;

    Ref<LV86ConnectLineStep> _lv86Step;
    Ref<LV102FlipCardStep> _lv102;
    Ref<LV103Step> _lv103Step;
    Ref<ScratchCard> scratchCard;  // NOLINT(readability-identifier-naming)
    // The running game of one level, if it is one of these.
    Ref<HatDropController> _hatDrop;
    Ref<LV79MagicWandStep> _lv79;
    Ref<LV80Step> _lv80;
    Ref<AnimalFeedController> _animalFeed;
    Ref<LV104Step> _lv104;
    Ref<LV106Step> _lv106Step;
    Ref<LV107Step> _lv107Step;

    // NOLINTBEGIN(readability-identifier-naming)
    Ref<BaseMiniGame> level111_MiniGame;
    Ref<BaseMiniGame> level113_MiniGame;
    Ref<BaseMiniGame> level114_MiniGame;
    // NOLINTEND(readability-identifier-naming)
};

}  // namespace game
