// The controller's life (the singleton, start-up, the seats and their
// readers) and the calls it hands to its parts: the bet book, the match
// rating, the reward clock and the money formats.
#include "control/BaccaratControl.h"

#include "baccarat/TBaccaratAI.h"
#include "baccarat/TBaccaratDestop.h"
#include "cards/PublicRandom.h"
#include "control/BetBook.h"
#include "control/DataFiles.h"
#include "control/MatchRating.h"
#include "control/MoneyFormat.h"
#include "control/RewardClock.h"
#include "storage/GameData.h"

namespace {

// The bettor of a computer seat before any match configures it.
constexpr BacAIConfig defaultBettorConfig = {
    {100, 1000, 10000}, 100, 20000, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f,
};

// Level and decks of the table before the first match.
constexpr int startLevel = 1;
constexpr int startDecks = 2;

}  // namespace

BaccaratControl& BaccaratControl::shared() {
    // Published before init runs, so that init's callees may reach shared().
    static BaccaratControl* instance = nullptr;
    if (instance == nullptr) {
        instance = new BaccaratControl();
        instance->init();
    }
    return *instance;
}

BaccaratControl::BaccaratControl() = default;

BaccaratControl::~BaccaratControl() {
    for (BaccaratUser& user : users) delete user.ai;
    delete desktop;
}

void BaccaratControl::init() {
    myPublicRandomize();
    desktop = new TBaccaratDestop();
    desktop->init(baccaratSetting());
    desktop->matchBegin(startLevel, startDecks);
    resetSeats();
    readConfig();
}

void BaccaratControl::resetSeats() {
    for (int seat = 0; seat < baccaratSeatNum; ++seat) {
        BaccaratUser& user = users[seat];
        user.userName.clear();
        user.guserID.clear();
        user.id = seat;
        user.totalScore = 0;
        user.matchScore = 0;
        user.isComputer = seat != 0;
        delete user.ai;
        user.ai = seat != 0 ? new TBaccaratAI(defaultBettorConfig) : nullptr;
    }
}

TBaccaratDestop* BaccaratControl::getBaccaratDesktop() {
    return desktop;
}

BaccaratUser BaccaratControl::readUserInfo(int seat) {
    return users[seat];
}

std::string BaccaratControl::getUserNameByID(int seat) {
    return users[seat].userName;
}

int64_t BaccaratControl::getUserTotalScore(int seat) {
    return users[seat].totalScore;
}

int64_t BaccaratControl::getUserMatchScore(int seat) {
    return users[seat].matchScore;
}

// --- Bets ---

void BaccaratControl::computerBet() {
    for (int seat = 1; seat < baccaratSeatNum; ++seat) {
        if (users[seat].isComputer && users[seat].ai != nullptr) users[seat].ai->executeBet();
    }
}

void BaccaratControl::setComputerBetStatus(int seat, int index) {
    if (users[seat].ai != nullptr) users[seat].ai->setBet(index);
}

void BaccaratControl::betJetton(int area, int chip) {
    betJetton(0, area, chip);
}

void BaccaratControl::betJetton(int seat, int area, int chip) {
    BetBook(bet).place(seat, area, chip);
}

void BaccaratControl::countBetNum() {
    BetBook(bet).recount();
}

int32_t BaccaratControl::getBetJetton(int seat, int area, int chip) {
    return BetBook(bet).chips(seat, area, chip);
}

int64_t BaccaratControl::getBetJettonScore(int chip) {
    return bet.jetton[chip];
}

int32_t BaccaratControl::getBetScore(int seat, int area) {
    return BetBook(bet).money(seat, area);
}

int32_t BaccaratControl::getPrevBetJetton(int seat, int area, int chip) {
    return BetBook::countedChips(prevBet, seat, area, chip);
}

void BaccaratControl::clearBet(bool humanOnly) {
    BetBook(bet).clear(humanOnly ? 1 : baccaratSeatNum);
}

// --- Match rating ---

int64_t BaccaratControl::readBankerScore() {
    return MatchRating(users, bet.highestPay).bankerScore();
}

int32_t BaccaratControl::getStar() {
    return MatchRating(users, bet.highestPay).stars(isMatchEnd());
}

bool BaccaratControl::isSuperFail() {
    return MatchRating(users, bet.highestPay).isSuperFail();
}

int32_t BaccaratControl::getContinueWinNum() {
    return shared().continueWinNum();
}

int32_t BaccaratControl::continueWinNum() {
    return MatchRating::winningStreak(*desktop);
}

int32_t BaccaratControl::getPlayerNum() {
    return static_cast<int32_t>(dataFiles::systemInt(gamedata::System::kPlayerNum));
}

// --- Rewards ---

int32_t BaccaratControl::giftTimeLeft() {
    bool paid = false;
    const int32_t left = rewardClock::giftTimeLeft(users[0], paid);
    if (paid) saveUserInfo();
    return left;
}

void BaccaratControl::judgeUserDays() {
    if (rewardClock::countDayPlayed(users[0])) saveUserInfo();
}

bool BaccaratControl::signIn() {
    return rewardClock::signIn();
}

// --- Money formatting ---

std::string BaccaratControl::longlongToCommaStr(long long value) {
    return moneyFormat::grouped(value);
}

std::string BaccaratControl::longlongToStr(long long value) {
    return moneyFormat::shortened(value);
}

std::string BaccaratControl::intToShort(int value) {
    return moneyFormat::chipValue(value);
}
