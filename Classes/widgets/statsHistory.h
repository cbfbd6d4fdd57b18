// The statistics and history pop-up ("statsHistory.ccbi"), opened by the
// briefcase on the menu and on the table: one scrolling list ("statsView")
// of the shoe's figures, the player's lifetime figures and this match's
// rounds, newest first, each with both hands as small card pictures, the
// totals, the winner, the player's bet and signed net. A hidden template
// label ("statsLine") gives the text lines' look, a hidden template row
// ("statsRow") the rounds' rows. It closes by its close button
// ("closeClick:"), a tap outside the panel ("statsPanel") or the back key;
// while open the scene beneath is switched off.
#pragma once

#include <string>

#include "control/HistoryFigures.h"
#include "control/MatchHistory.h"
#include "frame/SceneClass.h"
#include "stage/nodes/Label.h"
#include "stage/nodes/ScrollView.h"
#include "stage/nodes/Sprite.h"

class statsHistory : public SceneClass<statsHistory> {
    friend SceneClass<statsHistory>;

public:
    void afterLoadFromCCB() override;
    void closeClick(stage::Ref* sender);
    // A touch outside the panel closes the pop-up when it ends; any other is
    // left to the list and the close button.
    bool onTouchBegan(stage::Touch& touch) override;
    void onTouchEnded(stage::Touch& touch) override;

    // The row of the round numbered `number` (from 1), or null.
    stage::Sprite* roundRow(int number) const;
    // The texts of the labels on that row, left to right.
    std::vector<std::string> rowTexts(int number) const;

private:
    statsHistory() = default;
    static const MemberTable<statsHistory>& memberTable();
    static const SelectorTable<statsHistory>& selectorTable();

    void fill();
    // A text line, or a row of a round, placed below the ones before.
    void addLine(const std::string& text, const stage::Color3B& color);
    void addShoe(const historyFigures::Shoe& shoe);
    void addLifetime(const historyFigures::Lifetime& life);
    void addMoneyChart(const matchHistory::PlayerHistory& history);
    void addRound(int number, const matchHistory::Round& round);
    void addHand(stage::Node* row, const std::vector<matchHistory::Card>& cards, float x) const;
    stage::Label* addText(stage::Node* row, const std::string& text, float x, float anchorX,
                          const stage::Color3B& color) const;
    // Lays the lines out top down in the list's content.
    void layOut();
    bool isOnPanel(stage::Touch& touch);

    stage::RefPtr<stage::ScrollView> statsView;  // "statsView"
    stage::RefPtr<stage::Label> statsLine;       // "statsLine": hidden template
    stage::RefPtr<stage::Sprite> statsRow;       // "statsRow": hidden template
    stage::RefPtr<stage::Node> statsPanel;       // "statsPanel"
    std::vector<stage::RefPtr<stage::Node>> lines;
    bool tapOutside = false;
};

using statsHistoryLoader = CCBClassLoader<statsHistory>;
