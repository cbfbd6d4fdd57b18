// Match selection ("chooseMatch.ccbi"): a button per level with the best
// stars earned on it, a lock on each level not reached yet, and the player's
// name, money, rank and days badges and the money still missing for the next
// rank. A level button begins that match and opens the table, or says that
// the money is short; the close button goes back to the main menu.
#pragma once

#include <array>
#include <string>

#include "frame/SceneClass.h"
#include "stage/nodes/Label.h"
#include "stage/nodes/Menu.h"
#include "stage/nodes/Sprite.h"

class chooseMatch : public SceneClass<chooseMatch> {
    friend SceneClass<chooseMatch>;

public:
    // Levels the screen has places for.
    static constexpr int kLevelPlaces = 10;
    // How long the short-money notice stays.
    static constexpr float kShortMoneySeconds = 1.0f;
    // A tap on a lock: the refusal sound and, this long, the level to clear first.
    static constexpr char kRefusalSound[] = "block.ogg";
    static constexpr float kLockedSeconds = 1.5f;
    static constexpr float kCaptionSize = 11;

    // Lays out the levels and the player's details.
    void afterLoadFromCCB() override;
    // Claims the touches on a lock, which answer with the refusal sound and
    // the level to clear first; leaves every other touch to the buttons.
    bool onTouchBegan(stage::Touch& touch) override;

    // Levels as buttons or locks, the player's name, money, badges and texts.
    void showAllInfo();
    // Level `level` as a lock in place of its placeholder.
    void showLockMatch(int level);
    // Level `level` as a button with the strip of `stars` in place of its placeholder.
    void showMatchNumber(int level, int stars);
    // The strip of `stars` (clamped to 0..3) on a level button's image.
    void showMatchStar(stage::Node* image, int stars);

    // The click, then the pressed level's match.
    void matchClick(stage::Ref* sender);
    // Begins the selected level and opens the table, or shows the short-money notice.
    void enterMatch();
    // The click, then the main menu.
    void close(stage::Ref* sender);

    int getSelectedLevel() const { return selectedLevel; }
    // The lock shown for `level`, or null when the level is a button.
    stage::Sprite* getLock(int level) const;
    // The caption under the place of `level` (its table limit and decks), or null.
    stage::Label* getCaption(int level) const;

private:
    chooseMatch() = default;
    static const MemberTable<chooseMatch>& memberTable();
    static const SelectorTable<chooseMatch>& selectorTable();

    // The placeholder of `level` (1..10), or null.
    stage::Sprite* placeholder(int level) const;

    // Shows the scene `name` in place of this one.
    void clickButton(const std::string& name);
    // Copies anchor point, position and scales of `from` onto `to`.
    static void takePlace(stage::Node* to, const stage::Node* from);
    // The table limit and the decks of `level` under its place.
    void showCaption(int level);
    // The gift has just been paid: announced, and the money and levels shown again.
    void giftArrived();
    // The refusal of a tap on the lock of `level`.
    void refuseLocked(int level);

    std::array<stage::RefPtr<stage::Sprite>, kLevelPlaces>
        matchPlaces;                         // "match1".."match10": level placeholders
    stage::RefPtr<stage::Label> playerName;  // "playerName"
    stage::RefPtr<stage::Label> levelText;   // "level_localize": format of rank and days
    stage::RefPtr<stage::Label> levelTitle;  // "levelTitle_localize"
    stage::RefPtr<stage::Label> scoreTitle;  // "scoreTitle_localize"
    stage::RefPtr<stage::Label> score;       // "score": the player's money
    stage::RefPtr<stage::Label>
        infoText;  // "info_localize": format of the money missing to the next rank
    stage::RefPtr<stage::Sprite> star;  // "star": where the star strip sits on a level button
    stage::RefPtr<stage::Label> giftCountdownLine;  // "giftCountdown": while a gift is coming
    stage::RefPtr<stage::Sprite> rank0;             // "rank0": rank badge
    stage::RefPtr<stage::Sprite> days0slot1;        // "days0slot1": the last days badge
    stage::RefPtr<stage::Sprite> days0slot2;        // "days0slot2": the first days badge
    stage::RefPtr<stage::Menu> matchMenu;           // "matchMenu": receives the level buttons
    int selectedLevel = 0;                          // level of the last pressed button
    std::array<stage::RefPtr<stage::Sprite>, kLevelPlaces> locks;  // lock of each locked level
    std::array<stage::RefPtr<stage::Label>, kLevelPlaces>
        captions;  // limit and decks of each level
};

using chooseMatchLoader = CCBClassLoader<chooseMatch>;
