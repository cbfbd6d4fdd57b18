/*
 * Measures what a screen's labels really paint and turns the measurements into readable fault
 * lines. The node tree is walked for visible labels, the painted pixels of each label's texture
 * are mapped to world points, and that ink is trimmed by the clipping scroll views above the
 * label. The fault checks then compare the trimmed ink with the screen, with other labels and with
 * pictures drawn later. Nothing is cached here between calls, but scale factors, window size and
 * fonts come from the shared Director and FontCache, so the screen must be set up and laid out
 * first.
 */
#include "LabelLayout.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

#include "stage/application/Director.h"
#include "stage/base/TextRef.h"
#include "stage/internal/FontCache.h"
#include "stage/nodes/Layer.h"
#include "stage/nodes/ScrollView.h"
#include "stage/nodes/Sprite.h"

namespace gametest {

namespace {

// A seam of one device pixel between two pieces of text is no overlap.
constexpr float kTolerancePixels = 1;

float devicePixelsPerPoint() {
    return stage::Director::shared().getView().getScale();
}

// The visible flag is checked on the node and each ancestor, since a hidden parent hides its whole
// subtree, while opacity is asked of the node alone.
bool seen(const stage::Node* node) {
    for (const stage::Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return node->getDisplayedOpacity() > 0;
}

// The bounding box of the texture's painted pixels, in texture pixels (y down).
std::optional<SDL_Rect> paintedPixels(const SDL_Surface* surface) {
    // Rows are read below as 32-bit values, so a surface with another pixel size is treated as
    // having no ink.
    if (!surface || surface->format->BytesPerPixel != 4) return std::nullopt;
    // The limits start inverted, so the first painted pixel sets all four, and `right` still at -1
    // after the loops means nothing was painted. Both ends are inclusive, hence the + 1 in the
    // result: columns 3 to 7 give a width of 5.
    int left = surface->w, right = -1, top = surface->h, bottom = -1;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], surface->format, &r, &g, &b, &a);
            if (a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return std::nullopt;
    return SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

// The runs of painted rows of the texture (its lines of text), in texture
// pixels from the top.
std::vector<std::pair<int, int>> paintedRows(const SDL_Surface* surface) {
    std::vector<std::pair<int, int>> runs;
    if (!surface || surface->format->BytesPerPixel != 4) return runs;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        bool painted = false;
        for (int x = 0; x < surface->w && !painted; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], surface->format, &r, &g, &b, &a);
            painted = a != 0;
        }
        if (!painted) continue;
        // Runs are half-open, so a row extends the last run only when that run ends exactly at it.
        // Painted rows 2, 3, 4 and 7 give {2, 5} and {7, 8}.
        if (!runs.empty() && runs.back().second == y) {
            runs.back().second = y + 1;
        } else {
            runs.emplace_back(y, y + 1);
        }
    }
    return runs;
}

// All four corners are mapped because a rotation or flip can make any of them the extreme one. The
// result is upright, so for a rotated node it is larger than the node's own shape.
stage::Rect worldBounds(const stage::Node* node, const stage::Rect& local) {
    const stage::AffineTransform toWorld = node->getNodeToWorldTransform();
    const stage::Vec2 corners[4] = {toWorld.apply(local.origin),
                                    toWorld.apply({local.getMaxX(), local.getMinY()}),
                                    toWorld.apply({local.getMinX(), local.getMaxY()}),
                                    toWorld.apply({local.getMaxX(), local.getMaxY()})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const stage::Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// Gives the label's ink in world points, or nothing when there is no texture, no readable surface
// or no painted pixel.
std::optional<stage::Rect> inkOf(const stage::Label* label) {
    stage::Texture2D* texture = label->getTexture();
    if (!texture) return std::nullopt;
    const std::optional<SDL_Rect> painted = paintedPixels(texture->readPixels());
    if (!painted) return std::nullopt;
    const float scale = texture->getContentScale();
    const float height = label->getContentSize().height;
    // Texture rows count down from the top while node heights count up from the bottom, so the
    // ink's lower edge is measured from the label's height. With height 20, scale 2 and ink at row
    // 6, 10 rows tall, the local bottom is 20 - 16 / 2 = 12 and the height 5.
    const stage::Rect local(painted->x / scale, height - (painted->y + painted->h) / scale,
                            painted->w / scale, painted->h / scale);
    return worldBounds(label, local);
}

// The font is requested at its size in content pixels, rounded: 14 points at a content scale of 2
// asks for 28. Measurements taken from it must be divided by that scale to get back to points.
TTF_Font* fontOf(const stage::Label* label) {
    const float scale = stage::Director::shared().getContentScaleFactor();
    return stage::FontCache::shared().getFont(
        label->getFontName(), static_cast<int>(std::lround(label->getFontSize() * scale)));
}

// Takes the glyph box of '0' as the height of a figure, whatever the label's text is. When the
// font or its metrics can't be had the result is 0, which layoutFaults reports as too small.
float figurePixels(const stage::Label* label) {
    TTF_Font* font = fontOf(label);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (!font || TTF_GlyphMetrics32(font, '0', &minX, &maxX, &minY, &maxY, &advance) != 0) return 0;
    const stage::AffineTransform toWorld = label->getNodeToWorldTransform();
    // The length of the transformed vertical axis gives the vertical scale even when the label is
    // rotated.
    const float pointsPerContentPoint = std::hypot(toWorld.c, toWorld.d);
    const float contentScale = stage::Director::shared().getContentScaleFactor();
    // Font pixels become points, then world points, then device pixels: a glyph 20 high at content
    // scale 2, node scale 0.5 and view scale 2 gives 20 / 2 * 0.5 * 2 = 10.
    return (maxY - minY) / contentScale * pointsPerContentPoint * devicePixelsPerPoint();
}

bool linesOverflowBox(const stage::Label* label) {
    const stage::Size box = label->getDimensions();
    TTF_Font* font = fontOf(label);
    // A height of 0 or less sets no limit on the lines, so nothing can overflow it.
    if (box.height <= 0 || !font) return false;
    const float scale = stage::Director::shared().getContentScaleFactor();
    // Both sides are in font pixels, and the ceiling and the extra pixel absorb rounding. Three
    // lines with a skip of 20 need 60: a box of 30 points at scale 2 allows 61 and passes, one of
    // 29 allows 59 and overflows.
    return label->getLineCount() * TTF_FontLineSkip(font) > std::ceil(box.height * scale) + 1;
}

// Whether the height `edge` (screen points) runs through a line of `label`.
bool edgeCutsALine(const stage::Label* label, float edge) {
    // The texture is used without a null check, so this may be called only for a label that inkOf
    // found ink for.
    stage::Texture2D* texture = label->getTexture();
    const float scale = texture->getContentScale();
    const float height = label->getContentSize().height;
    for (const auto& [top, bottom] : paintedRows(texture->readPixels())) {
        // Only the vertical extent matters to the comparison below, so a strip one point wide
        // stands for the line.
        const stage::Rect line =
            worldBounds(label, {0, height - bottom / scale, 1, (bottom - top) / scale});
        if (edge > line.getMinY() && edge < line.getMaxY()) return true;
    }
    return false;
}

// Whether the clipping scroll views above `label` hide its ink wholly, cut
// it (across a line, or at its side), or show it whole; `ink` becomes the
// part shown. A view's lower or
// upper edge between two lines of a paragraph cuts nothing.
enum class Clip { Whole, Cut, Hidden };

// Views are taken from the innermost outwards and `ink` shrinks at each, so an outer view judges
// only what the inner ones left. A cut found at one view is kept through the rest of the walk, but
// Hidden ends it at once, leaving `ink` as trimmed so far.
Clip clipOf(const stage::Label* label, stage::Rect& ink) {
    Clip clip = Clip::Whole;
    const float slack = kTolerancePixels / devicePixelsPerPoint();
    for (const stage::Node* n = label->getParent(); n; n = n->getParent()) {
        const auto* view = dynamic_cast<const stage::ScrollView*>(n);
        if (!view || !view->isClippingToBounds()) continue;
        const stage::Size size = view->getViewSize();
        const stage::Rect shown = worldBounds(view, {0, 0, size.width, size.height});
        if (ink.getMinX() >= shown.getMaxX() || ink.getMaxX() <= shown.getMinX() ||
            ink.getMinY() >= shown.getMaxY() || ink.getMaxY() <= shown.getMinY())
            return Clip::Hidden;
        if (ink.getMinX() < shown.getMinX() - slack || ink.getMaxX() > shown.getMaxX() + slack)
            clip = Clip::Cut;
        for (const float edge : {shown.getMinY(), shown.getMaxY()}) {
            // The cheap range test comes first, so the texture is read only when the edge lies
            // inside the ink by more than the tolerance.
            if (edge > ink.getMinY() + slack && edge < ink.getMaxY() - slack &&
                edgeCutsALine(label, edge))
                clip = Clip::Cut;
        }
        // What lies beyond the view is not seen.
        const float left = std::max(ink.getMinX(), shown.getMinX());
        const float bottom = std::max(ink.getMinY(), shown.getMinY());
        ink = {left, bottom, std::min(ink.getMaxX(), shown.getMaxX()) - left,
               std::min(ink.getMaxY(), shown.getMaxY()) - bottom};
    }
    return clip;
}

// An invisible node ends the descent, which leaves out its whole subtree. A label's children are
// searched too, after the label itself.
void collectLabels(stage::Node* node, std::vector<stage::Label*>& labels) {
    if (!node || !node->isVisible()) return;
    if (auto* label = dynamic_cast<stage::Label*>(node)) labels.push_back(label);
    for (const auto& child : node->getChildren()) collectLabels(child.get(), labels);
}

std::string describe(const ShownLabel& shown) {
    std::string text = shown.label->getString();
    // Cut at a character, not inside one.
    size_t end = std::min<size_t>(text.size(), 40);
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    // One byte replaces one byte, so `end` still marks a character boundary, and the fault stays
    // on one line.
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::ostringstream out;
    out << "\"" << text.substr(0, end) << (end < text.size() ? "..." : "") << "\" at ("
        << std::lround(shown.ink.getMinX()) << ", " << std::lround(shown.ink.getMinY()) << ", "
        << std::lround(shown.ink.size.width) << " x " << std::lround(shown.ink.size.height) << ")";
    return out.str();
}

// The shared extent is negative when the boxes are apart, and it must exceed the tolerance on both
// axes. At 2 device pixels per point the slack is 0.5 points, so boxes sharing a strip 0.4 points
// wide do not overlap.
bool overlap(const stage::Rect& a, const stage::Rect& b) {
    const float slack = kTolerancePixels / devicePixelsPerPoint();
    const float across = std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX());
    const float up = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY());
    return across > slack && up > slack;
}

bool insideScreen(const stage::Rect& ink, stage::Size screen) {
    const float slack = kTolerancePixels / devicePixelsPerPoint();
    return ink.getMinX() >= -slack && ink.getMinY() >= -slack &&
           ink.getMaxX() <= screen.width + slack && ink.getMaxY() <= screen.height + slack;
}

// A label wholly off the screen (a panel slid away) is not seen.
bool onScreenAtAll(const stage::Rect& ink) {
    const stage::Size screen = stage::Director::shared().getWinSize();
    return ink.getMaxX() > 0 && ink.getMaxY() > 0 && ink.getMinX() < screen.width &&
           ink.getMinY() < screen.height;
}

// What a clipping scroll view above `node` lets show of `box`; empty when nothing.
stage::Rect clippedByViews(const stage::Node* node, stage::Rect box) {
    for (const stage::Node* n = node->getParent(); n; n = n->getParent()) {
        const auto* view = dynamic_cast<const stage::ScrollView*>(n);
        if (!view || !view->isClippingToBounds()) continue;
        const stage::Size size = view->getViewSize();
        const stage::Rect shown = worldBounds(view, {0, 0, size.width, size.height});
        const float left = std::max(box.getMinX(), shown.getMinX());
        const float bottom = std::max(box.getMinY(), shown.getMinY());
        const float right = std::min(box.getMaxX(), shown.getMaxX());
        const float top = std::min(box.getMaxY(), shown.getMaxY());
        // The empty rectangle has zero width, which coveredLabelFaults tests before looking for an
        // overlap.
        if (right <= left || top <= bottom) return {};
        box = {left, bottom, right - left, top - bottom};
    }
    return box;
}

// Whether the node paints a picture of its own: a sprite or a colour fill, seen.
bool paintsPicture(const stage::Node* node) {
    const bool picture = dynamic_cast<const stage::Sprite*>(node) != nullptr ||
                         dynamic_cast<const stage::LayerColor*>(node) != nullptr;
    return picture && seen(node) && node->getContentSize().width > 0 &&
           node->getContentSize().height > 0;
}

// The nodes under `node` in the order they are drawn: children of negative
// z-order, the node, then the others.
void collectInDrawOrder(const stage::Node* node, std::vector<const stage::Node*>& order) {
    // An invisible node is left out with its subtree, as in collectLabels, so both walks cover the
    // same nodes.
    if (!node || !node->isVisible()) return;
    const auto& children = node->getChildren();
    size_t i = 0;
    // Stopping at the first child whose z-order is not negative relies on the children being
    // sorted by z-order; otherwise the order built here would not be the drawing order.
    for (; i < children.size() && children[i]->getZOrder() < 0; ++i)
        collectInDrawOrder(children[i].get(), order);
    order.push_back(node);
    for (; i < children.size(); ++i) collectInDrawOrder(children[i].get(), order);
}

// A node counts as being under itself.
bool isUnder(const stage::Node* node, const stage::Node* ancestor) {
    for (const stage::Node* n = node; n; n = n->getParent()) {
        if (n == ancestor) return true;
    }
    return false;
}

// Text attached as the node's user object names it in the fault; without that only its kind is
// told.
std::string pictureName(const stage::Node* picture) {
    if (const auto* name = dynamic_cast<const stage::TextRef*>(picture->getUserObject()))
        return name->getText();
    return dynamic_cast<const stage::LayerColor*>(picture) ? "a colour plate" : "a picture";
}

}  // namespace

std::vector<std::string> coveredLabelFaults(stage::Node* root) {
    std::vector<const stage::Node*> order;
    collectInDrawOrder(root, order);
    std::vector<std::string> faults;
    for (const ShownLabel& shown : shownLabels(root)) {
        const auto drawn = std::find(order.begin(), order.end(), shown.label);
        // Only nodes after the label in drawing order can cover it. The check for the end keeps
        // the iterator from stepping past it when the label was not found.
        for (auto later = drawn == order.end() ? drawn : drawn + 1; later != order.end(); ++later) {
            const stage::Node* picture = *later;
            if (!paintsPicture(picture) || isUnder(picture, shown.label)) continue;
            const stage::Size size = picture->getContentSize();
            // The picture's whole content box counts, see-through pixels included, after its own
            // scroll views have trimmed it.
            const stage::Rect box =
                clippedByViews(picture, worldBounds(picture, {0, 0, size.width, size.height}));
            if (box.size.width > 0 && overlap(shown.ink, box)) {
                faults.push_back(describe(shown) + " is covered by " + pictureName(picture));
                // The first covering picture is enough, so a label gives at most one such fault.
                break;
            }
        }
    }
    return faults;
}

std::vector<ShownLabel> shownLabels(stage::Node* root) {
    std::vector<stage::Label*> labels;
    collectLabels(root, labels);
    std::vector<ShownLabel> shown;
    for (stage::Label* label : labels) {
        if (!seen(label)) continue;
        std::optional<stage::Rect> ink = inkOf(label);
        if (!ink || !onScreenAtAll(*ink)) continue;
        // clipOf trims the ink in place, so the entry stored below, and the overlap and cover
        // checks made on it, use only the part that shows.
        const Clip clip = clipOf(label, *ink);
        if (clip == Clip::Hidden) continue;
        shown.push_back(
            {label, *ink, figurePixels(label), clip == Clip::Cut, linesOverflowBox(label)});
    }
    return shown;
}

std::vector<std::string> layoutFaults(stage::Node* root, stage::Size screen) {
    const std::vector<ShownLabel> shown = shownLabels(root);
    std::vector<std::string> faults;
    for (size_t i = 0; i < shown.size(); ++i) {
        const ShownLabel& label = shown[i];
        if (!insideScreen(label.ink, screen))
            faults.push_back(describe(label) + " leaves the screen");
        if (label.cutByClip)
            faults.push_back(describe(label) + " is cut across a line by its scroll view");
        if (label.cutByBox)
            faults.push_back(describe(label) + " has more lines than its box holds");
        // The limit itself passes: with kLegiblePixels at 8, figures exactly 8 px tall are no
        // fault.
        if (label.figurePixels < kLegiblePixels) {
            std::ostringstream height;
            height.precision(2);
            height << std::fixed << label.figurePixels;
            faults.push_back(describe(label) + " has figures " + height.str() + " px tall");
        }
        // Starting after `i` reports each overlapping pair once and never compares a label with
        // itself.
        for (size_t j = i + 1; j < shown.size(); ++j) {
            if (overlap(label.ink, shown[j].ink))
                faults.push_back(describe(label) + " overlaps " + describe(shown[j]));
        }
    }
    const std::vector<std::string> covered = coveredLabelFaults(root);
    faults.insert(faults.end(), covered.begin(), covered.end());
    return faults;
}

}  // namespace gametest
