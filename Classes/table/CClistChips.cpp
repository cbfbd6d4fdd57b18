/*
 * Turns a running count of rounds into a grid of beads. addRound splits roundCount into column and
 * row, steps that many cells from the template and leaves the details to addPairMark and
 * addRowNumber, which copy their look from the hidden templates. The templates are measured for
 * every bead, so clear spares them when it removes the other children. rowHeight and
 * newestRowBottom report the same grid to whoever scrolls the road.
 */
#include "table/CClistChips.h"

#include <cmath>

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
    // The list is copied because removeChild changes the original during the loop.
    const std::vector<stage::RefPtr<stage::Node>> children = getChildren();
    for (const stage::RefPtr<stage::Node>& child : children) {
        if (child.get() != exampleChips.get() && child.get() != lineNum.get())
            removeChild(child.get(), true);
    }
    if (exampleChips) exampleChips->setVisible(false);
    if (lineNum) lineNum->setVisible(false);
}

void CClistChips::addRound(BaccaratType winner, bool playerPair, bool bankerPair) {
    // The winner indexes kBeadFormats, so its range is checked first. On this return, and when the
    // bead can't be created, roundCount stays as it is and the next round takes the place.
    if (winner < BaccaratPlayer || winner > BaccaratTie || !exampleChips) return;
    const std::string frame = formatStr(kBeadFormats[winner], isChinese() ? "_zh" : "_en");
    stage::RefPtr<stage::Sprite> bead = stage::Sprite::createWithSpriteFrameName(frame);
    if (!bead) return;
    const stage::Size cell = exampleChips->getContentSize();
    // With 10 beads placed, the next gets column 2 and row 1: two cells to the right of the
    // template and one below it.
    const int column = roundCount % kBeadsPerRow;
    const int row = roundCount / kBeadsPerRow;
    const stage::Vec2 first = exampleChips->getPosition();
    bead->setAnchorPoint(exampleChips->getAnchorPoint());
    bead->setPosition(first.x + column * cell.width, first.y - row * cell.height);
    addChild(bead, 0, roundCount);
    if (playerPair) addPairMark(bead, 0);
    if (bankerPair) addPairMark(bead, 1);
    stage::Node* last = bead.get();
    // The first bead of a row brings the row's number with it.
    if (column == 0) {
        if (stage::Node* number = addRowNumber(row)) last = number;
    }
    const float height = std::floor(last->getPositionY() + cell.height);
    if (height > getContentSize().height) setContentSize({getContentSize().width, height});
    ++roundCount;
}

void CClistChips::addPairMark(stage::Sprite* bead, int markIndex) {
    // The marks are found by their order among the template's children: 0 for the player pair, 1
    // for the banker pair. A template with fewer children gives a bead without that mark.
    const auto& marks = exampleChips->getChildren();
    if (static_cast<int>(marks.size()) <= markIndex) return;
    auto* mark = dynamic_cast<stage::Sprite*>(marks[markIndex].get());
    if (!mark) return;
    // A node has one parent, so the template keeps its mark and the bead gets a new sprite with
    // the same texture part.
    stage::RefPtr<stage::Sprite> copy =
        stage::Sprite::createWithTexture(mark->getTexture(), mark->getTextureRect());
    if (!copy) return;
    copy->setPosition(mark->getPosition());
    bead->addChild(copy);
}

stage::Node* CClistChips::addRowNumber(int row) {
    if (!lineNum) return nullptr;
    stage::RefPtr<stage::Label> number = stage::Label::create(
        formatStr("%d", row + 1), lineNum->getFontName(), lineNum->getFontSize());
    number->setAnchorPoint(lineNum->getAnchorPoint());
    number->setColor(lineNum->getColor());
    const stage::Vec2 first = lineNum->getPosition();
    // Steps by the bead's cell height, not the label's own, which keeps the numbers level with
    // their rows. addRound has already checked exampleChips.
    number->setPosition(first.x, first.y - row * exampleChips->getContentSize().height);
    addChild(number, 0, row);
    return number.get();
}

float CClistChips::rowHeight() const {
    return exampleChips ? exampleChips->getContentSize().height : 0;
}

float CClistChips::newestRowBottom() const {
    if (!exampleChips) return 0;
    const stage::Size cell = exampleChips->getContentSize();
    // roundCount already points at the next free place, hence the minus 1: 8 beads are still row
    // 0, the ninth starts row 1. With the anchor at 0.5, row 1 ends 1.5 cells below the template's
    // position.
    const int row = roundCount > 0 ? (roundCount - 1) / kBeadsPerRow : 0;
    return exampleChips->getPositionY() -
           (static_cast<float>(row) + exampleChips->getAnchorPoint().y) * cell.height;
}
