/*
 * Runs the main menu: it fills in the player's details, announces gifts and damaged records, and
 * turns each button into a match, a screen, a pop-up or a call to the host. Loading asks the
 * controller for the gift first, which also loads the saved record that later steps show. A player
 * listener refreshes the details and the sign-in hint until onExit removes it. PLAY checks the
 * money, begins the match and only then puts up the loading bar, which calls preloadImage on its
 * way to the table.
 */
#include "screens/CCmainInterface.h"

#include <algorithm>

#include "audio/PokerAudio.h"
#include "audio/PokerMusic.h"
#include "bridge/HostCallbacks.h"
#include "bridge/JavaBridge.h"
#include "control/BaccaratControl.h"
#include "frame/CCBMyReader.h"
#include "screens/CCMyProgressBar.h"
#include "screens/GiftCountdown.h"
#include "screens/MenuPlayerPanel.h"
#include "stage/actions/CompositeActions.h"
#include "stage/actions/IntervalActions.h"
#include "stage/application/Director.h"
#include "storage/EnglishPlurals.h"
#include "storage/Localisation.h"
#include "widgets/CCPokerSprite.h"
#include "widgets/CCinfoShow.h"
#include "widgets/StoreNoticeShow.h"

namespace {

// Money at or below which start shows the gift instead of playing.
constexpr int64_t kBrokeMoney = 99;
constexpr float kShortCountdownSeconds = 1;
constexpr float kShareNoticeSeconds = 4;

void click() {
    playerEffect(kClickSound, false);
}

}  // namespace

const MemberTable<CCmainInterface>& CCmainInterface::memberTable() {
    static const MemberTable<CCmainInterface> members(
        CCB_BIND_SITE, {{"menu", &CCmainInterface::menu},
                        {"mainInfo", &CCmainInterface::mainInfo},
                        {"login", &CCmainInterface::login},
                        {"playerName", &CCmainInterface::playerName},
                        {"playerMoney", &CCmainInterface::playerMoney},
                        {"playerRank", &CCmainInterface::playerRank},
                        {"giftCountdown", &CCmainInterface::giftCountdownLine}});
    return members;
}

const SelectorTable<CCmainInterface>& CCmainInterface::selectorTable() {
    static const SelectorTable<CCmainInterface> selectors{
        {"startGameClick:", &CCmainInterface::startGameClick},
        {"chooseMatchClick:", &CCmainInterface::chooseMatchClick},
        {"leadboardClick:", &CCmainInterface::leadboardClick},
        {"achievementClick:", &CCmainInterface::achievementClick},
        {"setupClick:", &CCmainInterface::setupClick},
        {"honorClick:", &CCmainInterface::honorClick},
        {"toolsClick:", &CCmainInterface::toolsClick},
        {"loginClick:", &CCmainInterface::loginClick},
        {"shareClick:", &CCmainInterface::shareClick}};
    return selectors;
}

void CCmainInterface::afterLoadFromCCB() {
    // Kept in a variable because the check itself pays a gift that is due: 0 reports that payment
    // and has to reach the notice.
    const int secondsLeft = BaccaratControl::shared().giftTimeLeft();
    showGiftInfo(secondsLeft, kOpeningNoticeSeconds);
    // The first check runs inside attach, so giftArrived can be called before this method goes on.
    // Without the label nothing is scheduled, and PLAY's own check in explainGiftWait remains.
    giftCountdown::attach(this, giftCountdownLine.get(), [this] { giftArrived(); });
    showRecordsKeptAside();
    showStoreNotices(this);
    playMusic(this);
    showPlayer();
    // The listener holds a plain this, so onExit has to take it back. The test for mainInfo and
    // login is needed here too, because showSignInState uses both unchecked.
    setPlayerListener(this, [this] {
        showPlayer();
        if (mainInfo && login) showSignInState();
    });
    if (!mainInfo || !login) return;
    // Stored before the first wobble, which moves the hint away from this position.
    hintPosition = mainInfo->getPosition();
    showSignInState();
}

void CCmainInterface::onExit() {
    clearPlayerListener(this);
    CCBCustomClass::onExit();
}

bool CCmainInterface::onTouchBegan(stage::Touch&) {
    return false;
}

void CCmainInterface::showSignInState() {
    // Undoes whatever a previous wobble left: it may be stopped midway, and a finished one ends 10
    // to the right with opacity 0, so a rerun would otherwise start shifted or unseen.
    mainInfo->stopAllActions();
    mainInfo->setPosition(hintPosition);
    mainInfo->setOpacity(255);
    mainInfo->setVisible(false);
    login->setVisible(true);
    if (BaccaratControl::shared().isUserLogin()) return;
    wobbleSignInHint();
}

void CCmainInterface::showPlayer() {
    MenuPlayerPanel{playerName.get(), playerMoney.get(), playerRank.get()}.show();
}

void CCmainInterface::onEnter() {
    CCBCustomClass::onEnter();
    stage::Director::shared().getTextureCache().removeUnusedTextures();
}

void CCmainInterface::wobbleSignInHint() {
    const stage::Vec2 p = hintPosition;
    mainInfo->setVisible(true);
    // One round takes 0.6 s, and the very first move stays in place. In all the hint runs for 1 +
    // 4 * 0.6 + 2 + 0.3 = 5.7 s.
    auto wobble = stage::Sequence::create(
        {stage::MoveTo::create(0.2f, p), stage::MoveTo::create(0.4f, p + stage::Vec2(10, 0))});
    mainInfo->runAction(
        stage::Sequence::create({stage::DelayTime::create(1.0f), stage::Repeat::create(wobble, 4),
                                 stage::DelayTime::create(2.0f), stage::FadeOut::create(0.3f)}));
}

void CCmainInterface::showRecordsKeptAside() {
    // The controller's first use, just above, loads the record and keeps a
    // damaged one aside; a record holding values that cannot be read is
    // copied aside before the save that replaces them, here or in play.
    for (const std::string& path : BaccaratControl::shared().takeRecordsKeptAside()) {
        ShowMessage(this,
                    formatStr(TRANS("游戏记录已损坏，已另存为：\n%s\n现在重新开始。").c_str(),
                              path.c_str()),
                    kKeptAsideSeconds);
    }
    for (const std::string& path : BaccaratControl::shared().takeRecordsCopiedAside()) {
        ShowMessage(this,
                    formatStr(TRANS("游戏记录中有无法读取的数值，原记录已另存为：\n%s").c_str(),
                              path.c_str()),
                    kKeptAsideSeconds);
    }
}

void CCmainInterface::showGiftInfo(int secondsLeft, float seconds) {
    // The texts count in int; a gift beyond that is shown as the largest.
    const int gift =
        static_cast<int>(std::min<int64_t>(BaccaratControl::shared().getGiftEach(), INT32_MAX));
    if (secondsLeft > 0) {
        std::string text =
            formatStr(TRANS("赌场赠送的%d还有%d秒到账，请耐心等待！").c_str(), gift, secondsLeft);
        if (!isChinese()) text = singularForOne(text);
        ShowMessageGreat(this, text, seconds != 0 ? seconds : kShortCountdownSeconds);
    } else if (secondsLeft == 0) {
        ShowMessageGreat(this, giftCountdown::arrivalMessage(), giftCountdown::kArrivalSeconds);
    }
}

void CCmainInterface::giftArrived() {
    // The second 0 has no effect, as the arrival notice uses its own duration.
    showGiftInfo(0, 0);
    showPlayer();
}

void CCmainInterface::explainGiftWait() {
    const int secondsLeft = BaccaratControl::shared().giftTimeLeft();
    if (secondsLeft > 0) {
        ShowMessageUntilTapped(this, giftCountdown::waitMessage(secondsLeft));
    } else if (secondsLeft == 0) {
        // The check just made has paid the gift, so it is announced from here and the money line
        // refreshed. PLAY has to be tapped again to start.
        giftArrived();
    }
}

void CCmainInterface::startGameClick(stage::Ref*) {
    click();
    // Seat 0 with 99 is sent to the gift message; with 100 it goes on to beginNewMatch, which can
    // still refuse.
    if (BaccaratControl::shared().readUserInfo(0).totalScore <= kBrokeMoney) {
        explainGiftWait();
        return;
    }
    // Begun before the loading bar: a refused match leaves the player here, told why.
    if (!BaccaratControl::shared().beginNewMatch()) {
        ShowMessage(this, TRANS("你的资金不足！"), kRefusedMatchSeconds);
        return;
    }
    // The loading bar's veil lies over the menu: the player's lines give way.
    for (stage::Node* line :
         {static_cast<stage::Node*>(playerName.get()), static_cast<stage::Node*>(playerMoney.get()),
          static_cast<stage::Node*>(playerRank.get())}) {
        if (line) line->setVisible(false);
    }
    const stage::Size window = stage::Director::shared().getWinSize();
    auto* bar = dynamic_cast<CCMyProgressBar*>(
        CCBMyReader::showNode("progressBar.ccbi", {window.width / 2, window.height / 2}, this));
    if (!bar) return;  // the player has been told; the menu stays usable
    bar->setShowScence("desktop.ccbi");
    // Set on the loaded bar, because its afterLoadFromCCB clears the call-back.
    bar->setTickCallback(this, &CCmainInterface::preloadImage);
    // Off only once the bar exists, so a failed load leaves the buttons working. isLoadingTable
    // reads this state, and the bar enables the menus again if desktop.ccbi cannot be opened.
    if (menu) menu->setEnabled(false);
}

void CCmainInterface::chooseMatchClick(stage::Ref*) {
    click();
    CCBMyReader::showScence("chooseMatch.ccbi");
}

void CCmainInterface::leadboardClick(stage::Ref*) {
    click();
    leadboard();
}

void CCmainInterface::achievementClick(stage::Ref*) {
    click();
    achievement();
}

void CCmainInterface::setupClick(stage::Ref*) {
    click();
    CCBMyReader::showLayer("gameSetup.ccbi", 0);
}

// Opens the game's own pop-up, whereas achievementClick goes to the host.
void CCmainInterface::honorClick(stage::Ref*) {
    click();
    CCBMyReader::showLayer("showAchievement.ccbi", 0);
}

void CCmainInterface::toolsClick(stage::Ref*) {
    click();
    CCBMyReader::showLayer("statsHistory.ccbi", 0);
}

void CCmainInterface::loginClick(stage::Ref*) {
    click();
    userLogin();
}

void CCmainInterface::shareClick(stage::Ref*) {
    click();
    // The member keeps the registration beyond this call; a further share replaces it.
    share = shareWindow(shareCallbackOf(this, &CCmainInterface::shareFinished));
}

void CCmainInterface::shareFinished() {
    ShowMessageGreat(this, lastShareMessage(), kShareNoticeSeconds);
}

// Exact comparison works because the bar counts in steps of 4: 40 comes on the 10th frame, 60 on
// the 15th. With a step of 3 it would go from 39 to 42 and the first picture would not be loaded
// here.
void CCmainInterface::preloadImage(float percent) {
    stage::TextureCache& textures = stage::Director::shared().getTextureCache();
    if (percent == 40) textures.addImage("desktop.png");
    if (percent == 60) textures.addImage(CCPokerSprite::pokerFileName());
}
