// The bead road of the score panel ("beadRoad.ccbi", the content of the
// panel's scroll view): one bead per round of the match in columns of six,
// first round at the top left, down then right, coloured by the winner and
// marked with a pair's dot, and a number at the head of every column. Two
// hidden templates give the first bead's place, the cell size (its size,
// scaled; the beads take its scale) and the pair marks ("exampleChips") and
// the first column number's place and font ("lineNum"); the road grows wider
// as columns are added.
#pragma once

#include <string>

#include "baccarat/BaccaratType.h"
#include "frame/SceneClass.h"
#include "stage/nodes/Label.h"
#include "stage/nodes/Sprite.h"

class CClistChips : public SceneClass<CClistChips> {
    friend SceneClass<CClistChips>;

public:
    static constexpr int kBeadsPerColumn = 6;

    void afterLoadFromCCB() override;
    bool onTouchBegan(stage::Touch& touch) override;

    // No beads, no row numbers, templates hidden.
    void clear();
    // Places the next bead; a winner outside 0-2 places nothing.
    void addRound(BaccaratType winner, bool playerPair, bool bankerPair);

    int getRoundCount() const { return roundCount; }
    // The right edge of the column of the newest bead, in the road's coordinates.
    float newestColumnRight() const;
    // The cell of a bead, as the template scales it.
    stage::Size cellSize() const;

private:
    CClistChips() = default;
    static const MemberTable<CClistChips>& memberTable();

    void addPairMark(stage::Sprite* bead, int markIndex);
    // The right edge of column `column`, in the road's coordinates.
    float columnRight(int column) const;
    stage::Node* addColumnNumber(int column);

    stage::RefPtr<stage::Sprite>
        exampleChips;                     // "exampleChips": bead template with the two pair marks
    stage::RefPtr<stage::Label> lineNum;  // "lineNum": column-number template
    int roundCount = 0;                   // beads placed
};

using CClistChipsLoader = CCBClassLoader<CClistChips>;
