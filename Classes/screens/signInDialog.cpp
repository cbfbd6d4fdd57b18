/*
 * Runs a modal box in which a player signs in by typing a name or picking a row. Keyboard events
 * edit two strings, the committed text and the input method's unfinished text, and each edit
 * redraws the field. Both ways in end in signInAs, which loads the user, closes the box and shows
 * the welcome; a refused name leaves the box open for another try. Loading attaches the keyboard
 * and disables the scene beneath, and close undoes both, so the exits made here go through close.
 */
#include "screens/signInDialog.h"

#include "audio/PokerAudio.h"
#include "bridge/HostCallbacks.h"
#include "bridge/LocalPlayers.h"
#include "control/BaccaratControl.h"
#include "frame/TouchHelpers.h"
#include "stage/application/Director.h"
#include "stage/nodes/Sprite.h"
#include "storage/Localisation.h"
#include "widgets/CCinfoShow.h"

namespace {

constexpr char kRowFrame[] = "tableRow.png";
constexpr char kCurrentRowFrame[] = "tableRowHighlight.png";
// Also the vertical step between rows, so five rows take 5 * 24 = 120 units of the menu's height.
constexpr float kRowHeight = 24;
constexpr float kRowFontSize = 13;
constexpr float kRowMargin = 12;
constexpr stage::Color3B kRowInk{255, 236, 190};
constexpr stage::Color3B kMoneyInk{230, 200, 120};

void click() {
    playerEffect(kClickSound, false);
}

// okClick calls this only once Ok is ruled out, so the empty text at the end never reaches the
// player.
std::string refusal(PlayerNameCheck check) {
    switch (check) {
        case PlayerNameCheck::Empty:
            return TRANS("请输入名字！");
        case PlayerNameCheck::Reserved:
            return TRANS("这个名字不能使用，请换一个！");
        case PlayerNameCheck::TooLong:
            return formatStr(TRANS("名字最多%d个字！").c_str(), kMaxPlayerNameCharacters);
        case PlayerNameCheck::Ok:
            break;
    }
    return {};
}

// The last whole UTF-8 character of `text` removed.
void dropLastCharacter(std::string& text) {
    // Continuation bytes go until the lead byte has gone too: for E5 90 8D the loop removes 8D,
    // 90, then E5 and returns. Empty text is left alone.
    while (!text.empty()) {
        const bool continuation = (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80;
        text.pop_back();
        if (!continuation) return;
    }
}

// Typed text without control characters (a tab, a pasted line break).
std::string printable(const std::string& text) {
    std::string kept;
    for (char c : text) {
        // The cast matters where char is signed: a UTF-8 byte such as 0xE5 would be negative
        // there, fail the comparison and be dropped.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) kept += c;
    }
    return kept;
}

// A text in a row, `width` wide from its left margin, on one line cut to it:
// a name from the records may be of any length.
void addRowText(stage::Node* row, const std::string& text, float width,
                stage::TextAlignment alignment, stage::Color3B ink) {
    const stage::Size size = row->getContentSize();
    auto label = stage::Label::create("", "", kRowFontSize, {width, kRowHeight}, alignment,
                                      stage::VerticalTextAlignment::Center);
    label->setCutWithEllipsis(true);
    label->setString(text);
    label->setColor(ink);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition({kRowMargin, size.height / 2});
    row->addChild(label);
}

}  // namespace

const MemberTable<signInDialog>& signInDialog::memberTable() {
    static const MemberTable<signInDialog> members(
        CCB_BIND_SITE,
        {{"nameText", &signInDialog::nameText}, {"playerMenu", &signInDialog::playerMenu}});
    return members;
}

const SelectorTable<signInDialog>& signInDialog::selectorTable() {
    static const SelectorTable<signInDialog> selectors{
        {"okClick:", &signInDialog::okClick}, {"cancelClick:", &signInDialog::cancelClick}};
    return selectors;
}

void signInDialog::afterLoadFromCCB() {
    disableTouchMenu(this, stage::Director::shared().getRunningScene());
    setTouchPriority(kModalPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    addPlayerRows();
    stage::Keyboard::shared().attach(this);
    schedule(&signInDialog::blinkCaret, kCaretBlinkSeconds);
    showField();
}

bool signInDialog::onTouchBegan(stage::Touch&) {
    return true;
}

void signInDialog::onExit() {
    // close detaches the keyboard itself; this covers a dialog that leaves the scene without going
    // through close.
    stage::Keyboard::shared().detach(this);
    CCBCustomClass::onExit();
}

void signInDialog::addPlayerRows() {
    if (!playerMenu) return;
    const std::string current = BaccaratControl::shared().readUserInfo(0).guserID;
    const stage::Size area = playerMenu->getContentSize();
    for (const LocalPlayer& player : localPlayers()) {
        if (static_cast<int>(rows.size()) == kShownPlayers) break;
        stage::RefPtr<stage::MenuItemSprite> row = playerRow(player, player.id == current);
        if (!row) return;
        row->setAnchorPoint({0.5f, 1});
        // Top edges step down from the menu's top: in a menu 120 high the first three rows start
        // at 120, 96 and 72. The size is read before this row is added to it.
        row->setPosition({area.width / 2, area.height - kRowHeight * rows.size()});
        playerMenu->addChild(row);
        // Both lists grow together, so one index means the same player in each.
        rows.push_back(row.get());
        rowIds.push_back(player.id);
    }
}

stage::RefPtr<stage::MenuItemSprite> signInDialog::playerRow(const LocalPlayer& player,
                                                             bool current) {
    auto picture = stage::Sprite::createWithSpriteFrameName(current ? kCurrentRowFrame : kRowFrame);
    if (!picture) return {};
    // The click handler keeps its own copy, because it runs long after the reference to the player
    // may have ended.
    const std::string id = player.id;
    auto row =
        stage::MenuItemSprite::create(picture.get(), nullptr, nullptr, [this, id](stage::Ref*) {
            click();
            signInAs(id, "");
        });
    // The money keeps its room at the right; the name has the rest.
    const std::string money =
        formatStr("$%s", BaccaratControl::longlongToCommaStr(player.money).c_str());
    // In a row 200 wide, inside is 176; money 50 wide leaves the name 176 - 50 - 12 = 114. The
    // name then ends at 126 and the money starts at 138, one margin apart.
    const float inside = row->getContentSize().width - 2 * kRowMargin;
    const float moneyWidth = stage::Label::create(money, "", kRowFontSize)->getContentSize().width;
    addRowText(row.get(), player.name, inside - moneyWidth - kRowMargin, stage::TextAlignment::Left,
               kRowInk);
    addRowText(row.get(), money, inside, stage::TextAlignment::Right, kMoneyInk);
    return row;
}

void signInDialog::insertText(const std::string& text) {
    // Committed text takes the place of the composition, which would otherwise still be drawn
    // after it.
    composing.clear();
    for (char c : printable(text)) {
        // Bytes are tried one at a time so that an overlong text keeps the part that fits; the
        // first character past the limit ends the loop and the rest is discarded.
        std::string longer = typed + c;
        // A character's continuation bytes join it even at the limit.
        const bool continuation = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
        if (!continuation && utf8Characters(longer) > kMaxPlayerNameCharacters) break;
        typed = std::move(longer);
    }
    showField();
}

void signInDialog::deleteBackward() {
    if (!composing.empty()) return;  // the input method edits its own text
    dropLastCharacter(typed);
    showField();
}

void signInDialog::submitText() {
    okClick(nullptr);
}

// Each call replaces the whole composition, so an empty text ends it. It stays out of typed, so OK
// ignores it and the length limit does not count it.
void signInDialog::composeText(const std::string& text) {
    composing = text;
    showField();
}

void signInDialog::okClick(stage::Ref*) {
    click();
    const PlayerNameCheck check = checkPlayerName(typed);
    if (check != PlayerNameCheck::Ok) {
        ShowMessage(this, refusal(check), kMessageSeconds);
        return;
    }
    const std::string name = trimmedPlayerName(typed);
    // A typed name serves as both identifier and name; a picked row passes its identifier with an
    // empty name.
    signInAs(name, name);
}

void signInDialog::cancelClick(stage::Ref*) {
    click();
    close();
}

void signInDialog::signInAs(const std::string& id, const std::string& name) {
    // Held because close takes the dialog out of its parent, which may drop the last other
    // reference while this method still runs.
    stage::RefPtr<signInDialog> keep(this);
    loadUser(id, name);
    close();
    // Read after loadUser, so the welcome shows the name the game now holds, which for a picked
    // row was not passed in.
    const std::string player = BaccaratControl::shared().readUserInfo(0).userName;
    ShowMessage(nullptr, formatStr(TRANS("欢迎你，%s！").c_str(), player.c_str()), kMessageSeconds);
}

void signInDialog::close() {
    stage::RefPtr<signInDialog> keep(this);
    stage::Keyboard::shared().detach(this);
    // Done while the dialog is still in the scene, before its removal; it pairs with
    // disableTouchMenu in afterLoadFromCCB.
    restoreTouchMenu(this, stage::Director::shared().getRunningScene());
    removeFromParent(true);
}

void signInDialog::showField() {
    if (nameText) nameText->setString(typed + composing + (caretShown ? "|" : " "));
}

void signInDialog::blinkCaret(float) {
    // One call flips the caret, so a full blink takes two calls, one second.
    caretShown = !caretShown;
    showField();
}
