// The main menu ("mainInterface.ccbi"), the first scene and the one the
// others return to: start playing through the loading bar, match selection,
// the achievements and settings pop-ups, the host's leaderboard, achievements
// and sign-in. It shows the casino gift's state (a notice on opening, a line
// counting it down every second, the arrival the second it is paid), the
// player's name, money and rank badge, wobbles a hint at the day's share for
// a player who is not signed in (again after the host switches back to the
// guest), offers the day's share, and starts the background music. Every
// button plays the click first.
#pragma once

#include <string>

#include "bridge/ShareCallback.h"
#include "frame/SceneClass.h"
#include "stage/nodes/Label.h"
#include "stage/nodes/Menu.h"
#include "stage/nodes/MenuItem.h"
#include "stage/nodes/Sprite.h"

class CCmainInterface : public SceneClass<CCmainInterface> {
    friend SceneClass<CCmainInterface>;

public:
    // How long the gift notice stays when the menu opens.
    static constexpr float kOpeningNoticeSeconds = 5;
    // How long the message of a match that cannot begin stays.
    static constexpr float kRefusedMatchSeconds = 2;
    // How long the notice of a damaged record kept aside stays.
    static constexpr float kKeptAsideSeconds = 8;

    // Gift notice and checks, music, the sign-in hint.
    void afterLoadFromCCB() override;
    // Unused textures dropped: on entering, the screen left has gone.
    void onEnter() override;
    // Takes no touches of its own.
    bool onTouchBegan(stage::Touch& touch) override;
    void onExit() override;

    // The sign-in hint for the player now in seat 0: wobbling for the guest,
    // gone for a signed-in player. Runs again whenever the host loads a player.
    void showSignInState();
    // Seat 0's name, money and rank badge; again whenever the host loads a
    // player or the money changes on the menu.
    void showPlayer();

    void startGameClick(stage::Ref* sender);
    void chooseMatchClick(stage::Ref* sender);
    void leadboardClick(stage::Ref* sender);
    void achievementClick(stage::Ref* sender);
    void setupClick(stage::Ref* sender);
    void honorClick(stage::Ref* sender);
    // The briefcase: opens statistics and history.
    void toolsClick(stage::Ref* sender);
    void loginClick(stage::Ref* sender);
    // Shares the progress on the window's platform: the daily share reward
    // without waiting for a won match.
    void shareClick(stage::Ref* sender);
    // The share call-back: the outcome's message over the menu.
    void shareFinished();

    // The gift notice for `secondsLeft` (> 0: countdown, shown `seconds`, 1 s
    // when 0; 0: the arrival, 5 s; < 0: nothing).
    void showGiftInfo(int secondsLeft, float seconds);
    // Tells the player, once, where a damaged record was kept aside.
    void showRecordsKeptAside();
    // The gift has just been paid: announced, and the money shown.
    void giftArrived();
    // PLAY for a player who cannot play: why, and how long the gift takes,
    // until the player taps the message.
    void explainGiftWait();
    // Step call-back of the loading bar: pictures of the table at 40 and 60.
    void preloadImage(float percent);

    // True once start has switched the buttons off for the loading bar.
    bool isLoadingTable() const { return menu && !menu->isEnabled(); }

private:
    CCmainInterface() = default;
    static const MemberTable<CCmainInterface>& memberTable();
    static const SelectorTable<CCmainInterface>& selectorTable();

    void wobbleSignInHint();

    stage::RefPtr<stage::Menu> menu;            // "menu": the buttons, off while the table loads
    stage::RefPtr<stage::Sprite> mainInfo;      // "mainInfo": the sign-in hint
    stage::RefPtr<stage::MenuItemImage> login;  // "login": the sign-in button
    stage::RefPtr<stage::Label> playerName;     // "playerName": seat 0's name
    stage::RefPtr<stage::Label> playerMoney;    // "playerMoney": seat 0's money
    stage::RefPtr<stage::Sprite> playerRank;    // "playerRank": the rank badge of that money
    stage::RefPtr<stage::Label> giftCountdownLine;  // "giftCountdown": while a gift is coming
    stage::Vec2 hintPosition;                       // where the file puts the hint
    ShareRegistration share;                        // the last share's call-back, while open
};

using CCmainInterfaceLoader = CCBClassLoader<CCmainInterface>;
