/*
 * Keeps the tally of winners and feeds each round to both pages, so the hidden one is up to date
 * when its tab is tapped. addRound and clear follow the same path: change the counters, write them
 * to the labels, update the bead road, scroll it, then update the roads. The scroll step reads the
 * bead road's state and so has to follow its update. Nodes bound from the scene are tested for
 * null before use, so a scene without one of them loses just that display.
 */
#include "table/CCscorePanel.h"

#include <algorithm>
#include <cmath>

#include "audio/PokerAudio.h"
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
    // Built in a lambda because withPart has to add the members of `roads` before the table
    // becomes const; the static runs it once, on the first call.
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
        {"askPlayer:", &CCscorePanel::askPlayer}};
    return selectors;
}

void CCscorePanel::afterLoadFromCCB() {
    // Must come before clear, which works through beadRoad. If the scroll view holds a node of
    // another class the cast gives null, and the counters and the roads page work on without
    // beads.
    beadRoad = listView ? dynamic_cast<CClistChips*>(listView->getContainer()) : nullptr;
    clear();
}

bool CCscorePanel::onTouchBegan(stage::Touch&) {
    return false;
}

void CCscorePanel::clear() {
    playerWins = bankerWins = ties = 0;
    showCount();
    if (beadRoad) beadRoad->clear();
    // With the bead road just emptied, this scrolls back to the top.
    showLatestRow();
    roads.clear();
    showPage(BeadRoadPage);
}

void CCscorePanel::addRound(BaccaratType winner, bool playerPair, bool bankerPair) {
    // A winner that is none of the three raises no counter, yet is still passed on to both roads.
    if (winner == BaccaratTie) ++ties;
    if (winner == BaccaratBanker) ++bankerWins;
    if (winner == BaccaratPlayer) ++playerWins;
    showCount();
    // The bead goes in before showLatestRow, which reads the road's new count and lowest row.
    if (beadRoad) beadRoad->addRound(winner, playerPair, bankerPair);
    showLatestRow();
    roads.addRound(winner, playerPair, bankerPair);
}

// Makes no sound itself, so clear can switch pages silently; the tab handlers add the click.
void CCscorePanel::showPage(Page shown) {
    page = shown;
    if (listView) listView->setVisible(shown == BeadRoadPage);
    if (roadsPageNode) roadsPageNode->setVisible(shown == RoadsPageShown);
    // The highlight is one sprite moved to the place of the shown page's tab.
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
    // True asks for a Banker win, false, as in askPlayer, for a Player win.
    roads.ask(true);
}

void CCscorePanel::askPlayer(stage::Ref*) {
    click();
    roads.ask(false);
}

void CCscorePanel::showLatestRow() {
    if (!listView || !beadRoad) return;
    // The offset at which the road's upper edge meets the view's; larger values move the road up
    // and show lower rows.
    const float top = listView->minContainerOffset().y;
    // The view's upper edge on the top of a row, so no row shows cut through
    // its beads and number; what the view holds beyond whole rows goes below.
    const float row = beadRoad->rowHeight();
    // A view 100 high with rows of 30 has 10 to spare. The zero check keeps fmod from dividing by
    // 0 when the road has no template.
    const float spare = row > 0 ? std::fmod(listView->getViewSize().height, row) : 0;
    // Puts the newest row's lower edge `spare` above the view's bottom: with 10 to spare and that
    // edge at 200, the offset is -190. The limit of 0 stops the road at its own lower edge, and
    // `top`, applied last, stops it at its upper one while few rows are filled.
    const float offset = beadRoad->getRoundCount() > 0
                             ? std::max(top, std::min(0.0f, spare - beadRoad->newestRowBottom()))
                             : top;
    // Only the vertical offset changes; the horizontal one is kept.
    listView->setContentOffset({listView->getContentOffset().x, offset});
}

void CCscorePanel::showCount() {
    if (tieNum) tieNum->setString(formatStr("%d", ties));
    if (bankerWin) bankerWin->setString(formatStr("%d", bankerWins));
    if (playerWin) playerWin->setString(formatStr("%d", playerWins));
}
