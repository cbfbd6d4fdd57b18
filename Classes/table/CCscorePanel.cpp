/*
 * Keeps the win counters of a match and passes every round on to the bead road and the roads page,
 * so that the three stay in step. Opening makes the panel modal and stores a call; a touch outside
 * or the close button goes through that call, and close() then plays the hiding timeline and hides
 * the node after a delay. The opened flag guards both the touches and a second close. Only one
 * page is visible at a time, though both are fed whichever is shown.
 */
#include "table/CCscorePanel.h"

#include <algorithm>
#include <cmath>

#include "audio/PokerAudio.h"
#include "frame/TouchHelpers.h"
#include "stage/actions/CompositeActions.h"
#include "stage/actions/InstantActions.h"
#include "stage/actions/IntervalActions.h"
#include "storage/Localisation.h"

namespace {

// Tab captions: dark on the shown page's cream tab, cream on the dark one.
const stage::Color3B kShownTabInk{90, 58, 10};
const stage::Color3B kOtherTabInk{251, 246, 233};

void click() {
    playerEffect(kClickSound, false);
}

}  // namespace

const MemberTable<CCscorePanel>& CCscorePanel::memberTable() {
    // Built in a lambda because withPart() has to add the table of the roads member before the
    // result becomes const; as a static it is made once.
    static const MemberTable<CCscorePanel> members = [] {
        MemberTable<CCscorePanel> table(CCB_BIND_SITE,
                                        {{"playerWin", &CCscorePanel::playerWin},
                                         {"bankerWin", &CCscorePanel::bankerWin},
                                         {"tieNum", &CCscorePanel::tieNum},
                                         {"listView", &CCscorePanel::listView},
                                         {"roadsPage", &CCscorePanel::roadsPageNode},
                                         {"beadTab", &CCscorePanel::beadTab},
                                         {"roadsTab", &CCscorePanel::roadsTab},
                                         {"beadTab_localize", &CCscorePanel::beadTabLabel},
                                         {"roadsTab_localize", &CCscorePanel::roadsTabLabel},
                                         {"activeTab", &CCscorePanel::activeTab},
                                         {"askBankerButton", &CCscorePanel::askBankerButton},
                                         {"askPlayerButton", &CCscorePanel::askPlayerButton},
                                         {"askBanker_localize", &CCscorePanel::askBankerLabel},
                                         {"askPlayer_localize", &CCscorePanel::askPlayerLabel}});
        table.withPart(&CCscorePanel::roads, RoadsPage::memberTable());
        return table;
    }();
    return members;
}

const SelectorTable<CCscorePanel>& CCscorePanel::selectorTable() {
    static const SelectorTable<CCscorePanel> selectors{
        {"showBeadRoad:", &CCscorePanel::showBeadRoad},
        {"showRoads:", &CCscorePanel::showRoads},
        {"askBanker:", &CCscorePanel::askBanker},
        {"askPlayer:", &CCscorePanel::askPlayer},
        {"closeClick:", &CCscorePanel::closeClick}};
    return selectors;
}

void CCscorePanel::afterLoadFromCCB() {
    // A list view without a CClistChips as its content leaves this null, and the panel then works
    // without a bead road. It has to be set before clear(), which empties the road through it.
    beadRoad = listView ? dynamic_cast<CClistChips*>(listView->getContainer()) : nullptr;
    clear();
}

void CCscorePanel::open(std::function<void()> onClose) {
    closeCall = std::move(onClose);
    // Cancels the delayed Hide of a close() less than kCloseSeconds ago; otherwise it would make
    // the newly opened panel vanish.
    stopAllActions();
    setVisible(true);
    runTimeline("show panel");
    // A modal pop-up: asked before the table, its own menus and scroll views
    // still work; a touch outside it closes it.
    setTouchPriority(kModalPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    opened = true;
}

void CCscorePanel::close() {
    // A second call does nothing, so the hiding timeline is not started again on a closed panel.
    if (!opened) return;
    // Touches are refused from here on, while the panel is still visible for its hiding timeline.
    opened = false;
    setTouchEnabled(false);
    stopAllActions();
    runTimeline("hide panel");
    // Then it is out of sight, and its labels count as nothing on the screen.
    runAction(
        stage::Sequence::create({stage::DelayTime::create(kCloseSeconds), stage::Hide::create()}));
}

bool CCscorePanel::onTouchBegan(stage::Touch& touch) {
    if (!opened) return false;
    const stage::Vec2 point = getTruePositon(this, convertTouchToNodeSpace(touch));
    // Only a touch outside is claimed. One inside is turned down here, so the tabs, buttons and
    // scroll view can have it.
    if (CCRectContainsPoint(point, this)) return false;
    closeClick(nullptr);
    return true;
}

void CCscorePanel::closeClick(stage::Ref*) {
    click();
    // The call runs from a copy, so it stays whole even if it replaces closeCall through open()
    // while running. Without a call the panel closes itself.
    const std::function<void()> call = closeCall;
    if (call) {
        call();
    } else {
        close();
    }
}

void CCscorePanel::clear() {
    playerWins = bankerWins = ties = 0;
    showCount();
    if (beadRoad) beadRoad->clear();
    // Comes after the bead road is emptied, since the scroll offset is worked out from its count
    // of rounds.
    showLatestColumn();
    roads.clear();
    showPage(BeadRoadPage);
}

void CCscorePanel::addRound(BaccaratType winner, bool playerPair, bool bankerPair) {
    // A winner that is none of the three changes no counter, and the bead road places nothing for
    // it either.
    if (winner == BaccaratTie) ++ties;
    if (winner == BaccaratBanker) ++bankerWins;
    if (winner == BaccaratPlayer) ++playerWins;
    showCount();
    if (beadRoad) beadRoad->addRound(winner, playerPair, bankerPair);
    // The new bead has to be in place first: it may start a column and widen the content, and both
    // enter the offset.
    showLatestColumn();
    roads.addRound(winner, playerPair, bankerPair);
}

void CCscorePanel::showPage(Page shown) {
    page = shown;
    if (listView) listView->setVisible(shown == BeadRoadPage);
    if (roadsPageNode) roadsPageNode->setVisible(shown == RoadsPageShown);
    // The marker takes the position of the shown page's tab, so moving a tab in the layout needs
    // no change here.
    stage::MenuItem* tab = shown == BeadRoadPage ? beadTab.get() : roadsTab.get();
    if (activeTab && tab) activeTab->setPosition(tab->getPosition());
    if (beadTabLabel) beadTabLabel->setColor(shown == BeadRoadPage ? kShownTabInk : kOtherTabInk);
    if (roadsTabLabel)
        roadsTabLabel->setColor(shown == RoadsPageShown ? kShownTabInk : kOtherTabInk);
}

void CCscorePanel::showBeadRoad(stage::Ref*) {
    click();
    showPage(BeadRoadPage);
}

void CCscorePanel::showRoads(stage::Ref*) {
    click();
    showPage(RoadsPageShown);
}

void CCscorePanel::askBanker(stage::Ref*) {
    click();
    roads.ask(true);
}

void CCscorePanel::askPlayer(stage::Ref*) {
    click();
    roads.ask(false);
}

void CCscorePanel::showLatestColumn() {
    if (!listView || !beadRoad) return;
    // The newest column at the view's right edge once the road is wider than the view.
    const float right = beadRoad->getRoundCount() > 0 ? beadRoad->newestColumnRight() : 0;
    // The offset is negative when the road is moved left. A view 300 wide with the newest column
    // ending at 420 gives -120; with an end at 200 the inner min gives 0, so the road stays at its
    // start. The outer max keeps it from going below the view's own minimum.
    const float offset = std::max(listView->minContainerOffset().x,
                                  std::min(0.0f, listView->getViewSize().width - right));
    // Only x is set anew; the vertical offset is kept.
    listView->setContentOffset({offset, listView->getContentOffset().y});
}

void CCscorePanel::showCount() {
    if (tieNum) tieNum->setString(formatStr("%d", ties));
    if (bankerWin) bankerWin->setString(formatStr("%d", bankerWins));
    if (playerWin) playerWin->setString(formatStr("%d", playerWins));
}
