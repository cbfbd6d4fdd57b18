/*
 * Builds a striped table of the match's rounds from top to bottom and lights up the row under a
 * touch. Loading hides the templates, clears old rows and lets setContent size the list, add each
 * row and fill its cells from the controller's desk and seats. Row index i shows round i + 1,
 * whose record is results[i + 1], and the row after the numbered ones holds the totals. The
 * templates stay children of the list, so code that walks the children has to tell them from real
 * rows.
 */
#include "screens/listScoreTable.h"

#include <algorithm>

#include "baccarat/TBaccaratDestop.h"
#include "control/BaccaratControl.h"
#include "control/MoneyFormat.h"
#include "frame/TouchHelpers.h"
#include "screens/RoundOutcome.h"
#include "stage/nodes/ScrollView.h"
#include "storage/Localisation.h"
#include "widgets/MoneyInk.h"

namespace {

// Rounds played in the current match, as far as the table keeps records.
int roundsPlayed() {
    // The upper limit keeps the highest index used, results[rounds], at kBaccaratResultCapacity -
    // 1, however far roundNo has counted.
    TBaccaratDestop* desk = BaccaratControl::shared().getBaccaratDesktop();
    return desk ? std::clamp(desk->roundNo, 0, kBaccaratResultCapacity - 1) : 0;
}

}  // namespace

const MemberTable<listScoreTable>& listScoreTable::memberTable() {
    static const MemberTable<listScoreTable> members =
        MemberTable<listScoreTable>(CCB_BIND_SITE,
                                    {{"tableRow", &listScoreTable::tableRow},
                                     {"tableRowHighlight", &listScoreTable::tableRowHighlight},
                                     {"roundNo", &listScoreTable::roundNo},
                                     {"outcome", &listScoreTable::outcome}})
            .withArray(&listScoreTable::user, numberedNames("user%d", 0, kColumns));
    return members;
}

void listScoreTable::afterLoadFromCCB() {
    if (tableRowHighlight) tableRowHighlight->setVisible(false);
    if (tableRow) tableRow->setVisible(false);
    // Clearing first makes a repeated call replace the rows instead of adding a second set;
    // scoresTable calls this method directly.
    clear();
    setContent();
    setTouchPriority(kModalPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

void listScoreTable::clear() {
    // Works on a copy of the child list, because removeChild changes the original during the loop.
    const std::vector<stage::RefPtr<stage::Node>> children = getChildren();
    for (const stage::RefPtr<stage::Node>& child : children) {
        if (child.get() != tableRow.get() && child.get() != tableRowHighlight.get())
            removeChild(child, true);
    }
}

int listScoreTable::shownSeats() const {
    // Seat 0 is the player; the computer players sit in seats 1 to "playerNum".
    const int seated =
        std::clamp(BaccaratControl::shared().getPlayerNum() + 1, 1, kBaccaratSeatNum);
    return std::min(seated, kColumns);
}

void listScoreTable::setContent() {
    if (!tableRow) return;
    auto* view = dynamic_cast<stage::ScrollView*>(getParent());
    const stage::Size viewSize = view ? view->getViewSize() : getContentSize();
    const int rounds = roundsPlayed();
    // After 3 rounds there are still 10 numbered rows, and the loop below runs to rows inclusive,
    // so 11 rows are added with the totals last.
    const int rows = std::max(rounds, kMinRows);
    const float rowHeight = tableRow->getContentSize().height * tableRow->getScaleY();
    // At least as tall as the view, so that a short list still begins at the view's top edge. Rows
    // 20 high give 11 * 20 = 220.
    const stage::Size size{viewSize.width,
                           std::max(rowHeight * static_cast<float>(rows + 1), viewSize.height)};
    setContentSize(size);
    float y = size.height;
    for (int i = 0; i <= rows; ++i) {
        fillRow(addRow(i, y), i, rows, rounds);
        y -= rowHeight;
    }
    if (view) {
        view->setContentSize(size);
        // Scrolls to the first row, as y grows upwards: a 180 high view over a 220 high list needs
        // an offset of -40. If the list is just as high as the view, the offset is 0.
        view->setContentOffset({0, viewSize.height - size.height}, false);
    }
}

stage::Sprite* listScoreTable::addRow(int index, float top) {
    stage::RefPtr<stage::Sprite> row = stage::Sprite::createWithSpriteFrameName(kRowFrame);
    if (!row) return nullptr;
    row->setTag(index);
    // Anchored at the top left corner, so `top` is the row's upper edge and the next row starts
    // one row height lower.
    row->setAnchorPoint({0, 1});
    row->setPosition(0, top);
    row->setScaleX(tableRow->getScaleX());
    row->setScaleY(tableRow->getScaleY());
    // Every second row gets a transparent picture but keeps its area, so rowAt still finds it.
    row->setOpacity(index % 2 == 1 ? 0 : 255);
    // The stripe's opacity is the row picture's own; its numbers stay readable.
    row->setCascadeOpacityEnabled(false);
    addChild(row);
    return row;
}

stage::Label* listScoreTable::addCell(stage::Sprite* row, const stage::Label* templ,
                                      const std::string& text) {
    // A row whose picture failed to load, or a column the scene file lacks, is skipped without a
    // cell.
    if (!row || !templ) return nullptr;
    stage::RefPtr<stage::Label> label =
        stage::Label::create(text, templ->getFontName(), templ->getFontSize());
    // The template's position is used unchanged as a position inside the row, whose scale then
    // applies to the label too.
    label->setPosition(templ->getPosition());
    label->setAnchorPoint(templ->getAnchorPoint());
    label->setColor(templ->getColor());
    row->addChild(label);
    return label.get();
}

void listScoreTable::fillRow(stage::Sprite* row, int index, int rows, int rounds) {
    const bool total = index == rows;
    addCell(row, roundNo, total ? TRANS("总计") : formatStr("%d", index + 1));
    // Rounds not played yet show their number and nothing else.
    if (!total && index >= rounds) return;
    BaccaratControl& control = BaccaratControl::shared();
    TBaccaratDestop* desk = control.getBaccaratDesktop();
    addCell(row, outcome,
            total ? roundOutcome::winsText(*desk, rounds)
                  : roundOutcome::text(desk->results[index + 1]));
    // The total row takes each seat's matchScore from the controller; it does not add up the
    // seatNet values above it.
    for (int j = 0; j < shownSeats(); ++j) {
        const long long value =
            total ? control.readUserInfo(j).matchScore : desk->results[index + 1].seatNet[j];
        stage::Label* cell =
            addCell(row, user[static_cast<size_t>(j)], moneyFormat::signedChange(value, true));
        // Replaces the colour copied from the template with one chosen from the amount.
        if (cell) cell->setColor(moneyChangeInk(value));
    }
}

stage::Sprite* listScoreTable::asRow(stage::Node* node) const {
    auto* row = dynamic_cast<stage::Sprite*>(node);
    // The highlight lies exactly over a touched row, so without this test it could be taken for a
    // row itself.
    return row && row != tableRow.get() && row != tableRowHighlight.get() ? row : nullptr;
}

stage::Sprite* listScoreTable::rowAt(stage::Vec2 point) const {
    for (const stage::RefPtr<stage::Node>& child : getChildren()) {
        stage::Sprite* row = asRow(child);
        if (row && CCRectContainsPoint(point, row)) return row;
    }
    return nullptr;
}

bool listScoreTable::onTouchBegan(stage::Touch& touch) {
    // Rows scrolled out of sight still have an area, so a touch outside the view could otherwise
    // light up a hidden row.
    if (!isInEnclosingScrollView(touch.getLocation(), this)) return false;
    stage::Sprite* row = rowAt(getTruePositon(this, convertTouchToNodeSpace(touch)));
    if (!row || !tableRowHighlight) return false;
    tableRowHighlight->setVisible(true);
    tableRowHighlight->setAnchorPoint(row->getAnchorPoint());
    tableRowHighlight->setPosition(row->getPosition());
    // Lifts the highlight above the rows, which were added at the default order.
    reorderChild(tableRowHighlight, kHighlightZ);
    // Refused even after a hit, which leaves the touch to other receivers such as the scroll view.
    return false;
}
