/*
 * Gathers the figures of the current match and the stored history into one scrolling list. fill
 * calls the add methods in reading order; each appends nodes to the shared lines vector without
 * placing them, and layOut then gives every entry one slot of equal height. Round rows carry a tag
 * made from their number, through which roundRow and rowTexts find them. Touches are claimed only
 * outside the panel, and a tap that begins and ends there runs closeClick.
 */
#include "widgets/statsHistory.h"

#include <algorithm>

#include "audio/PokerAudio.h"
#include "control/BaccaratControl.h"
#include "control/HistoryFigures.h"
#include "control/MoneyFormat.h"
#include "frame/TouchHelpers.h"
#include "stage/application/Director.h"
#include "stage/nodes/LineChart.h"
#include "storage/Localisation.h"
#include "widgets/CCPokerSprite.h"
#include "widgets/MoneyInk.h"

namespace {

const stage::Color3B kHeadingInk{255, 220, 90};
const stage::Color3B kTextInk{255, 236, 190};
constexpr float kCardStep = 11;  // across, between a hand's small cards
// Added to the round number to form the row's tag, so round 1 is tagged 1001.
constexpr int kRoundTagBase = 1000;

// Any value other than the two sides reads as a tie.
std::string winnerText(int winner) {
    if (winner == BaccaratPlayer) return TRANS("闲胜");
    if (winner == BaccaratBanker) return TRANS("庄胜");
    return TRANS("平局");
}

int64_t totalStake(const matchHistory::Round& round) {
    int64_t total = 0;
    for (int64_t stake : round.stake) total += stake;
    return total;
}

}  // namespace

const MemberTable<statsHistory>& statsHistory::memberTable() {
    static const MemberTable<statsHistory> members(CCB_BIND_SITE,
                                                   {{"statsView", &statsHistory::statsView},
                                                    {"statsLine", &statsHistory::statsLine},
                                                    {"statsRow", &statsHistory::statsRow},
                                                    {"statsPanel", &statsHistory::statsPanel}});
    return members;
}

const SelectorTable<statsHistory>& statsHistory::selectorTable() {
    static const SelectorTable<statsHistory> selectors{{"closeClick:", &statsHistory::closeClick}};
    return selectors;
}

void statsHistory::afterLoadFromCCB() {
    disableTouchMenu(this, stage::Director::shared().getRunningScene());
    // Only touches claimed by onTouchBegan are swallowed, so those on the panel still reach the
    // list and the close button.
    setTouchPriority(kModalPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    fill();
}

void statsHistory::fill() {
    // The templates supply fonts, sizes and pictures to the methods below, which use them without
    // checking again.
    if (!statsView || !statsLine || !statsRow) return;
    statsLine->setVisible(false);
    statsRow->setVisible(false);
    BaccaratControl& control = BaccaratControl::shared();
    const matchHistory::Match& match = control.currentMatch();
    addShoe(historyFigures::shoeOf(match));
    const matchHistory::PlayerHistory history = control.readHistory();
    addLifetime(historyFigures::lifetimeOf(history));
    addMoneyChart(history);
    addLine(TRANS("本场每局"), kHeadingInk);
    if (match.rounds.empty()) addLine(TRANS("本场还没有打完的局。"), kTextInk);
    // Counting down from the size and stopping at 0 keeps the unsigned index from wrapping. Three
    // rounds give numbers 3, 2, 1 and read entries 2, 1, 0.
    for (size_t i = match.rounds.size(); i > 0; --i)
        addRound(static_cast<int>(i), match.rounds[i - 1]);
    layOut();
}

void statsHistory::addShoe(const historyFigures::Shoe& shoe) {
    using historyFigures::percent;
    const int* wins = shoe.wins;
    addLine(formatStr(TRANS("牌靴统计（%d局）").c_str(), shoe.rounds), kHeadingInk);
    // The winner constants index the wins array, and each share is taken of the rounds in the
    // shoe. The doubled percent signs print one.
    addLine(formatStr(TRANS("庄%d（%d%%）  闲%d（%d%%）  和%d（%d%%）").c_str(),
                      wins[BaccaratBanker], percent(wins[BaccaratBanker], shoe.rounds),
                      wins[BaccaratPlayer], percent(wins[BaccaratPlayer], shoe.rounds),
                      wins[BaccaratTie], percent(wins[BaccaratTie], shoe.rounds)),
            kTextInk);
    addLine(formatStr(TRANS("庄对%d  闲对%d  天牌%d").c_str(), shoe.bankerPairs, shoe.playerPairs,
                      shoe.naturals),
            kTextInk);
    addLine(formatStr(TRANS("最长连赢：庄%d  闲%d  和%d").c_str(), shoe.longest[BaccaratBanker],
                      shoe.longest[BaccaratPlayer], shoe.longest[BaccaratTie]),
            kTextInk);
}

void statsHistory::addLifetime(const historyFigures::Lifetime& life) {
    // Won bets as a share of the bets staked on one area, not of the rounds played.
    auto rate = [&life](int area) {
        return historyFigures::percent(life.won[area], life.staked[area]);
    };
    addLine(TRANS("生涯统计"), kHeadingInk);
    addLine(formatStr(TRANS("赛场%d  局数%d  单局最大赢额$%s").c_str(), life.matches, life.rounds,
                      moneyFormat::grouped(life.biggestWin).c_str()),
            kTextInk);
    addLine(formatStr(TRANS("胜率：庄%d%%  闲%d%%  和%d%%").c_str(), rate(BaccaratBanker),
                      rate(BaccaratPlayer), rate(BaccaratTie)),
            kTextInk);
    addLine(formatStr(TRANS("对子胜率：庄对%d%%  闲对%d%%").c_str(), rate(BaccaratBankerPair),
                      rate(BaccaratPlayerPair)),
            kTextInk);
}

// The money at the end of each match kept (the last 50), as a line three
// list lines high: the chart, then two blank lines under its first.
void statsHistory::addMoneyChart(const matchHistory::PlayerHistory& history) {
    // A line needs at least two points.
    if (history.matches.size() < 2) return;
    addLine(TRANS("近50场结束时的资金"), kHeadingInk);
    std::vector<double> money;
    for (const matchHistory::Match& match : history.matches)
        money.push_back(static_cast<double>(match.moneyAfter));
    // Must equal the step in layOut, or the chart would no longer fit the slots kept for it.
    const float step = statsRow->getContentSize().height + 2;
    // Leaves the template line's left margin on the right side too.
    const float width = statsView->getViewSize().width - 2 * statsLine->getPositionX();
    const float height = step * 2.6f;
    stage::RefPtr<stage::LineChart> chart = stage::LineChart::create({width, height}, 1.5f);
    chart->setColor(kHeadingInk);
    chart->setValues(std::move(money));
    // Its top where its line's top is.
    chart->setAnchorPoint({0, 1 - 0.5f * step / height});
    lines.push_back(chart);
    // The empty nodes take up the two slots the chart reaches into; without them the following
    // lines would be drawn over it.
    for (int blank = 0; blank < 2; ++blank) lines.push_back(stage::Node::create());
}

void statsHistory::addLine(const std::string& text, const stage::Color3B& color) {
    stage::RefPtr<stage::Label> label =
        stage::Label::create(text, statsLine->getFontName(), statsLine->getFontSize());
    // Anchored at the left and mid-height, to match the slot middles layOut hands out.
    label->setAnchorPoint({0, 0.5f});
    label->setColor(color);
    lines.push_back(label);
}

// Columns are fixed distances from the row's left edge. Anchor 0 starts a text at its x, while
// anchor 1 ends it there, so the two money columns line up on the right at 330 and 412. The texts
// are added in order of x, the order rowTexts relies on.
void statsHistory::addRound(int number, const matchHistory::Round& round) {
    stage::RefPtr<stage::Sprite> row =
        stage::Sprite::createWithTexture(statsRow->getTexture(), statsRow->getTextureRect());
    // A row without a picture is left out, and the next line takes its slot.
    if (!row) return;
    row->setTag(kRoundTagBase + number);
    addText(row.get(), formatStr("%d", number), 6, 0, kTextInk);
    addHand(row.get(), round.playerCards, 40);
    addText(row.get(), formatStr("%s %d", TRANS("闲").c_str(), round.playerPoint), 90, 0, kTextInk);
    addHand(row.get(), round.bankerCards, 124);
    addText(row.get(), formatStr("%s %d", TRANS("庄").c_str(), round.bankerPoint), 174, 0,
            kTextInk);
    addText(row.get(), winnerText(round.winner), 212, 0, kHeadingInk);
    addText(row.get(), formatStr("$%s", moneyFormat::grouped(totalStake(round)).c_str()), 330, 1,
            kTextInk);
    addText(row.get(), moneyFormat::signedChange(round.net, false), 412, 1,
            moneyChangeInk(round.net));
    lines.push_back(row);
}

void statsHistory::addHand(stage::Node* row, const std::vector<matchHistory::Card>& cards,
                           float x) const {
    const float height = row->getContentSize().height;
    for (size_t i = 0; i < cards.size(); ++i) {
        const TPokerCard card =
            pokerCard(static_cast<PokerCategory>(cards[i].suit), cards[i].value, 0, 1);
        stage::RefPtr<stage::Sprite> sprite = CCPokerSprite::spriteWithPoker(card);
        // Skipping a picture without height avoids a division by zero. The place stays empty,
        // since x follows the card's index.
        if (!sprite || sprite->getContentSize().height <= 0) continue;
        // Leaves 1 free above and below: in a row 24 high, a picture 88 high is scaled by 0.25 to
        // 22.
        sprite->setScale((height - 2) / sprite->getContentSize().height);
        sprite->setAnchorPoint({0, 0.5f});
        // The player's cards start at 40, so three of them stand at 40, 51 and 62.
        sprite->setPosition(x + kCardStep * static_cast<float>(i), height / 2);
        row->addChild(sprite);
    }
}

stage::Label* statsHistory::addText(stage::Node* row, const std::string& text, float x,
                                    float anchorX, const stage::Color3B& color) const {
    stage::RefPtr<stage::Label> label =
        stage::Label::create(text, statsLine->getFontName(), statsLine->getFontSize());
    label->setAnchorPoint({anchorX, 0.5f});
    label->setColor(color);
    label->setPosition(x, row->getContentSize().height / 2);
    row->addChild(label);
    // The row holds the label from here on, so the plain pointer stays valid while the label
    // remains in the row.
    return label.get();
}

void statsHistory::layOut() {
    const float step = statsRow->getContentSize().height + 2;
    const stage::Size view = statsView->getViewSize();
    // A short list is stretched to the view so that it starts at the top. Three lines with a step
    // of 24 in a view 300 high are centred at 288, 264 and 240.
    const float height = std::max(step * static_cast<float>(lines.size()), view.height);
    statsView->setContentSize({view.width, height});
    stage::Node* content = statsView->getContainer();
    for (size_t i = 0; i < lines.size(); ++i) {
        const float y = height - (static_cast<float>(i) + 0.5f) * step;
        // Round rows are sprites and are centred in the view; text lines begin at the template's
        // x.
        const bool isRow = dynamic_cast<stage::Sprite*>(lines[i].get()) != nullptr;
        lines[i]->setPosition(isRow ? view.width / 2 : statsLine->getPositionX(), y);
        content->addChild(lines[i]);
    }
    // The lowest offset shows the top of the content, so the list opens at its first line.
    statsView->setContentOffset({0, statsView->minContainerOffset().y});
}

stage::Sprite* statsHistory::roundRow(int number) const {
    if (!statsView) return nullptr;
    return dynamic_cast<stage::Sprite*>(
        statsView->getContainer()->getChildByTag(kRoundTagBase + number));
}

std::vector<std::string> statsHistory::rowTexts(int number) const {
    std::vector<std::string> texts;
    stage::Sprite* row = roundRow(number);
    if (!row) return texts;
    for (const stage::RefPtr<stage::Node>& child : row->getChildren())
        if (auto* label = dynamic_cast<stage::Label*>(child.get()))
            texts.push_back(label->getString());
    return texts;
}

// Without a panel this is false, so each touch counts as outside.
bool statsHistory::isOnPanel(stage::Touch& touch) {
    return statsPanel && CCRectContainsPoint(getTruePositon(this, convertTouchToNodeSpace(touch)),
                                             statsPanel.get());
}

bool statsHistory::onTouchBegan(stage::Touch& touch) {
    // Remembered for onTouchEnded, which needs to know where the touch began.
    tapOutside = !isOnPanel(touch);
    return tapOutside;
}

void statsHistory::onTouchEnded(stage::Touch& touch) {
    // A touch that began outside but was dragged onto the panel does not close the pop-up.
    if (tapOutside && !isOnPanel(touch)) closeClick(nullptr);
    tapOutside = false;
}

// Also called by onTouchEnded with a null sender, which is not used here.
void statsHistory::closeClick(stage::Ref*) {
    stage::RefPtr<statsHistory> keep(this);
    playerEffect(kClickSound, false);
    restoreTouchMenu(this, stage::Director::shared().getRunningScene());
    removeFromParent(true);
}
