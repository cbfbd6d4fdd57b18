// Playing without a mouse, through the real scenes: the focus ring goes over
// every button of the main menu in reading order and round, into a pop-up and
// back; the quit question is answered by keys alone; a whole round at the
// table is picked, bet, dealt, rebet and cleared by keys.
#include <gtest/gtest.h>

#include <set>

#include "DesktopRun.h"
#include "control/BaccaratControl.h"
#include "screens/CCmainInterface.h"
#include "screens/helpMain.h"
#include "screens/signInDialog.h"
#include "stage/base/TextRef.h"
#include "stage/nodes/ScrollView.h"
#include "table/CCdesktop.h"
#include "widgets/quitChoose.h"

using namespace desktoptest;

namespace {

// The ring belongs to the one shared Director, so this always speaks of the run now open.
stage::MenuFocus& focus() {
    return stage::Director::shared().getMenuFocus();
}

// Worked out anew at each call, so the list changes with what is on screen: it shrinks to two
// items while the quit question is up.
std::vector<stage::MenuItem*> reachable() {
    return stage::MenuFocus::reachableItems(stage::Director::shared().getTouchDispatcher());
}

// The frame name of an item's normal picture, as the scene file names it.
std::string pictureOf(const stage::MenuItem* item) {
    // Empty for an item that is no sprite item, has no normal picture, or whose picture carries no
    // name; a failed or null dynamic_cast ends in the same answer.
    const auto* sprite = dynamic_cast<const stage::MenuItemSprite*>(item);
    if (!sprite || !sprite->getNormalImage()) return "";
    const auto* name = dynamic_cast<stage::TextRef*>(sprite->getNormalImage()->getUserObject());
    return name ? name->getText() : "";
}

// The middle is taken in the item's own space and turned into world space, so that items under
// different parents can be compared. A greater y is higher on the screen.
stage::Vec2 centreOf(const stage::MenuItem* item) {
    const stage::Size size = item->getContentSize();
    return item->convertToWorldSpace({size.width / 2, size.height / 2});
}

class KeyboardPlay : public ::testing::Test {
protected:
    void open(const std::string& language) {
        run = std::make_unique<DesktopRun>(language,
                                           [] { gametest::usePlayer("KeyboardPlayer", 50'000); });
        run->frames(2);
    }
    // Two frames follow each press, so a check right after it sees their result. Tests add more
    // frames where a pop-up or a new scene has to arrive.
    void key(SDL_Keycode code, Uint16 modifiers = KMOD_NONE) {
        run->key(code, modifiers);
        run->frames(2);
    }
    // Tabs until the ring is on the button of `picture`; false when a whole round passes.
    bool tabTo(const std::string& picture) {
        // The ring is looked at before each Tab, hence `<=`: with three buttons and no ring, the
        // first look finds nothing and the next three see each button once. With `<` the last
        // button would be missed.
        for (std::size_t i = 0; i <= reachable().size(); ++i) {
            if (focus().focused() && pictureOf(focus().focused()) == picture) return true;
            key(SDLK_TAB);
        }
        return false;
    }
    std::unique_ptr<DesktopRun> run;
};

TEST_F(KeyboardPlay, TabGoesOverEveryButtonOfTheMenuInReadingOrderAndRound) {
    for (const char* language : {"en", "zh"}) {
        SCOPED_TRACE(language);
        open(language);
        ASSERT_NE(run->find<CCmainInterface>(), nullptr);
        EXPECT_EQ(focus().focused(), nullptr) << "no ring before a focus key";
        // Every enabled, visible button of the menu, and only those.
        std::set<stage::MenuItem*> buttons;
        for (stage::MenuItem* item :
             gametest::findAll<stage::MenuItem>(stage::Director::shared().getRunningScene())) {
            bool shown = item->isEnabled();
            // One hidden ancestor is enough to hide an item, so the walk goes up to the root of
            // the scene.
            for (const stage::Node* n = item; n; n = n->getParent())
                shown = shown && n->isVisible();
            if (shown) buttons.insert(item);
        }
        const std::vector<stage::MenuItem*> order = reachable();
        // Compared as sets, since the walk through the scene need not follow reading order; the
        // order itself is checked further down.
        ASSERT_EQ(std::set<stage::MenuItem*>(order.begin(), order.end()), buttons);
        // Two empty lists would also be equal, so two buttons known to be on the menu are looked
        // for by name.
        for (const char* picture : {"btnStart_zh.png", "btnSetup.png"}) {
            EXPECT_NE(std::find_if(order.begin(), order.end(),
                                   [&](auto* item) { return pictureOf(item) == picture; }),
                      order.end())
                << picture;
        }

        std::vector<stage::MenuItem*> visited;
        // With no ring yet, the first Tab lands on the first button, so as many Tabs as buttons
        // visit each one once.
        for (std::size_t i = 0; i < order.size(); ++i) {
            key(SDLK_TAB);
            visited.push_back(focus().focused());
        }
        EXPECT_EQ(visited, order);
        // Reading order: each next button is lower, or on the same row further right.
        for (std::size_t i = 1; i < order.size(); ++i) {
            const stage::Vec2 a = centreOf(order[i - 1]);
            const stage::Vec2 b = centreOf(order[i]);
            // Up to 30 points of height count as the same row: from (100,200) to (180,215) passes
            // as a step right, while (80,215) fails, being neither lower nor further right.
            EXPECT_TRUE(b.y < a.y || (std::abs(b.y - a.y) < 30 && b.x > a.x))
                << pictureOf(order[i - 1]) << " then " << pictureOf(order[i]);
        }
        key(SDLK_TAB);
        EXPECT_EQ(focus().focused(), order.front()) << "round the end";
        key(SDLK_TAB, KMOD_LSHIFT);
        EXPECT_EQ(focus().focused(), order.back()) << "Shift+Tab goes back";

        // An arrow goes to the nearest button that way, and no further than the last.
        key(SDLK_UP);
        EXPECT_GT(centreOf(focus().focused()).y, centreOf(order.back()).y);
        // As many presses as there are buttons is enough to reach the bottom; the spare ones must
        // leave the ring there instead of taking it round to the top.
        for (std::size_t i = 0; i < order.size(); ++i) key(SDLK_DOWN);
        const stage::Vec2 lowest = centreOf(focus().focused());
        // The same 30 points are allowed here, because the ring may stop on a button of the bottom
        // row that stands slightly above its neighbour.
        for (stage::MenuItem* item : order) EXPECT_GE(centreOf(item).y, lowest.y - 30);

        // A touch hides the ring; the next Tab brings it back on the first button.
        run->tap(run->find<CCmainInterface>()->bound<stage::Sprite>("mainInfo"));
        run->frames(2);
        EXPECT_EQ(focus().focused(), nullptr);
        // open() builds the new run before its assignment drops the old one, so without this reset
        // the two languages' runs would overlap.
        run.reset();
    }
}

TEST_F(KeyboardPlay, APopUpTakesTheRingAndGivesItBackWhenItCloses) {
    open("en");
    ASSERT_TRUE(tabTo("btnSetup.png"));
    stage::MenuItem* setup = focus().focused();
    key(SDLK_RETURN);
    run->frames(20);
    // Opened from the ring's button, the pop-up has the ring at once; the quit question asked by
    // Esc starts without one.
    ASSERT_NE(focus().focused(), nullptr);
    EXPECT_NE(focus().focused(), setup) << "the ring is in the settings pop-up";
    // A full round of Tabs inside the pop-up, so a way out at either end of its list would show.
    for (std::size_t i = 0; i < reachable().size(); ++i) {
        key(SDLK_TAB);
        EXPECT_NE(focus().focused(), setup) << "nothing beneath the pop-up is reached";
    }
    key(SDLK_ESCAPE);
    run->frames(20);
    EXPECT_EQ(focus().focused(), setup);
}

TEST_F(KeyboardPlay, TheQuitQuestionIsAnsweredByKeysAlone) {
    open("en");
    key(SDLK_ESCAPE);
    run->frames(20);
    ASSERT_NE(run->find<quitChoose>(), nullptr);
    EXPECT_EQ(focus().focused(), nullptr) << "asked by Esc, with no ring yet";
    ASSERT_EQ(reachable().size(), 2u) << "OK and Cancel, nothing of the menu beneath";

    key(SDLK_TAB);
    EXPECT_EQ(pictureOf(focus().focused()), "btnOk_zh.png");
    key(SDLK_RIGHT);
    const std::string cancel = pictureOf(focus().focused());
    EXPECT_NE(cancel, "btnOk_zh.png");
    // Space presses the button under the ring, here Cancel: the question closes and the game goes
    // on.
    key(SDLK_SPACE);
    run->frames(20);
    EXPECT_EQ(run->find<quitChoose>(), nullptr);
    EXPECT_FALSE(stage::Director::shared().isEnded());
    EXPECT_EQ(focus().focused(), nullptr) << "the menu as it was: no ring";

    key(SDLK_ESCAPE);
    run->frames(20);
    // Asked again, the question starts without a ring, so one Tab reaches OK.
    key(SDLK_TAB);
    key(SDLK_RETURN);
    EXPECT_TRUE(stage::Director::shared().isEnded()) << "OK leaves the game";
}

TEST_F(KeyboardPlay, SpaceIsTypedIntoANameNotPressedOnTheRingsButton) {
    open("en");
    // Either picture will do. The second search goes on from where the first left the ring, and
    // still passes every button because Tab goes round.
    ASSERT_TRUE(tabTo("btnLogin_zh.png") || tabTo("btnLogin.png"));
    key(SDLK_RETURN);
    run->frames(20);
    auto* dialog = run->find<signInDialog>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(focus().focused(), nullptr);
    run->type("Ann");
    // SDL reports a typed space both as a key press and as text, so both are sent: the press must
    // not set off the ring's button, and the text must add exactly one space.
    key(SDLK_SPACE);
    run->type(" ");
    run->type("Lee");
    EXPECT_EQ(run->find<signInDialog>(), dialog);
    EXPECT_EQ(dialog->getTypedName(), "Ann Lee");
}

TEST_F(KeyboardPlay, AWholeRoundAtTheTableByKeys) {
    open("en");
    ASSERT_TRUE(tabTo("btnStart_zh.png"));
    key(SDLK_RETURN);
    run->frames(4 * 60);
    CCdesktop* table = run->find<CCdesktop>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(focus().focused(), nullptr) << "a new screen: Space deals, no button is pressed";
    BaccaratControl& control = BaccaratControl::shared();

    // The table opens with its smallest chip picked.
    ASSERT_NE(table->betting().selectedChip(), nullptr);
    EXPECT_EQ(table->betting().kindOf(table->betting().selectedChip()), 0);
    key(SDLK_2);
    // Chip kinds count from 0, so key 2 picks kind 1.
    EXPECT_EQ(table->betting().kindOf(table->betting().selectedChip()), 1);
    struct Bet {
        SDL_Keycode key;
        Uint16 modifiers;
        int area;
    };
    // Plain P and T bet on the areas themselves; with Shift, left or right, P and B bet on the
    // pairs.
    const Bet bets[] = {{SDLK_p, KMOD_NONE, BaccaratPlayer},
                        {SDLK_t, KMOD_NONE, BaccaratTie},
                        {SDLK_p, KMOD_LSHIFT, BaccaratPlayerPair},
                        {SDLK_b, KMOD_RSHIFT, BaccaratBankerPair}};
    for (const Bet& bet : bets) {
        key(bet.key, bet.modifiers);
        EXPECT_EQ(control.getBetJetton(0, bet.area, 1), 1) << bet.area;
    }
    // The table's own rules decide: no Banker beside a Player bet.
    key(SDLK_b);
    EXPECT_EQ(control.getBetJetton(0, BaccaratBanker, -1), 0);
    key(SDLK_3);
    key(SDLK_t);
    EXPECT_EQ(control.getBetJetton(0, BaccaratTie, 2), 1);
    // Here -1 takes in every area and every chip kind: four chips of kind 1 and one of kind 2 make
    // 5, so the refused Banker bet left nothing behind.
    EXPECT_EQ(control.getBetJetton(0, -1, -1), 5);

    key(SDLK_c);
    EXPECT_EQ(control.getBetJetton(0, -1, -1), 0) << "C clears";
    key(SDLK_1);
    // Banker is open again now that C has taken the Player bet away, and two presses lay two chips
    // of kind 0.
    key(SDLK_b);
    key(SDLK_b);
    key(SDLK_SPACE);
    EXPECT_FALSE(table->betting().isBettingOpen()) << "Space deals";
    // Long enough for the cards to be dealt and the round settled; betting must be open again
    // before R can be tried.
    run->frames(12 * 60);
    ASSERT_TRUE(table->betting().isBettingOpen()) << "the round is over";
    // The bets just played are now kept as the previous ones, and R below must lay the same two
    // chips.
    EXPECT_EQ(control.getPrevBetJetton(0, BaccaratBanker, 0), 2);

    key(SDLK_r);
    EXPECT_EQ(control.getBetJetton(0, BaccaratBanker, 0), 2) << "R rebets";
    key(SDLK_KP_ENTER);
    EXPECT_FALSE(table->betting().isBettingOpen()) << "Enter deals too";
    run->frames(12 * 60);

    key(SDLK_F1);
    run->frames(20);
    helpMain* help = run->find<helpMain>();
    ASSERT_NE(help, nullptr);
    key(SDLK_SPACE);
    EXPECT_TRUE(run->find<helpMain>()) << "Space with no ring on the help deals nothing";
    // The page scrolls by keys: Page Down a page, Down with no button below a little.
    auto* page = help->bound<stage::ScrollView>("content");
    // The offset's y grows as the page moves down, so Page Down must raise it and Down must end
    // between the top and a full page.
    const float top = page->getContentOffset().y;
    key(SDLK_PAGEDOWN);
    const float pageDown = page->getContentOffset().y;
    EXPECT_GT(pageDown, top);
    key(SDLK_PAGEUP);
    EXPECT_FLOAT_EQ(page->getContentOffset().y, top);
    key(SDLK_DOWN);
    EXPECT_GT(page->getContentOffset().y, top);
    EXPECT_LT(page->getContentOffset().y, pageDown);
    EXPECT_EQ(focus().focused(), nullptr) << "reading on, not jumping to a button";
    key(SDLK_ESCAPE);
    run->frames(20);
    EXPECT_EQ(run->find<helpMain>(), nullptr);
}

}  // namespace
