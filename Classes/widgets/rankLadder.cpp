/*
 * Builds the rank ladder from one template row and scrolls it to the player. Loading reads the
 * player's money once, turns it into a rank with getRankOf, and uses both for the badge, the
 * progress line and fill. fill places one makeRow result per rank and tags it with that rank,
 * which is how rowOf finds it later. closeClick undoes the menu switch-off made on loading.
 */
#include "widgets/rankLadder.h"

#include <algorithm>

#include "audio/PokerAudio.h"
#include "control/BaccaratControl.h"
#include "frame/TouchHelpers.h"
#include "stage/application/Director.h"
#include "stage/reader/Pictures.h"
#include "storage/Localisation.h"
#include "widgets/RankShowSprites.h"

namespace {

// The player's own row shows this picture in place of the plain one.
constexpr char kOwnRowFrame[] = "tableRowHighlight.png";

long long playerMoney() {
    return BaccaratControl::shared().readUserInfo(0).totalScore;
}

}  // namespace

const MemberTable<rankLadder>& rankLadder::memberTable() {
    static const MemberTable<rankLadder> members(CCB_BIND_SITE,
                                                 {{"ladderView", &rankLadder::ladderView},
                                                  {"ladderRow", &rankLadder::ladderRow},
                                                  {"ladderRowBadge", &rankLadder::ladderRowBadge},
                                                  {"ladderRowName", &rankLadder::ladderRowName},
                                                  {"ladderRowScore", &rankLadder::ladderRowScore},
                                                  {"playerRank", &rankLadder::playerRank},
                                                  {"progress", &rankLadder::progress}});
    return members;
}

const SelectorTable<rankLadder>& rankLadder::selectorTable() {
    static const SelectorTable<rankLadder> selectors{{"closeClick:", &rankLadder::closeClick}};
    return selectors;
}

std::string rankLadder::progressText(long long money) {
    const int rank = std::min(getRankOf(money), kRanks - 1);
    // The top rank returns here, since no score of a next rank exists to subtract from.
    if (rank >= kRanks - 1) return formatStr(TRANS("段位%d：已是最高段位！").c_str(), rank);
    // The gap to the next threshold: with 3200 held and the next rank at 5000, the text asks for
    // 1800 more.
    const long long needed = RankShow::getRankScore(rank + 1) - money;
    return formatStr(TRANS("段位%d：再赢$%s升到段位%d").c_str(), rank,
                     BaccaratControl::longlongToStr(needed).c_str(), rank + 1);
}

// The clamp keeps the result usable as a row number and badge number: 35 would become 31, and -1
// would become 0.
int rankLadder::getRankOf(long long money) {
    return std::clamp(RankShow::getRank(money), 0, kRanks - 1);
}

void rankLadder::afterLoadFromCCB() {
    disableTouchMenu(this, stage::Director::shared().getRunningScene());
    const long long money = playerMoney();
    const int rank = getRankOf(money);
    if (playerRank) RankShowSprites::show(rank, 0, playerRank.get(), {});
    if (progress) progress->setString(progressText(money));
    fill(rank);
}

// The parameter is the rank number and hides the badge sprite member of the same name.
void rankLadder::fill(int playerRank) {
    if (!ladderView || !ladderRow) return;
    ladderRow->setVisible(false);
    stage::Node* content = ladderView->getContainer();
    const float rowHeight = ladderRow->getContentSize().height;
    // Positions count up from the bottom, so rank 0 gets the highest one. With rows 40 high the
    // content is 1280, rank 0 is centred at 1260 and rank 31 at 20. Content at least as high as
    // the view keeps a short ladder at the top.
    const float height = std::max(rowHeight * kRanks, ladderView->getViewSize().height);
    ladderView->setContentSize({ladderView->getViewSize().width, height});
    for (int rank = 0; rank < kRanks; ++rank) {
        stage::RefPtr<stage::Sprite> row = makeRow(rank, rank == playerRank);
        // A row that could not be made leaves a gap, because positions follow the rank and not the
        // count of rows added.
        if (!row) continue;
        row->setPosition(ladderRow->getPositionX(), height - (rank + 0.5f) * rowHeight);
        content->addChild(row, 0, rank);
    }
    // The player's row in the middle of the view, as far as the ladder lets it.
    const float rowMiddle = height - (playerRank + 0.5f) * rowHeight;
    // With a view 300 high and content of 1280, rank 10 is centred at 860 and gives 150 - 860 =
    // -710. Rank 31 gives 150 - 20 = 130, which the clamp cuts to 0 so that no empty space shows
    // below the last row.
    const float offset = ladderView->getViewSize().height / 2 - rowMiddle;
    ladderView->setContentOffset({0, std::clamp(offset, ladderView->minContainerOffset().y, 0.0f)});
}

stage::RefPtr<stage::Sprite> rankLadder::makeRow(int rank, bool own) const {
    stage::RefPtr<stage::Sprite> row =
        own ? stage::Sprite::createWithSpriteFrameName(kOwnRowFrame)
            : stage::Sprite::createWithTexture(ladderRow->getTexture(),
                                               ladderRow->getTextureRect());
    if (!row) return nullptr;
    if (ladderRowBadge) {
        stage::RefPtr<stage::Sprite> badge = stage::makePicture(formatStr("rank%d.png", rank));
        if (badge) {
            // The horizontal scale of the template badge serves both directions.
            badge->setScale(ladderRowBadge->getScaleX());
            badge->setPosition(ladderRowBadge->getPosition());
            row->addChild(badge);
        }
    }
    // The template's labels are its children, so their positions also fit inside the new row.
    if (ladderRowName)
        row->addChild(copyLabel(ladderRowName.get(), formatStr(TRANS("第%d段位").c_str(), rank)));
    if (ladderRowScore) {
        const std::string needs = BaccaratControl::longlongToStr(RankShow::getRankScore(rank));
        row->addChild(copyLabel(ladderRowScore.get(), formatStr("$%s", needs.c_str())));
    }
    return row;
}

stage::RefPtr<stage::Label> rankLadder::copyLabel(const stage::Label* model,
                                                  const std::string& text) {
    stage::RefPtr<stage::Label> label =
        stage::Label::create(text, model->getFontName(), model->getFontSize());
    label->setAnchorPoint(model->getAnchorPoint());
    label->setColor(model->getColor());
    label->setPosition(model->getPosition());
    return label;
}

stage::Sprite* rankLadder::rowOf(int rank) const {
    if (!ladderView) return nullptr;
    // The cast gives null both for a missing tag and for a child that is not a sprite.
    return dynamic_cast<stage::Sprite*>(ladderView->getContainer()->getChildByTag(rank));
}

void rankLadder::closeClick(stage::Ref*) {
    // Holds the pop-up until the method ends, as removal may release the last other reference.
    stage::RefPtr<rankLadder> keep(this);
    playerEffect(kClickSound, false);
    restoreTouchMenu(this, stage::Director::shared().getRunningScene());
    removeFromParent(true);
}
