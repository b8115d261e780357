/*
 * Plays the search help, which sends a magnifier on a tour over the keys and then marks the next
 * letter of the code. Each search costs one item. The tests read the marks from the keys' tint and
 * size, and they cut into the tour with a second tap, a wrong code or a change of level to see
 * what is left afterwards.
 */
#include "core/levels/LevelManager.h"
#include "gameplay/code/CodeButtonPool.h"
#include "shell/hud/UIManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

class SearchFeatureTest : public test::GameTest {
protected:
    /// The characters of the keys that are tinted, in slot order. Exactly those must be enlarged.
    static std::string Marked() {
        std::string marked;
        for (const Ref<CodeButton>& key : CodeButtonPool::LiveButtons()) {
            const bool tinted = key->object().GetComponent<engine::UiImage>()->color.r < 1;
            EXPECT_EQ(key->transform().localScale().x != 1, tinted) << key->Character();
            marked += tinted ? key->Character() : "";
        }
        return marked;
    }

    static const std::string& Label() { return UIManager::LiveBar()->searchCountText->text; }
};

TEST_F(SearchFeatureTest, MarksTheCodeInOrderAndRestsUntilTheNextLevel) {
    Play("pref item_search_count 5\nstart 2\nwait 1");
    // The code BUD is searched from its first letter on, but Marked reads in slot order, where D
    // comes before U and U before B.
    for (const char* marked : {"B", "UB", "DUB"}) {
        // The second tap falls into the running tour and must cost nothing: three rounds take the
        // stock from 5 to 2.
        Play("tap @SearchButton\nwait 0.5\nexpect visible @Magnifier\ntap @SearchButton");
        EXPECT_THAT(Label(), testing::StartsWith("."));
        Play("wait 2.2\nexpect hidden @Magnifier");
        EXPECT_EQ(Marked(), marked);
    }
    Play("expect hidden @SearchButton\nexpect pref item_search_count 2");
    EXPECT_EQ(Label(), "x2");
    EXPECT_EQ(log.Count("SpendResource — resource_type=booster resource_name=Search"), 3);

    Play("type BUD\ntap @CheckButton");
    LevelManager::Instance()->GoToLevelNoLoading(2);
    Play("wait 2\nexpect visible @SearchButton");
    EXPECT_EQ(Marked(), "");
}

TEST_F(SearchFeatureTest, TheLastLetterStaysOffThoughItsTourEndsDuringAWrongCodesHold) {
    Play("pref item_search_count 5\nstart 2\nwait 1");
    Play("tap @SearchButton\nwait 2.5\ntap @SearchButton\nwait 2.5\ntap @SearchButton\nwait 1.9");
    // The third tour is 1.9 s old when the wrong code is checked. The end of the hold gives the
    // hint button back, but the search button has to stay away.
    Play("type U\ntap @CheckButton\nexpect visible @Magnifier\nwait 0.7\nexpect state Playing");
    Play("expect hidden @SearchButton\nexpect visible @HintButton\ntap @SearchButton\nwait 3");
    EXPECT_EQ(Marked(), "DUB");
    EXPECT_EQ(Label(), "x2");
}

TEST_F(SearchFeatureTest, ATourEndsWithItsLevel) {
    Play("start 2\nwait 1\ntap @SearchButton\nwait 0.5");
    LevelManager::Instance()->GoToLevelNoLoading(2);
    Play("wait 3\nexpect hidden @Magnifier");
    EXPECT_EQ(Marked(), "");
    Play("tap @SearchButton\nwait 3");
    EXPECT_EQ(Marked(), "W");
}

TEST_F(SearchFeatureTest, ACharacterWithoutAKeyGivesTheItemBack) {
    Play("start 2\nwait 1");
    // With the keys handed back, the search for B finds none, so no tour may start.
    CodeButtonPool::Live()->ReturnAll();
    Play("tap @SearchButton\nexpect pref item_search_count 3\nexpect hidden @Magnifier");
    EXPECT_EQ(log.Count("Không tìm được button cho 'B'."), 1);
}

}  // namespace
}  // namespace game
