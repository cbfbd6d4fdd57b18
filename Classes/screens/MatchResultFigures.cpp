/*
 * Turns a finished match's summary into lines of text and stacks them as labels in a node of the
 * result scene. figureLines and ruleLines build plain Line values holding the wording and the
 * flags for ink and size; show then picks ink and size and makes the labels. One height, top, runs
 * through the stacking: show hands it to addLine and takes back the height for the next line.
 */
#include "screens/MatchResultFigures.h"

#include "control/MoneyFormat.h"
#include "stage/nodes/Label.h"
#include "storage/Localisation.h"
#include "widgets/MoneyInk.h"

namespace matchResultFigures {

namespace {

constexpr float kFontSize = 11;
constexpr float kLargeFontSize = 15;
constexpr float kLineGap = 3;
constexpr stage::Color3B kInk{255, 236, 190};
constexpr stage::Color3B kMissedInk{190, 176, 150};

// Money held: "$5,000", and a debt as "−$40".
std::string plainMoney(int64_t amount) {
    if (amount < 0) return moneyFormat::signedChange(amount, false);
    std::string text = "$";
    text += moneyFormat::grouped(amount);
    return text;
}

// Adds `text` wrapped in the box's width under `top`; returns the next top.
float addLine(stage::Node* box, const std::string& text, float top, float size,
              stage::Color3B ink) {
    const float width = box->getContentSize().width;
    auto label = stage::Label::create(text, "", size, {width, 0}, stage::TextAlignment::Left,
                                      stage::VerticalTextAlignment::Top);
    label->setColor(ink);
    // Anchored at its upper left corner, the label hangs down from top, however many rows the text
    // wraps to.
    label->setAnchorPoint({0, 1});
    label->setPosition({0, top});
    box->addChild(label);
    // The height is that of the wrapped text, so a line of two rows pushes the next one further
    // down. From a top of 100, a label 13 high gives 100 - 13 - 3 = 84.
    return top - label->getContentSize().height - kLineGap;
}

}  // namespace

std::string defeatReason(const MatchSummary& summary) {
    return summary.broke ? TRANS("你已经输光了！返回游戏主菜单，领取赠品吧")
                         : TRANS("牌靴已经用完，本关没有赢钱");
}

std::vector<Line> figureLines(const MatchSummary& summary, const std::string& reason) {
    std::vector<Line> lines;
    if (!reason.empty()) lines.push_back({reason});
    lines.push_back({formatStr(TRANS("本关净额 %s").c_str(),
                               moneyFormat::signedChange(summary.net, false).c_str()),
                     summary.net, true, true});
    lines.push_back({formatStr(TRANS("共%d局：赢%d 输%d 平%d").c_str(), summary.rounds,
                               summary.roundsWon, summary.roundsLost, summary.roundsEven)});
    lines.push_back({formatStr(TRANS("最佳一局 %s").c_str(),
                               moneyFormat::signedChange(summary.bestRound, false).c_str()),
                     summary.bestRound, true});
    lines.push_back(
        {formatStr(TRANS("资金 %s → %s").c_str(), plainMoney(summary.moneyBefore).c_str(),
                   plainMoney(summary.moneyAfter).c_str())});
    // With no rivals the heading is left out as well.
    if (summary.rivals.empty()) return lines;
    lines.push_back({TRANS("对手排名")});
    // Places follow the order of summary.rivals, which is not sorted here; equal nets still get
    // different numbers.
    int place = 1;
    for (const MatchSummary::Rival& rival : summary.rivals) {
        lines.push_back({formatStr("%d. %s  %s", place++, rival.name.c_str(),
                                   moneyFormat::signedChange(rival.net, false).c_str()),
                         rival.net, true});
    }
    return lines;
}

std::vector<Line> ruleLines(const MatchSummary& summary) {
    // The order must match the indices of summary.starRule, because the loop pairs rules[i] with
    // starRule[i].
    const std::string rules[MatchSummary::kStarRules] = {
        TRANS("赢钱"), TRANS("战胜所有对手"),
        formatStr(TRANS("最高筹码的%d倍").c_str(), static_cast<int>(summary.starBase))};
    std::vector<Line> lines;
    for (int i = 0; i < MatchSummary::kStarRules; ++i) {
        const bool met = summary.starRule[i];
        Line line{met ? "★ " : "☆ "};
        line.text += rules[i];
        line.text += met ? " ✓" : " ✕";
        line.dim = !met;
        lines.push_back(line);
    }
    return lines;
}

void show(const std::vector<Line>& lines, stage::Node* box) {
    // Labels are added and none removed, so filling the same box twice would draw the new lines
    // over the old.
    if (!box) return;
    float top = box->getContentSize().height;
    for (const Line& line : lines) {
        // An inked line takes its colour from the change even if it is also dim.
        const stage::Color3B ink = line.inked ? moneyChangeInk(line.change)
                                   : line.dim ? kMissedInk
                                              : kInk;
        top = addLine(box, line.text, top, line.large ? kLargeFontSize : kFontSize, ink);
    }
}

}  // namespace matchResultFigures
