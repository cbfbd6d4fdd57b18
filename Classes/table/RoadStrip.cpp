/*
 * Keeps a road's marks and extra grid tiles as tagged children of the scroll view's container,
 * with no list of its own: removal, lookup and the tile count all read the children back by tag.
 * The hidden template gives position, scale and cell size, so it has to be bound before
 * cellPosition() or cellSize() is called. Marks are placed by cell whatever the content's width,
 * and showColumns() then widens the content, tiles the grid and scrolls to the newest column.
 */
#include "table/RoadStrip.h"

#include <algorithm>
#include <cmath>

MemberTable<RoadStrip> RoadStrip::memberTable(const std::string& stem) {
    return MemberTable<RoadStrip>(CCB_BIND_SITE, {{stem + "View", &RoadStrip::view},
                                                  {stem + "Grid", &RoadStrip::grid},
                                                  {stem + "Mark", &RoadStrip::markTemplate}});
}

void RoadStrip::clear() {
    if (!isBound()) return;
    removeMarks(kMarkTag);
    removeMarks(kAskTag);
    removeMarks(kTileTag);
    markTemplate->setVisible(false);
    view->setContentSize({view->getViewSize().width, view->getContentSize().height});
    view->setContentOffset({0, 0});
}

stage::Sprite* RoadStrip::addMark(RoadCell cell, const std::string& frame, int tag) {
    if (!isBound()) return nullptr;
    stage::RefPtr<stage::Sprite> mark = stage::Sprite::createWithSpriteFrameName(frame);
    if (!mark) return nullptr;
    mark->setAnchorPoint(markTemplate->getAnchorPoint());
    mark->setScaleX(markTemplate->getScaleX());
    mark->setScaleY(markTemplate->getScaleY());
    mark->setPosition(cellPosition(cell));
    // Ask marks lie at depth 2, above the road's own marks at 1.
    view->getContainer()->addChild(mark, tag == kAskTag ? 2 : 1, tag);
    return mark.get();
}

void RoadStrip::removeMarks(int tag) {
    if (!view) return;
    stage::Node* content = view->getContainer();
    // A copy of the list, because removeChild() changes the container's own list during the loop.
    const std::vector<stage::RefPtr<stage::Node>> children = content->getChildren();
    for (const stage::RefPtr<stage::Node>& child : children) {
        if (child->getTag() == tag && child.get() != grid.get() &&
            child.get() != markTemplate.get())
            content->removeChild(child.get(), true);
    }
}

void RoadStrip::showColumns(int columns) {
    if (!isBound()) return;
    const float viewWidth = view->getViewSize().width;
    // With a view 300 wide and cells of 20, 10 columns need 220 and the width stays 300; 20
    // columns need 420.
    const float width = std::max(viewWidth, static_cast<float>(columns + 1) * cellSize().width);
    view->setContentSize({width, view->getContentSize().height});
    // Tiles beside the first until the content is covered.
    const float tileWidth = grid->getContentSize().width * grid->getScaleX();
    const int tilesWanted = static_cast<int>(std::ceil(width / tileWidth));
    // Counts the tiles already laid, so a repeated call adds just the missing ones.
    int tiles = 1 + static_cast<int>(marks(kTileTag).size());
    for (; tiles < tilesWanted; ++tiles) {
        stage::RefPtr<stage::Sprite> tile =
            stage::Sprite::createWithTexture(grid->getTexture(), grid->getTextureRect());
        if (!tile) break;
        tile->setAnchorPoint(grid->getAnchorPoint());
        tile->setScaleX(grid->getScaleX());
        tile->setScaleY(grid->getScaleY());
        tile->setPosition(grid->getPositionX() + tiles * tileWidth, grid->getPositionY());
        view->getContainer()->addChild(tile, grid->getZOrder(), kTileTag);
    }
    // Negative once the content is wider than the view: 300 - 420 = -120 brings the right edges
    // together.
    view->setContentOffset({viewWidth - width, 0});
}

stage::Vec2 RoadStrip::cellPosition(RoadCell cell) const {
    const stage::Vec2 first = markTemplate->getPosition();
    const stage::Size size = cellSize();
    // Rows count downwards while y grows upwards, hence the minus.
    return {first.x + cell.col * size.width, first.y - cell.row * size.height};
}

std::vector<stage::Sprite*> RoadStrip::marks(int tag) const {
    std::vector<stage::Sprite*> found;
    if (!view) return found;
    for (const stage::RefPtr<stage::Node>& child : view->getContainer()->getChildren()) {
        if (child->getTag() != tag || child.get() == grid.get() ||
            child.get() == markTemplate.get())
            continue;
        if (auto* sprite = dynamic_cast<stage::Sprite*>(child.get())) found.push_back(sprite);
    }
    return found;
}
