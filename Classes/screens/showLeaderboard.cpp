/*
 * Shows a ranking as a fixed set of rows, with the current player's row always among them if the
 * ranking holds that player. Loading switches off the scene beneath, picks the rows by comparing
 * ids, and then builds a picture for each with place, badge, name and numbers. Rows are stacked
 * downwards from the top of the container, and cells are placed by constants in the row's own
 * coordinates. Closing switches the scene beneath back on.
 */
#include "screens/showLeaderboard.h"

#include "audio/PokerAudio.h"
#include "control/BaccaratControl.h"
#include "frame/TouchHelpers.h"
#include "stage/application/Director.h"
#include "storage/Localisation.h"
#include "widgets/RankShowSprites.h"

namespace {

constexpr char kRowFrame[] = "tableRow.png";
constexpr char kCurrentRowFrame[] = "tableRowHighlight.png";
// Both the step from row to row and the base for centring cells at height 11, so it has to agree
// with the height of the row pictures.
constexpr float kRowHeight = 22;
constexpr float kFontSize = 12;
constexpr float kBadgeScale = 0.5f;
constexpr stage::Color3B kInk{255, 236, 190};
constexpr stage::Color3B kMoneyInk{230, 200, 120};

// Columns (centre x on the 420-point row; the scene file's header uses the same).
constexpr float kPlaceX = 22;
// The columns fit side by side only with the widths below: the name runs from 80 to 210, the money
// from 225 to 299, the match score from 300 to 374 and the achievements from 376.5 to 413.5.
// Widening one means moving its neighbours.
constexpr float kBadgeX = 56;
constexpr float kNameX = 80;  // left edge
constexpr float kNameWidth = 130;
constexpr float kMoneyX = 262;
constexpr float kMatchX = 337;
constexpr float kAchievementsX = 395;
constexpr float kNumberWidth = 74;

// A name from the records may be of any length: it keeps to its column on
// one line, cut with an ellipsis.
void addName(stage::Node* row, const std::string& name) {
    auto label =
        stage::Label::create("", "", kFontSize, {kNameWidth, kRowHeight},
                             stage::TextAlignment::Left, stage::VerticalTextAlignment::Center);
    label->setCutWithEllipsis(true);
    label->setString(name);
    label->setColor(kInk);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition({kNameX, kRowHeight / 2});
    row->addChild(label);
}

// A number centred on `x`, set smaller when it is wider than `width`: no digit is lost.
void addNumber(stage::Node* row, const std::string& text, float x, float width,
               stage::Color3B ink) {
    auto label = stage::Label::create(text, "", kFontSize);
    const float wide = label->getContentSize().width;
    // Shrinks only: a text 100 wide in a 74 wide column is scaled by 0.74, while a shorter one
    // keeps its size.
    if (wide > width) label->setScale(width / wide);
    label->setColor(ink);
    label->setPosition({x, kRowHeight / 2});
    row->addChild(label);
}

}  // namespace

const MemberTable<showLeaderboard>& showLeaderboard::memberTable() {
    static const MemberTable<showLeaderboard> members(
        CCB_BIND_SITE,
        {{"rows", &showLeaderboard::rows}, {"emptyText", &showLeaderboard::emptyText}});
    return members;
}

const SelectorTable<showLeaderboard>& showLeaderboard::selectorTable() {
    static const SelectorTable<showLeaderboard> selectors{
        {"closeClick:", &showLeaderboard::closeClick}};
    return selectors;
}

// Takes the ranking in the order given and numbers places from 1. If kShownRows were 10 and the
// player stood 14th, the result would be places 1 to 9 followed by 14. An id that is not in the
// ranking simply leaves the top rows.
std::vector<showLeaderboard::ShownRow> showLeaderboard::rowsToShow(
    const std::vector<BoardEntry>& ranking, const std::string& currentId) {
    std::vector<ShownRow> out;
    for (size_t i = 0; i < ranking.size(); ++i) {
        const bool current = ranking[i].id == currentId;
        if (static_cast<int>(out.size()) < kShownRows) {
            out.push_back({static_cast<int>(i) + 1, ranking[i], current});
        } else if (current) {
            // Gives up the last top row for the player, so the count stays at kShownRows and the
            // place number shows the gap.
            out.back() = {static_cast<int>(i) + 1, ranking[i], true};
            break;
        }
    }
    return out;
}

void showLeaderboard::afterLoadFromCCB() {
    disableTouchMenu(this, stage::Director::shared().getRunningScene());
    setTouchPriority(kModalPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    // Seat 0 is the player. The match is made on the id, so another entry with the same name is
    // not marked.
    shown = rowsToShow(boardRanking(), BaccaratControl::shared().readUserInfo(0).guserID);
    if (emptyText) {
        emptyText->setString(TRANS("还没有成绩，先玩一局吧！"));
        emptyText->setVisible(shown.empty());
    }
    // The empty message is already set by now, so it appears even without a row container.
    if (!rows) return;
    float top = rows->getContentSize().height;
    for (const ShownRow& row : shown) {
        addRow(row, top);
        // A 220 high container puts the top edges at 220, 198, 176 and so on.
        top -= kRowHeight;
    }
}

// Relies on rows being present, which afterLoadFromCCB checks before calling. If the picture
// cannot be made, nothing is added and the row's place stays empty.
void showLeaderboard::addRow(const ShownRow& row, float top) {
    auto picture =
        stage::Sprite::createWithSpriteFrameName(row.current ? kCurrentRowFrame : kRowFrame);
    if (!picture) return;
    picture->setAnchorPoint({0.5f, 1});
    picture->setPosition({rows->getContentSize().width / 2, top});
    rows->addChild(picture);

    const BoardEntry& e = row.entry;
    addNumber(picture.get(), formatStr("%d", row.place), kPlaceX, kNumberWidth / 2, kInk);
    auto badge = stage::Sprite::create();
    // The badge follows the entry's best score, the same figure shown in the money column, not its
    // match score.
    RankShowSprites::show(RankShow::getRank(e.maxScore), 0, badge.get(), {});
    badge->setScale(kBadgeScale);
    badge->setPosition({kBadgeX, kRowHeight / 2});
    picture->addChild(badge);
    badges.push_back(badge.get());
    addName(picture.get(), e.name);
    addNumber(picture.get(),
              formatStr("$%s", BaccaratControl::longlongToCommaStr(e.maxScore).c_str()), kMoneyX,
              kNumberWidth, kMoneyInk);
    addNumber(picture.get(), BaccaratControl::longlongToCommaStr(e.matchScore), kMatchX,
              kNumberWidth, kInk);
    addNumber(picture.get(), formatStr("%d", e.achievements), kAchievementsX, kNumberWidth / 2,
              kInk);
}

bool showLeaderboard::onTouchBegan(stage::Touch&) {
    // Claims each touch; together with swallowing, this keeps it from receivers of lower priority.
    return true;
}

void showLeaderboard::closeClick(stage::Ref*) {
    // Removal may release the last other reference, so the pop-up holds itself until the method
    // ends.
    stage::RefPtr<showLeaderboard> keep(this);
    playerEffect(kClickSound, false);
    restoreTouchMenu(this, stage::Director::shared().getRunningScene());
    removeFromParent(true);
}
