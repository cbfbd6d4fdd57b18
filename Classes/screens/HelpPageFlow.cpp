/*
 * Stacks a help page's texts by their real heights and finds a view height that cuts no line in
 * half. flowPage treats child order as reading order: it moves the labels, resizes the sheet,
 * stretches the remaining children over it and puts pictures back beside their texts.
 * wholeLinesHeight measures the labels where they stand, so a page that is to flow has to do so
 * first.
 */
#include "screens/HelpPageFlow.h"

#include <algorithm>
#include <vector>

#include "stage/nodes/Label.h"

namespace helpflow {

namespace {

float heightOf(const stage::Node* node) {
    return node->getContentSize().height * node->getScaleY();
}

float topOf(const stage::Node* node) {
    return node->getPositionY() + (1 - node->getAnchorPoint().y) * heightOf(node);
}

float bottomOf(const stage::Node* node) {
    return node->getPositionY() - node->getAnchorPoint().y * heightOf(node);
}

std::vector<stage::Label*> labelsOf(const stage::Node* sheet) {
    std::vector<stage::Label*> labels;
    for (const auto& child : sheet->getChildren()) {
        if (auto* label = dynamic_cast<stage::Label*>(child.get())) labels.push_back(label);
    }
    return labels;
}

// A picture after a text in child order stays beside it: its height below that text's top.
struct Beside {
    stage::Node* picture;
    const stage::Label* text;
    float belowTop;
};

std::vector<Beside> picturesBesideTexts(const stage::Node* sheet) {
    std::vector<Beside> besides;
    const stage::Label* last = nullptr;
    for (const auto& child : sheet->getChildren()) {
        if (auto* label = dynamic_cast<const stage::Label*>(child.get())) {
            last = label;
        } else if (last) {
            // Measured from the text's top to the picture's anchor point: a top of 300 and a
            // picture at 280 give 20, and a top moved to 350 later puts the picture at 330.
            besides.push_back({child.get(), last, topOf(last) - child->getPositionY()});
        }
    }
    return besides;
}

bool isBeside(const stage::Node* node, const std::vector<Beside>& besides) {
    return std::any_of(besides.begin(), besides.end(),
                       [node](const Beside& b) { return b.picture == node; });
}

}  // namespace

void flowPage(stage::Node* sheet) {
    if (!sheet) return;
    const std::vector<stage::Label*> labels = labelsOf(sheet);
    if (labels.empty()) return;
    // Taken before any label moves, as the old distances are lost afterwards.
    const std::vector<Beside> besides = picturesBesideTexts(sheet);
    const float oldHeight = sheet->getContentSize().height;
    const float margin = oldHeight - topOf(labels.front());
    float bottom = bottomOf(labels.front());
    for (size_t i = 1; i < labels.size(); ++i) {
        stage::Label* label = labels[i];
        const float top = bottom - kParagraphGap;
        label->setPositionY(top - (1 - label->getAnchorPoint().y) * heightOf(label));
        bottom = bottomOf(label);
    }
    // The top margin is repeated at the bottom. With an old height of 400, a margin of 20 and the
    // last text ending at -50, the height becomes 470 and the labels shift up 70, so that text
    // ends at 20.
    const float height = oldHeight - bottom + margin;
    const float shift = height - oldHeight;
    for (stage::Label* label : labels) label->setPositionY(label->getPositionY() + shift);
    sheet->setContentSize({sheet->getContentSize().width, height});
    for (const auto& child : sheet->getChildren()) {
        if (dynamic_cast<stage::Label*>(child.get()) || isBeside(child.get(), besides)) continue;
        child->setPositionY(height * child->getAnchorPoint().y);
        // A child of zero height is only moved, since scaling it would divide by zero.
        if (child->getContentSize().height > 0)
            child->setScaleY(height / child->getContentSize().height);
    }
    for (const Beside& b : besides) b.picture->setPositionY(topOf(b.text) - b.belowTop);
}

float wholeLinesHeight(const stage::Node* sheet, float viewHeight) {
    if (!sheet) return viewHeight;
    const float top = sheet->getContentSize().height;
    float shown = viewHeight;
    // A raised edge can run through another label, so all are tested again until a pass moves
    // nothing. Each move shrinks shown by more than 0.01, so the loop ends.
    for (bool moved = true; moved && shown > 0;) {
        moved = false;
        const float edge = top - shown;
        for (const stage::Label* label : labelsOf(sheet)) {
            const int lines = label->getLineCount();
            const float labelBottom = bottomOf(label);
            const float labelTop = topOf(label);
            // An edge exactly on a label's bottom or top cuts nothing.
            if (lines <= 0 || edge <= labelBottom || edge >= labelTop) continue;
            // The edge moves up to the top of the line it runs through.
            const float lineHeight = (labelTop - labelBottom) / static_cast<float>(lines);
            // A label from 250 to 310 with 3 lines has lines of 20: an edge at 265 gives
            // ceil(0.75) = 1 and moves to 270.
            const float lineTop =
                labelBottom + lineHeight * std::ceil((edge - labelBottom) / lineHeight);
            // The tolerance keeps rounding from counting an edge already between two lines as a
            // cut.
            if (lineTop - edge > 0.01f) {
                shown = top - std::min(lineTop, labelTop);
                moved = true;
            }
        }
    }
    return std::max(shown, 0.0f);
}

}  // namespace helpflow
