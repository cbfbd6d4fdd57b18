// The bead road of the score panel ("beadRoad.ccbi", the content of the
// panel's scroll view): one bead per round of the match, eight to a row,
// coloured by the winner and marked with a pair's dot, and a number at the
// start of every row. Two hidden templates give the first bead's place, the
// cell size and the pair marks ("exampleChips") and the first row number's
// place and font ("lineNum"); the road grows taller as rows are added.
#pragma once

#include <string>

#include "baccarat/BaccaratType.h"
#include "frame/SceneClass.h"
#include "stage/nodes/Label.h"
#include "stage/nodes/Sprite.h"

class CClistChips : public SceneClass<CClistChips> {
    friend SceneClass<CClistChips>;

public:
    static constexpr int kBeadsPerRow = 8;

    void afterLoadFromCCB() override;
    bool onTouchBegan(stage::Touch& touch) override;

    // No beads, no row numbers, templates hidden.
    void clear();
    // Places the next bead; a winner outside 0-2 places nothing.
    void addRound(BaccaratType winner, bool playerPair, bool bankerPair);

    int getRoundCount() const { return roundCount; }
    // The lower edge of the row of the newest bead, in the road's coordinates.
    float newestRowBottom() const;
    // The height of a row of beads (the template's cell).
    float rowHeight() const;

private:
    CClistChips() = default;
    static const MemberTable<CClistChips>& memberTable();

    void addPairMark(stage::Sprite* bead, int markIndex);
    stage::Node* addRowNumber(int row);

    stage::RefPtr<stage::Sprite>
        exampleChips;                     // "exampleChips": bead template with the two pair marks
    stage::RefPtr<stage::Label> lineNum;  // "lineNum": row-number template
    int roundCount = 0;                   // beads placed
};

using CClistChipsLoader = CCBClassLoader<CClistChips>;
