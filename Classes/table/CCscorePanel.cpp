#include "table/CCscorePanel.h"

#include <algorithm>

#include "frame/BindingConvention.h"
#include "storage/Localisation.h"

bool CCscorePanel::onAssignVariable(stage::Ref* target, const std::string& memberName,
                                    stage::Node* node) {
    if (target != this) return false;
    return bindMember(memberName, "playerWin", node, playerWin, CCB_BIND_SITE) ||
           bindMember(memberName, "bankerWin", node, bankerWin, CCB_BIND_SITE) ||
           bindMember(memberName, "tieNum", node, tieNum, CCB_BIND_SITE) ||
           bindMember(memberName, "listView", node, listView, CCB_BIND_SITE);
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
}

void CCscorePanel::addRound(BaccaratType winner, bool playerPair, bool bankerPair) {
    if (winner == BaccaratTie) ++ties;
    if (winner == BaccaratBanker) ++bankerWins;
    if (winner == BaccaratPlayer) ++playerWins;
    showCount();
    if (beadRoad) beadRoad->addRound(winner, playerPair, bankerPair);
    showLatestRow();
}

void CCscorePanel::showLatestRow() {
    if (!listView || !beadRoad) return;
    const float top = listView->minContainerOffset().y;
    const float offset = beadRoad->getRoundCount() > 0
                             ? std::max(top, std::min(0.0f, -beadRoad->newestRowBottom()))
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
