#include "table/CCscorePanel.h"

#include <algorithm>
#include <cmath>

#include "audio/PokerAudio.h"
#include "frame/BindingConvention.h"
#include "storage/Localisation.h"

namespace {

// Tab captions: dark on the shown page's cream tab, cream on the dark one.
const stage::Color3B kShownTabInk{90, 58, 10};
const stage::Color3B kOtherTabInk{251, 246, 233};

void click() {
    playerEffect(kClickSound, false);
}

}  // namespace

bool CCscorePanel::onAssignVariable(stage::Ref* target, const std::string& memberName,
                                    stage::Node* node) {
    if (target != this) return false;
    return bindMember(memberName, "playerWin", node, playerWin, CCB_BIND_SITE) ||
           bindMember(memberName, "bankerWin", node, bankerWin, CCB_BIND_SITE) ||
           bindMember(memberName, "tieNum", node, tieNum, CCB_BIND_SITE) ||
           bindMember(memberName, "listView", node, listView, CCB_BIND_SITE) ||
           bindMember(memberName, "roadsPage", node, roadsPageNode, CCB_BIND_SITE) ||
           bindMember(memberName, "beadTab", node, beadTab, CCB_BIND_SITE) ||
           bindMember(memberName, "roadsTab", node, roadsTab, CCB_BIND_SITE) ||
           bindMember(memberName, "beadTab_localize", node, beadTabLabel, CCB_BIND_SITE) ||
           bindMember(memberName, "roadsTab_localize", node, roadsTabLabel, CCB_BIND_SITE) ||
           bindMember(memberName, "activeTab", node, activeTab, CCB_BIND_SITE) ||
           bindMember(memberName, "askBankerButton", node, askBankerButton, CCB_BIND_SITE) ||
           bindMember(memberName, "askPlayerButton", node, askPlayerButton, CCB_BIND_SITE) ||
           bindMember(memberName, "askBanker_localize", node, askBankerLabel, CCB_BIND_SITE) ||
           bindMember(memberName, "askPlayer_localize", node, askPlayerLabel, CCB_BIND_SITE) ||
           roads.assignMember(memberName, node);
}

stage::MenuHandler CCscorePanel::onResolveMenuItemSelector(stage::Ref* target,
                                                           const std::string& selectorName) {
    if (target != this) return {};
    return findSelector<CCscorePanel>(this, selectorName,
                                      {{"showBeadRoad:", &CCscorePanel::showBeadRoad},
                                       {"showRoads:", &CCscorePanel::showRoads},
                                       {"askBanker:", &CCscorePanel::askBanker},
                                       {"askPlayer:", &CCscorePanel::askPlayer}});
}

void CCscorePanel::afterLoadFromCCB() {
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
    showLatestRow();
    roads.clear();
    showPage(BeadRoadPage);
}

void CCscorePanel::addRound(BaccaratType winner, bool playerPair, bool bankerPair) {
    if (winner == BaccaratTie) ++ties;
    if (winner == BaccaratBanker) ++bankerWins;
    if (winner == BaccaratPlayer) ++playerWins;
    showCount();
    if (beadRoad) beadRoad->addRound(winner, playerPair, bankerPair);
    showLatestRow();
    roads.addRound(winner, playerPair, bankerPair);
}

void CCscorePanel::showPage(Page shown) {
    page = shown;
    if (listView) listView->setVisible(shown == BeadRoadPage);
    if (roadsPageNode) roadsPageNode->setVisible(shown == RoadsPageShown);
    stage::MenuItem* tab = getTab(shown);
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

void CCscorePanel::showLatestRow() {
    if (!listView || !beadRoad) return;
    const float top = listView->minContainerOffset().y;
    // The view's upper edge on the top of a row, so no row shows cut through
    // its beads and number; what the view holds beyond whole rows goes below.
    const float row = beadRoad->rowHeight();
    const float spare = row > 0 ? std::fmod(listView->getViewSize().height, row) : 0;
    const float offset = beadRoad->getRoundCount() > 0
                             ? std::max(top, std::min(0.0f, spare - beadRoad->newestRowBottom()))
                             : top;
    listView->setContentOffset({listView->getContentOffset().x, offset});
}

void CCscorePanel::showCount() {
    if (tieNum) tieNum->setString(formatStr("%d", ties));
    if (bankerWin) bankerWin->setString(formatStr("%d", bankerWins));
    if (playerWin) playerWin->setString(formatStr("%d", playerWins));
}

stage::Label* CCscorePanel::getLabel(int winner) const {
    if (winner == BaccaratPlayer) return playerWin.get();
    if (winner == BaccaratBanker) return bankerWin.get();
    return tieNum.get();
}
