// One road of the score panel's roads page, drawn in its horizontal scroll
// view: marks on a grid of six rows, the grid tiled out to the right as the
// road grows, the view kept on the newest column with one free column
// beside it. The view and two sprites of its content, named in the scene
// file after the road's stem, set it up: "<stem>View", the first grid tile
// "<stem>Grid" at the content's lower left (its copies take its scale), and a hidden mark template
// "<stem>Mark" whose place is cell (0, 0) and whose size, scaled, is the
// cell (its marks take its scale).
#pragma once

#include <string>
#include <vector>

#include "frame/BindingConvention.h"
#include "roads/RoadGrid.h"
#include "stage/nodes/ScrollView.h"
#include "stage/nodes/Sprite.h"

class RoadStrip {
public:
    // Tags of what the strip adds to the content.
    static constexpr int kMarkTag = 1;  // a mark of the road
    static constexpr int kAskTag = 2;   // an ask-road mark, blinking
    static constexpr int kTileTag = 3;  // a further grid tile

    // The strip's three members, named after the road's `stem`.
    static MemberTable<RoadStrip> memberTable(const std::string& stem);
    bool isBound() const { return view && grid && markTemplate; }

    // No marks, no further tiles, the template hidden, the view at its start.
    void clear();
    // A mark of the frame `frame` at `cell`, tagged `tag`; null when the
    // strip is not bound or the frame is missing.
    stage::Sprite* addMark(RoadCell cell, const std::string& frame, int tag = kMarkTag);
    // Removes the marks tagged `tag`.
    void removeMarks(int tag);
    // Makes room for `columns` columns and one more, and shows the newest.
    void showColumns(int columns);

    // The size of a cell: the template's, scaled.
    stage::Size cellSize() const {
        const stage::Size size = markTemplate->getContentSize();
        return {size.width * markTemplate->getScaleX(), size.height * markTemplate->getScaleY()};
    }
    // Where a mark of `cell` goes, in the content's coordinates.
    stage::Vec2 cellPosition(RoadCell cell) const;
    // The marks tagged `tag`, in the order they were added.
    std::vector<stage::Sprite*> marks(int tag = kMarkTag) const;
    stage::ScrollView* getView() const { return view.get(); }
    stage::Sprite* getTemplate() const { return markTemplate.get(); }

private:
    stage::RefPtr<stage::ScrollView> view;
    stage::RefPtr<stage::Sprite> grid;          // the first tile; the others copy it
    stage::RefPtr<stage::Sprite> markTemplate;  // hidden: cell (0, 0) and the cell size
};
