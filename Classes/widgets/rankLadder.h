// The rank ladder pop-up ("rankLadder.ccbi"), opened from the rank badge:
// every rank with its badge and the money it needs, the player's own row
// lit and scrolled into view, and a line of the player's progress to the
// next rank. A hidden template row ("ladderRow", a row picture with the
// badge "ladderRowBadge" and the labels "ladderRowName" and "ladderRowScore"
// as children) gives the rows' look; the rows fill the content of the scroll
// view "ladderView", top down. While it is open the scene beneath is
// switched off; its close button ("closeClick:") switches it back on.
#pragma once

#include <string>

#include "frame/SceneClass.h"
#include "stage/nodes/Label.h"
#include "stage/nodes/ScrollView.h"
#include "stage/nodes/Sprite.h"

class rankLadder : public SceneClass<rankLadder> {
    friend SceneClass<rankLadder>;

public:
    static constexpr int kRanks = 32;  // ranks 0 to 31, as the badges go

    // Switches off the scene beneath, fills the ladder for the player.
    void afterLoadFromCCB() override;
    void closeClick(stage::Ref* sender);

    // The player's words of progress: the rank held and what the next one needs.
    static std::string progressText(long long money);
    // The rank `money` holds, within the ladder.
    static int getRankOf(long long money);
    // The row of `rank`, or null.
    stage::Sprite* rowOf(int rank) const;

private:
    rankLadder() = default;
    static const MemberTable<rankLadder>& memberTable();
    static const SelectorTable<rankLadder>& selectorTable();

    void fill(int playerRank);
    stage::RefPtr<stage::Sprite> makeRow(int rank, bool own) const;
    // A copy of the template label `model` saying `text`.
    static stage::RefPtr<stage::Label> copyLabel(const stage::Label* model,
                                                 const std::string& text);

    stage::RefPtr<stage::ScrollView> ladderView;  // "ladderView"
    stage::RefPtr<stage::Sprite> ladderRow;       // "ladderRow": hidden template
    stage::RefPtr<stage::Sprite> ladderRowBadge;  // "ladderRowBadge"
    stage::RefPtr<stage::Label> ladderRowName;    // "ladderRowName"
    stage::RefPtr<stage::Label> ladderRowScore;   // "ladderRowScore"
    stage::RefPtr<stage::Sprite> playerRank;      // "playerRank": the player's badge
    stage::RefPtr<stage::Label> progress;         // "progress"
};

using rankLadderLoader = CCBClassLoader<rankLadder>;
