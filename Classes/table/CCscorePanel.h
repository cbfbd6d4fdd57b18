// The score panel of the table ("scorePanel.ccbi", the table's
// "myScorePanel"), the full roads view: how many rounds of the match
// Player, Banker and Tie won, and two pages under two tabs: the bead road in
// a scroll view, and the roads (Big Road, Big Eye Boy, Small Road, Cockroach
// Pig, with the two ask buttons). It opens as a modal pop-up over the upper
// table, clear of the bet areas, with its own timelines "show panel" and
// "hide panel", and closes with its close button ("closeClick:"), a touch
// outside it or the back key. The bead road starts at its first column and
// follows the newest one; each match starts on the bead road page.
#pragma once

#include <functional>
#include <string>

#include "baccarat/BaccaratType.h"
#include "frame/SceneClass.h"
#include "stage/nodes/Label.h"
#include "stage/nodes/MenuItem.h"
#include "stage/nodes/ScrollView.h"
#include "stage/nodes/Sprite.h"
#include "table/CClistChips.h"
#include "table/RoadsPage.h"

class CCscorePanel : public SceneClass<CCscorePanel> {
    friend SceneClass<CCscorePanel>;

public:
    enum Page { BeadRoadPage = 0, RoadsPageShown = 1 };

    // Finds the bead road (the scroll view's content) and empties the panel.
    static constexpr float kCloseSeconds = 0.3f;

    void afterLoadFromCCB() override;
    // A touch outside the open panel closes it; inside, its menus and views take it.
    bool onTouchBegan(stage::Touch& touch) override;

    // Shows the panel as a modal pop-up; `onClose` runs when the player asks to
    // close it (button, touch outside), and should close() it.
    void open(std::function<void()> onClose);
    // Hides the panel and stops taking touches.
    void close();
    bool isOpen() const { return opened; }
    void closeClick(stage::Ref* sender);

    // Counters to 0, empty roads, the bead road page shown.
    void clear();
    // Counts the round's winner, places its bead and adds it to the roads.
    void addRound(BaccaratType winner, bool playerPair, bool bankerPair);
    void showCount();
    void showPage(Page page);

    // The tabs ("showBeadRoad:", "showRoads:") and the ask buttons ("askBanker:", "askPlayer:").
    void showBeadRoad(stage::Ref* sender);
    void showRoads(stage::Ref* sender);
    void askBanker(stage::Ref* sender);
    void askPlayer(stage::Ref* sender);

    int getPlayerWins() const { return playerWins; }
    int getBankerWins() const { return bankerWins; }
    int getTies() const { return ties; }
    CClistChips* getBeadRoad() const { return beadRoad; }
    const RoadsPage& getRoadsPage() const { return roads; }
    Page getPage() const { return page; }

private:
    CCscorePanel() = default;
    static const MemberTable<CCscorePanel>& memberTable();
    static const SelectorTable<CCscorePanel>& selectorTable();

    // Scrolls the road so that its newest column (or the first) is in view.
    void showLatestColumn();

    stage::RefPtr<stage::Label> playerWin;           // "playerWin"
    stage::RefPtr<stage::Label> bankerWin;           // "bankerWin"
    stage::RefPtr<stage::Label> tieNum;              // "tieNum"
    stage::RefPtr<stage::ScrollView> listView;       // "listView": the bead road page
    CClistChips* beadRoad = nullptr;                 // listView's content, owned by it
    stage::RefPtr<stage::Node> roadsPageNode;        // "roadsPage": the roads page
    stage::RefPtr<stage::MenuItem> beadTab;          // "beadTab"
    stage::RefPtr<stage::MenuItem> roadsTab;         // "roadsTab"
    stage::RefPtr<stage::Label> beadTabLabel;        // "beadTab_localize"
    stage::RefPtr<stage::Label> roadsTabLabel;       // "roadsTab_localize"
    stage::RefPtr<stage::Sprite> activeTab;          // "activeTab": drawn over the shown page's tab
    stage::RefPtr<stage::MenuItem> askBankerButton;  // "askBankerButton"
    stage::RefPtr<stage::MenuItem> askPlayerButton;  // "askPlayerButton"
    stage::RefPtr<stage::Label> askBankerLabel;      // "askBanker_localize"
    stage::RefPtr<stage::Label> askPlayerLabel;      // "askPlayer_localize"
    RoadsPage roads;
    Page page = BeadRoadPage;
    std::function<void()> closeCall;
    bool opened = false;
    int playerWins = 0;
    int bankerWins = 0;
    int ties = 0;
};

using CCscorePanelLoader = CCBClassLoader<CCscorePanel>;
