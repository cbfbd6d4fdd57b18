/*
 * Copies the controller's figures into whichever labels and sprites attach was given. No score is
 * kept here: the show methods read the shared BaccaratControl, or the table it holds, at the
 * moment of the call, so a label changes only when its method runs again. attach comes first,
 * since until then the nodes are null and nothing is drawn. Figures lying on a plate are shrunk to
 * its width after their text is set.
 */
#include "table/TableBoard.h"

#include "baccarat/TBaccaratDestop.h"
#include "control/BaccaratControl.h"
#include "control/RankShow.h"
#include "stage/nodes/Layer.h"
#include "storage/FormatSpecifiers.h"
#include "storage/GameData.h"
#include "storage/Localisation.h"
#include "widgets/RankShowSprites.h"

namespace {

// Room a label keeps free inside the plate it is drawn on.
constexpr float kPlateMargin = 8;

// Asked for at each use, so no pointer to the table is kept here; callers use the result
// unchecked, so a table must exist before the level, round or shoe count is shown.
TBaccaratDestop* table() {
    return BaccaratControl::shared().getBaccaratDesktop();
}

// A label wider than the plate it lies on is scaled down to fit inside it.
void fitOnPlate(stage::Label* label, stage::Node* plate) {
    if (!label || !plate) return;
    const float room = plate->getContentSize().width - kPlateMargin;
    const float width = label->getContentSize().width;
    // On a plate 100 wide the room is 92, so a label of 115 gets scale 0.8; one that fits goes
    // back to 1, undoing an earlier shrink.
    label->setScale(width > room && width > 0 ? room / width : 1.0f);
}

// A plate is a picture or a colour layer under the label.
void fitOnPlate(stage::Label* label) {
    stage::Node* parent = label ? label->getParent() : nullptr;
    if (dynamic_cast<stage::Sprite*>(parent) || dynamic_cast<stage::LayerColor*>(parent))
        fitOnPlate(label, parent);
}

// A stake on its plate (a colour layer), which shows only while there is a stake.
void showStake(stage::Label* label, int64_t stake) {
    if (!label) return;
    label->setString(stake > 0 ? BaccaratControl::longlongToStr(stake) : std::string());
    auto* plate = dynamic_cast<stage::LayerColor*>(label->getParent());
    if (!plate) return;
    plate->setVisible(stake > 0);
    fitOnPlate(label, plate);
}

}  // namespace

std::string dollarText(int64_t amount) {
    return formatStr("$%s", BaccaratControl::longlongToStr(amount).c_str());
}

void TableBoard::attach(const Nodes& tableNodes) {
    nodes = tableNodes;
}

void TableBoard::showMatch() {
    const int level = table()->currentLevel();
    // The caption itself serves as the format, so it is first checked to ask for no more than the
    // one integer passed.
    if (nodes.matchNumTitle && readsAtMost(nodes.matchNumTitle->getString(), {"d"}))
        nodes.matchNumTitle->setString(formatStr(nodes.matchNumTitle->getString().c_str(), level));
    if (nodes.levelTitle)
        nodes.levelTitle->setDisplayFrameWithName(formatStr("level%dTitle.png", level));
    showChipPictures();
    if (nodes.highestPay)
        nodes.highestPay->setString(
            BaccaratControl::longlongToStr(BaccaratControl::shared().getHighestPay()));
    showSeatNames();
}

void TableBoard::showChipPictures() {
    BaccaratControl& control = BaccaratControl::shared();
    for (int kind = 0; kind < kBaccaratChipKinds; ++kind) {
        if (!nodes.chips[kind]) continue;
        const int value = static_cast<int>(control.getBetJettonScore(kind));
        nodes.chips[kind]->initWithFile(
            formatStr("sjeton-%s.png", BaccaratControl::intToShort(value).c_str()));
    }
}

void TableBoard::showSeatNames() {
    for (int seat = 0; seat < kBaccaratSeatNum; ++seat) {
        if (!nodes.names[seat]) continue;
        const BaccaratUser user = BaccaratControl::shared().readUserInfo(seat);
        nodes.names[seat]->setString(user.userName);
        auto* portrait = dynamic_cast<stage::Sprite*>(nodes.seats[seat]);
        // Only a computer seat gets a picture by its id; any other seat keeps the one it has.
        if (user.isComputer && portrait) portrait->initWithFile(formatStr("girl-%d.jpg", user.id));
    }
}

void TableBoard::showRoundNumber(bool ahead) {
    if (nodes.roundNum)
        nodes.roundNum->setString(formatStr("%d", table()->roundNo + (ahead ? 1 : 0)));
}

void TableBoard::showCardsLeft() {
    if (nodes.leftCards) nodes.leftCards->setString(formatStr("%d", table()->shoe.remain));
}

void TableBoard::showStakes(bool full) {
    BaccaratControl& control = BaccaratControl::shared();
    for (int area = 0; area < kBaccaratAreaNum; ++area) {
        showStake(nodes.ownStakes[area], control.getBetScore(0, area));
        // As a seat, -1 takes in all seats; as an area, further down, all areas.
        showStake(nodes.allStakes[area], control.getBetScore(-1, area));
    }
    for (int seat = 0; seat < kBaccaratSeatNum; ++seat) {
        if (!nodes.names[seat]) continue;
        const BaccaratUser user = control.readUserInfo(seat);
        // totalScore still includes the chips on the felt, so a seat with 1000 and 300 bet shows
        // 700.
        const int64_t left = user.totalScore - control.getBetScore(seat, -1);
        if (nodes.money[seat]) {
            nodes.money[seat]->setString(dollarText(left));
            fitOnPlate(nodes.money[seat]);
        }
        // Seat 0 is the player; being inside the loop, this result too needs that seat's name
        // label.
        if (seat == 0 && full && nodes.playerScore)
            nodes.playerScore->setString(BaccaratControl::longlongToStr(user.matchScore));
    }
    if (full && nodes.bankerScore) {
        nodes.bankerScore->setString(BaccaratControl::longlongToStr(control.readBankerScore()));
        fitOnPlate(nodes.bankerScore);
    }
}

void TableBoard::showRank() {
    const BaccaratUser user = BaccaratControl::shared().readUserInfo(0);
    // Badges fill from the end of the list, so slot1 comes last: a single badge lands there and
    // slot2 is hidden.
    RankShowSprites::show(RankShow::getRank(user.totalScore), static_cast<int32_t>(user.prestige),
                          nodes.rank, {nodes.slot2, nodes.slot1});
}
