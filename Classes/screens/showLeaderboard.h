// The desktop host's leaderboard ("showLeaderboard.ccbi"): a modal pop-up
// ranking the players on this device by the best money the game submitted,
// each row with its place, rank badge, name, best money, best match win (a
// lost match is never one) and the number of achievements reported; the
// current player's row is highlighted and marked, and shown even when it is
// below the rows that fit; the current player's money now is under the rows.
#pragma once

#include <string>
#include <vector>

#include "bridge/LocalLeaderboard.h"
#include "frame/SceneClass.h"
#include "stage/nodes/Label.h"
#include "stage/nodes/Sprite.h"

class showLeaderboard : public SceneClass<showLeaderboard> {
    friend SceneClass<showLeaderboard>;

public:
    // Rows that fit the panel.
    static constexpr int kShownRows = 8;

    // Modal over the scene beneath; the rows, or the empty-board note.
    void afterLoadFromCCB() override;
    // Claims every touch.
    bool onTouchBegan(stage::Touch& touch) override;

    // Click, switch the scene beneath back on, close.
    void closeClick(stage::Ref* sender);

    // What the rows show, top down, with each row's place (1 = best).
    struct ShownRow {
        int place = 0;
        BoardEntry entry;
        bool current = false;
    };
    const std::vector<ShownRow>& getShownRows() const { return shown; }
    // The rows' rank badges, top down.
    const std::vector<stage::Sprite*>& getRankBadges() const { return badges; }

    // The rows of `ranking` to show: the first kShownRows, the last of them
    // given to the current player `currentId` when they rank lower.
    static std::vector<ShownRow> rowsToShow(const std::vector<BoardEntry>& ranking,
                                            const std::string& currentId);

private:
    showLeaderboard() = default;
    static const MemberTable<showLeaderboard>& memberTable();
    static const SelectorTable<showLeaderboard>& selectorTable();

    void addRow(const ShownRow& row, float top);

    stage::RefPtr<stage::Node> rows;        // "rows": the rows go here, top down
    stage::RefPtr<stage::Label> emptyText;  // "emptyText": shown when nobody has a score
    stage::RefPtr<stage::Label> moneyNow;   // "moneyNow": the current player's money now
    std::vector<ShownRow> shown;
    std::vector<stage::Sprite*> badges;
};

using showLeaderboardLoader = CCBClassLoader<showLeaderboard>;
