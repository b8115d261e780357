#include "core/state/GameManager.h"
#include "engine/scene/Hierarchy.h"
#include "engine/ui/RectTransform.h"
#include "shell/hud/BottomInGameLayout.h"
#include "shell/hud/UIManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

class HudEntranceTest : public test::GameTest {
protected:
    /// The parts that slide in, by their anchored places.
    static std::vector<Vec2> Places() {
        const BottomInGameLayout& bar = *UIManager::LiveBar();
        std::vector<Vec2> places;
        for (const engine::RectTransform* rect :
             {engine::FindObject("TopBar")->GetComponent<engine::RectTransform>(), bar.codeDisplayAreaRect.get(),
              bar.hintButtonRect.get(), bar.searchButtonRect.get()}) {
            places.push_back(rect->anchoredPosition());
        }
        return places;
    }

    /// As a level that comes in does.
    static void Enter() {
        GameManager::Instance()->ChangeState(GameState::Loading);
        GameManager::Instance()->ChangeState(GameState::Playing);
    }
};

TEST_F(HudEntranceTest, AnEntranceOverAnotherLeavesTheHudWhereItBelongsOnEveryScreen) {
    Play("start 2\nwait 2");
    const std::vector<Vec2> resting = Places();
    for (const double slidingFor : {0.35, 0.6}) {  // Waiting to slide, and half-way.
        Enter();
        Play(fmt::format("wait {}", slidingFor));
        EXPECT_NE(Places(), resting);
        Enter();
        Play("wait 2");
        EXPECT_EQ(Places(), resting);
    }

    phone.world().Resize({1536, 2048});
    Enter();
    Play("wait 0.6");
    phone.world().Resize({1080, 2400});
    Play("wait 2\nexpect visible @HintButton\nexpect visible @SearchButton\nexpect visible @SettingsButton");
    EXPECT_EQ(Places(), resting);
}

}  // namespace
}  // namespace game
