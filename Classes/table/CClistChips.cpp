/*
 * Lays out one bead per round from a running count and two template nodes that stay in the tree
 * but hidden. Each accepted round turns the count into a cell, copies the template's anchor and
 * scale to a new sprite, adds pair marks and a column number where due, and widens the content.
 * The count moves on last, so during the placing it is the index of the new bead. Loading clears
 * the road, which makes the next round the first again.
 */
#include "table/CClistChips.h"

#include <cmath>

#include "roads/BeadPlate.h"
#include "storage/Localisation.h"

namespace {

// The bead's frame format by winner, with "_zh" or "_en".
const char* const kBeadFormats[] = {"playerChip%s.png", "bannkerChip%s.png", "tieChip%s.png"};

}  // namespace

const MemberTable<CClistChips>& CClistChips::memberTable() {
    static const MemberTable<CClistChips> members(
        CCB_BIND_SITE,
        {{"exampleChips", &CClistChips::exampleChips}, {"lineNum", &CClistChips::lineNum}});
    return members;
}

void CClistChips::afterLoadFromCCB() {
    clear();
}

bool CClistChips::onTouchBegan(stage::Touch&) {
    return false;
}

void CClistChips::clear() {
    roundCount = 0;
    // The list is copied because removeChild() changes the node's own list, which would break the
    // loop over it.
    const std::vector<stage::RefPtr<stage::Node>> children = getChildren();
    for (const stage::RefPtr<stage::Node>& child : children) {
        if (child.get() != exampleChips.get() && child.get() != lineNum.get())
            removeChild(child.get(), true);
    }
    if (exampleChips) exampleChips->setVisible(false);
    if (lineNum) lineNum->setVisible(false);
}

void CClistChips::addRound(BaccaratType winner, bool playerPair, bool bankerPair) {
    // The winner is the index into kBeadFormats, so it has to be 0 to 2. A refused round leaves
    // the count alone and no gap in the road.
    if (winner < BaccaratPlayer || winner > BaccaratTie || !exampleChips) return;
    const std::string frame = formatStr(kBeadFormats[winner], isChinese() ? "_zh" : "_en");
    stage::RefPtr<stage::Sprite> bead = stage::Sprite::createWithSpriteFrameName(frame);
    if (!bead) return;
    const stage::Size cell = cellSize();
    const RoadCell place = beadPlateCell(roundCount);
    const stage::Vec2 first = exampleChips->getPosition();
    bead->setAnchorPoint(exampleChips->getAnchorPoint());
    bead->setScaleX(exampleChips->getScaleX());
    bead->setScaleY(exampleChips->getScaleY());
    // Rows go down by subtraction because y grows upwards. With a first bead at (10, 100) and
    // cells of 20 by 20, the bead in column 1, row 2 stands at (30, 60).
    bead->setPosition(first.x + place.col * cell.width, first.y - place.row * cell.height);
    addChild(bead, 0, roundCount);
    if (playerPair) addPairMark(bead, 0);
    if (bankerPair) addPairMark(bead, 1);
    // Row 0 is reached once per column, so each column gets its number with its first bead.
    if (place.row == 0) addColumnNumber(place.col);
    const float width = std::floor(columnRight(place.col));
    if (width > getContentSize().width) setContentSize({width, getContentSize().height});
    ++roundCount;
}

void CClistChips::addPairMark(stage::Sprite* bead, int markIndex) {
    // The template's children are taken by order: the first is the player pair's mark, the second
    // the banker pair's. A missing one is skipped and the bead stays unmarked.
    const auto& marks = exampleChips->getChildren();
    if (static_cast<int>(marks.size()) <= markIndex) return;
    auto* mark = dynamic_cast<stage::Sprite*>(marks[markIndex].get());
    if (!mark) return;
    stage::RefPtr<stage::Sprite> copy =
        stage::Sprite::createWithTexture(mark->getTexture(), mark->getTextureRect());
    if (!copy) return;
    copy->setPosition(mark->getPosition());
    bead->addChild(copy);
}

stage::Node* CClistChips::addColumnNumber(int column) {
    if (!lineNum) return nullptr;
    stage::RefPtr<stage::Label> number = stage::Label::create(
        formatStr("%d", column + 1), lineNum->getFontName(), lineNum->getFontSize());
    number->setAnchorPoint(lineNum->getAnchorPoint());
    number->setColor(lineNum->getColor());
    const stage::Vec2 first = lineNum->getPosition();
    number->setPosition(first.x + column * cellSize().width, first.y);
    addChild(number, 0, column);
    return number.get();
}

stage::Size CClistChips::cellSize() const {
    if (!exampleChips) return {};
    const stage::Size size = exampleChips->getContentSize();
    return {size.width * exampleChips->getScaleX(), size.height * exampleChips->getScaleY()};
}

float CClistChips::columnRight(int column) const {
    if (!exampleChips) return 0;
    const float cell = cellSize().width;
    // The anchor share is taken off because the template's position is that of its anchor. At x
    // 10, anchor 0.5 and cell width 20, column 2 ends at 10 + 2.5 * 20 = 60.
    return exampleChips->getPositionX() +
           (static_cast<float>(column) + 1 - exampleChips->getAnchorPoint().x) * cell;
}

float CClistChips::newestColumnRight() const {
    // The count is already one past the newest bead, hence the minus 1; an empty road answers for
    // column 0.
    return columnRight(roundCount > 0 ? beadPlateCell(roundCount - 1).col : 0);
}
