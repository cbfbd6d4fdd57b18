// The list inside the score table: one striped row per round of the current
// match (at least 10), each with the round number, its outcome (the winner's
// letter, both totals, the pairs) and every seated player's signed net of
// that round, then a total row with the wins of each side and each seat's
// result for the match. The row and its labels are copied from templates in the file; a
// touched row is highlighted. The list is built once, when the pop-up opens.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "frame/SceneClass.h"
#include "stage/nodes/Label.h"
#include "stage/nodes/Sprite.h"

class listScoreTable : public SceneClass<listScoreTable> {
    friend SceneClass<listScoreTable>;

public:
    // Numbered rows shown even before that many rounds are played.
    static constexpr int kMinRows = 10;
    // Seat columns the file can carry ("user0" to "user4").
    static constexpr int kColumns = 5;
    static constexpr int kHighlightZ = 10;
    static constexpr char kRowFrame[] = "tableRow.png";

    // Hides the templates, builds the rows, takes touches at -128 (claiming none).
    void afterLoadFromCCB() override;
    // Highlights the touched row when the touch is inside the scroll view; never
    // claims the touch.
    bool onTouchBegan(stage::Touch& touch) override;

    // Removes every child but the row templates.
    void clear();
    // Builds the rows from the controller's match and sizes the scroll view.
    void setContent();

private:
    listScoreTable() = default;
    static const MemberTable<listScoreTable>& memberTable();

    // `node` when it is a row sprite (not a template), else null.
    stage::Sprite* asRow(stage::Node* node) const;
    // The first row whose area holds `point` (scene coordinates), or null.
    stage::Sprite* rowAt(stage::Vec2 point) const;
    // Seats shown: seat 0 and every computer seat, as far as the file has columns.
    int shownSeats() const;
    stage::Sprite* addRow(int index, float top);
    stage::Label* addCell(stage::Sprite* row, const stage::Label* templ, const std::string& text);
    void fillRow(stage::Sprite* row, int index, int rows, int rounds);

    stage::RefPtr<stage::Sprite> tableRow;  // "tableRow": row template (size, scale); hidden
    stage::RefPtr<stage::Sprite> tableRowHighlight;  // "tableRowHighlight": put on the touched row
    stage::RefPtr<stage::Label> roundNo;             // "roundNo": first column template
    stage::RefPtr<stage::Label> outcome;             // "outcome": the round's outcome column
    std::array<stage::RefPtr<stage::Label>, kColumns> user;  // "user0".."user4": column of seat j
};

using listScoreTableLoader = CCBClassLoader<listScoreTable>;
