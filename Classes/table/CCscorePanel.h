// The score panel of the table ("scorePanel.ccbi", the table's
// "myScorePanel"): how many rounds of the match Player, Banker and Tie won,
// and the bead road below them in a scroll view. It slides in and out with
// its own timelines "show panel" and "hide panel"; it takes no touches.
// The road starts scrolled to its top and follows the newest row down.
#pragma once

#include <string>

#include "baccarat/BaccaratType.h"
#include "frame/CCBCustomClass.h"
#include "frame/CCBCustomLoader.h"
#include "stage/Label.h"
#include "stage/ScrollView.h"
#include "table/CClistChips.h"

class CCscorePanel : public CCBCustomClass {
public:
    static stage::RefPtr<CCscorePanel> create() {
        return stage::RefPtr<CCscorePanel>(new CCscorePanel());
    }

    bool onAssignVariable(stage::Ref* target, const std::string& memberName,
                          stage::Node* node) override;
    // Finds the bead road (the scroll view's content) and empties the panel.
    void afterLoadFromCCB() override;
    bool onTouchBegan(stage::Touch& touch) override;

    // Counters to 0 and an empty road.
    void clear();
    // Counts the round's winner and places its bead.
    void addRound(BaccaratType winner, bool playerPair, bool bankerPair);
    void showCount();

    int getPlayerWins() const { return playerWins; }
    int getBankerWins() const { return bankerWins; }
    int getTies() const { return ties; }
    CClistChips* getBeadRoad() const { return beadRoad; }
    stage::Label* getLabel(int winner) const;

private:
    CCscorePanel() = default;

    // Scrolls the road so that its newest bead (or the top) is in view.
    void showLatestRow();

    stage::RefPtr<stage::Label> playerWin;      // "playerWin"
    stage::RefPtr<stage::Label> bankerWin;      // "bankerWin"
    stage::RefPtr<stage::Label> tieNum;         // "tieNum"
    stage::RefPtr<stage::ScrollView> listView;  // "listView"
    CClistChips* beadRoad = nullptr;            // listView's content, owned by it
    int playerWins = 0;
    int bankerWins = 0;
    int ties = 0;
};

using CCscorePanelLoader = CCBClassLoader<CCscorePanel>;
