// The controller: its life (the singleton, start-up, the seats and their
// readers), matches and rounds, and the calls it hands to its parts: the bet
// book, the computer seating, the round settlement, the match rating, the
// reward clock, the money formats and the player's records.
#include "control/BaccaratControl.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "baccarat/TBaccaratAI.h"
#include "baccarat/TBaccaratDestop.h"
#include "cards/PublicRandom.h"
#include "control/BetBook.h"
#include "control/ComputerSeating.h"
#include "control/DataFiles.h"
#include "control/MatchRating.h"
#include "control/MoneyFormat.h"
#include "control/PlayerRecords.h"
#include "control/RewardClock.h"
#include "control/RoundSettlement.h"
#include "control/Saturating.h"
#include "stage/base/Log.h"
#include "storage/GameData.h"
#include "storage/Localisation.h"
#include "storage/fileOperation.h"

namespace {

// The bettor of a computer seat before any match configures it.
constexpr BacAIConfig kDefaultBettorConfig = {
    {100, 1000, 10000}, 100, 20000, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f,
};

namespace levelKey = gamedata::BaseScore;
namespace markerKey = gamedata::UserInfo;
namespace systemKey = gamedata::System;
namespace profileKey = gamedata::ComputerUser;

// Money below which the next match is not even looked for.
constexpr int64_t kLeastMoneyForAMatch = 100;

// Level and decks of the table before the first match.
constexpr int kStartLevel = 1;
constexpr int kStartDecks = 2;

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

// Serves the controllers built on their own, since the one from shared() is never deleted. Seat 0
// holds a null bettor, and deleting null does nothing.
BaccaratControl::~BaccaratControl() {
    for (BaccaratUser& user : users) delete user.ai;
    delete desktop;
}

// The order matters: resetSeats() blanks every seat, so readConfig() has to come after it or the
// loaded player would be wiped. The method can run again, because the old table and the old
// bettors are deleted before new ones are made; a table pointer fetched earlier then no longer
// points at a live table.
void BaccaratControl::init() {
    myPublicRandomize();
    delete desktop;
    desktop = new TBaccaratDestop();
    desktop->init(baccaratSetting());
    desktop->matchBegin(kStartLevel, kStartDecks);
    resetSeats();
    readConfig();
}

void BaccaratControl::resetSeats() {
    for (int seat = 0; seat < kBaccaratSeatNum; ++seat) {
        BaccaratUser& user = users[seat];
        user.userName.clear();
        user.guserID.clear();
        user.id = seat;
        user.totalScore = 0;
        user.matchScore = 0;
        user.isComputer = seat != 0;
        delete user.ai;
        // Seat 0 is the human and gets no bettor, which is why code that walks the seats tests
        // `ai` for null or starts at seat 1.
        user.ai = seat != 0 ? new TBaccaratAI(kDefaultBettorConfig) : nullptr;
    }
}

TBaccaratDestop* BaccaratControl::getBaccaratDesktop() {
    return desktop;
}

// Hands out a copy, so changing it does not change the seat. Here and in the three readers below,
// `seat` indexes the array unchecked and must lie from 0 to kBaccaratSeatNum - 1.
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

// --- Matches ---

int64_t BaccaratControl::levelSmallestChip(int level) {
    return dataFiles::intOf(dataFiles::levelSetting(level), levelKey::kJetton1);
}

// Sets up the match in dependent steps: the chip values and the ceiling go into `bet` first, then
// the chips are cleared, then the table starts, and the computer players are seated last because
// their bettors are configured from `bet`.
bool BaccaratControl::beginNewMatch(int level) {
    if (level > dataFiles::currentMaxLevel() || level <= 0) return false;
    for (int seat = 0; seat < kBaccaratSeatNum; ++seat) {
        users[seat].matchScore = 0;
        users[seat].isComputer = seat != 0;
    }
    const Json::Value setting = dataFiles::levelSetting(level);
    if (users[0].totalScore < dataFiles::intOf(setting, levelKey::kJetton1)) return false;
    bet.jetton[0] = dataFiles::intOf(setting, levelKey::kJetton1);
    bet.jetton[1] = dataFiles::intOf(setting, levelKey::kJetton2);
    bet.jetton[2] = dataFiles::intOf(setting, levelKey::kJetton3);
    bet.highestPay = dataFiles::int64Of(setting, levelKey::kHighestPay);
    clearBet(false);
    // With its chips just cleared, `bet` gives the new match an empty previous round that already
    // carries the new chip values, so no bets of the last match show through getPrevBetJetton().
    prevBet = bet;
    desktop->matchBegin(level, dataFiles::intOf(setting, levelKey::kSuitNum));
    createComputerUser(level);
    return true;
}

// Searches downwards from one level above the player's own, capped at the highest open level,
// until the smallest chip is affordable. With level 3 usable and 5 open the search starts at 4; if
// level 4's smallest chip is 1000 and level 3's is 100, a player with 500 gets level 3.
bool BaccaratControl::beginNewMatch() {
    const int64_t money = users[0].totalScore;
    if (money < kLeastMoneyForAMatch) return false;
    int candidate = std::min(usableLevel(users[0].level) + 1, dataFiles::currentMaxLevel());
    while (candidate > 0 && money < levelSmallestChip(candidate)) --candidate;
    // Reaching 0 means that no level tried was affordable; the current match is then left
    // untouched.
    if (candidate <= 0) return false;
    return beginNewMatch(candidate);
}

void BaccaratControl::createComputerUser(int level) {
    const Json::Value profiles = dataFiles::computerProfiles();
    const std::vector<int> candidates = computerSeating::seatingOrder(profiles, level);
    // Seat 0 is never given to a computer, hence the minus one. Seat n takes entry n - 1 of the
    // candidates, which are indexes into `profiles`: with three players wanted and five
    // candidates, seats 1 to 3 take entries 0 to 2. A shorter candidate list ends the loop early.
    const int seats = std::min(getPlayerNum(), kBaccaratSeatNum - 1);
    for (int seat = 1; seat <= seats && seat - 1 < static_cast<int>(candidates.size()); ++seat) {
        seatComputer(seat, profiles[candidates[seat - 1]]);
    }
}

// Expects a seat from 1 up, since it uses the bettor without a null test, and a `bet` that already
// holds the chip values and ceiling of the match.
void BaccaratControl::seatComputer(int seat, const Json::Value& profile) {
    BaccaratUser& user = users[seat];
    user.isComputer = true;
    user.totalScore = 0;
    user.matchScore = 0;
    user.userName =
        dataFiles::stringOf(profile, isChinese() ? profileKey::kName : profileKey::kEnName);
    // The identifier is taken from the English name in either language, so only the displayed name
    // depends on the language setting.
    user.guserID = dataFiles::stringOf(profile, profileKey::kEnName);
    user.id = dataFiles::intOf(profile, profileKey::kId);
    user.ai->setConfig(computerSeating::bettorConfig(user.ai->getConfig(), bet, profile));
}

// --- Rounds ---

void BaccaratControl::executeRound() {
    // The main side is read from the derived counts, so they are brought in step with the placed
    // chips first; the copy in `prevBet` then holds matching counts too.
    countBetNum();
    int mainSide = kBaccaratNoMainSide;
    // Only the presence of chips counts, not their number, and the Player area is asked first: two
    // chips on Player and five on Banker still give Player. Without chips on either, the table is
    // told there is no main side.
    if (bet.betNum[0][BaccaratPlayer] > 0) {
        mainSide = BaccaratPlayer;
    } else if (bet.betNum[0][BaccaratBanker] > 0) {
        mainSide = BaccaratBanker;
    }
    desktop->executeRound(mainSide);
    // Only copied: `bet` keeps its chips, which settle() needs to place the winnings, and they
    // stay until clearBet() is called.
    prevBet = bet;
    settle();
}

// The money moves first because the rating depends on it: getStar() asks isMatchEnd(), which
// compares seat 0's new total with the smallest chip. The save comes last so that it covers both
// the money and the rating. Without a current result nothing changes.
void BaccaratControl::settle() {
    roundResult* result = desktop->currentResult();
    if (result == nullptr) return;
    roundSettlement::placeWinnings(users, bet, *result);
    roundSettlement::rateRound(users[0], desktop->currentLevel(), getStar());
    judgeUserDays();
    saveUserInfo();
}

// Before the first match the smallest chip is 0, so the money test then holds only for a negative
// total.
bool BaccaratControl::isMatchEnd() {
    return desktop->isMatchEnd() || users[0].totalScore < bet.jetton[0];
}

int64_t BaccaratControl::addMoney(int64_t amount) {
    BaccaratUser& player = users[0];
    // A debt is dropped, not offset: a total of -300 plus 500 gives 500, not 200.
    if (player.totalScore < 0) player.totalScore = 0;
    player.totalScore = saturating::add(player.totalScore, amount);
    saveUserInfo();
    return player.totalScore;
}

// --- Bets ---

void BaccaratControl::computerBet() {
    for (int seat = 1; seat < kBaccaratSeatNum; ++seat) {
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
    // The book is a temporary built around `bet` for this one call, so whatever has to last
    // between calls lives in `bet` itself.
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

int64_t BaccaratControl::getHighestPay() {
    return bet.highestPay;
}

int32_t BaccaratControl::getBetScore(int seat, int area) {
    return BetBook(bet).money(seat, area);
}

int32_t BaccaratControl::getPrevBetJetton(int seat, int area, int chip) {
    return BetBook::countedChips(prevBet, seat, area, chip);
}

void BaccaratControl::clearBet(bool humanOnly) {
    // The argument is a number of seats counted from seat 0, so 1 clears the human's chips alone.
    BetBook(bet).clear(humanOnly ? 1 : kBaccaratSeatNum);
}

// --- Player record ---

void BaccaratControl::readConfig() {
    // Loaded before the test, so that a damaged file, kept aside on loading,
    // counts as missing and the default settings come back. A document of the
    // wrong shape is damaged all the same and kept aside alike.
    dataFiles::loadDocument();
    if (const char* fault = playerRecords::documentFault()) dataFiles::keepDocumentAside(fault);
    if (!dataFiles::documentExists()) dataFiles::copyDefaultSettings();
    if (!dataFiles::hasUserInfo(markerKey::kLastUserID)) {
        startGuest();
        return;
    }
    if (const std::optional<std::string> last = playerRecords::lastPlayer()) {
        readSavedUser(*last, "");
        return;
    }
    // A "lastUserID" that names no player goes back to the guest alone: every
    // record, the settings and the markers stay as they are.
    const std::string guestID = dataFiles::systemString(systemKey::kDefaultUserID);
    if (dataFiles::hasUserInfo(guestID)) {
        readSavedUser(guestID, "");
    } else {
        startGuest();
    }
}

// Saving at once also writes the "lastUserID" marker, so the next readConfig() finds a player to
// load instead of coming here again.
void BaccaratControl::startGuest() {
    playerRecords::makeGuest(users[0]);
    saveUserInfo();
}

void BaccaratControl::saveUserInfo() {
    playerRecords::saveRecord(users[0]);
}

void BaccaratControl::saveConfig() {
    dataFiles::saveDocument();
}

double BaccaratControl::readSetting(const char* key) {
    return dataFiles::settingNumber(key);
}

void BaccaratControl::writeSetting(const char* key, double value) {
    dataFiles::writeSetting(key, value);
}

std::vector<std::string> BaccaratControl::takeRecordsKeptAside() {
    return dataFiles::takeDocumentsKeptAside();
}

std::vector<std::string> BaccaratControl::takeRecordsCopiedAside() {
    return dataFiles::takeDocumentsCopiedAside();
}

// An id that is no player identifier leaves seat 0 as it was, and a known id loads its record. An
// unknown id gets a fresh record, unless the guest is seated: a guest with 5000 who signs in under
// a new id takes the 5000 along, and the guest's own record is saved fresh.
void BaccaratControl::readSavedUser(const std::string& id, const std::string& name) {
    if (!isPlayerIdentifier(id)) {
        stage::log("readSavedUser: \"%s\" is no player identifier, kept %s", id.c_str(),
                   users[0].guserID.c_str());
        return;
    }
    if (dataFiles::hasUserInfo(id)) {
        playerRecords::loadRecord(users[0], id, dataFiles::playerRecord(id), name);
        return;
    }
    // Taken before startRecord() overwrites the seat; it supplies both the old identity for the
    // test below and the progress to hand over.
    const BaccaratUser kept = users[0];
    playerRecords::startRecord(users[0]);
    const std::string guestID = dataFiles::systemString(systemKey::kDefaultUserID);
    if (kept.guserID == guestID && id != guestID) {
        // The guest's progress moves to the new identity; the guest starts afresh.
        saveUserInfo();
        users[0] = kept;
    }
    // Set after the guest's progress is put back, because that copy brings the guest's id and name
    // with it.
    users[0].guserID = id;
    users[0].userName = name;
    saveUserInfo();
}

bool BaccaratControl::isUserLogin() {
    return users[0].guserID != dataFiles::systemString(systemKey::kDefaultUserID);
}

// --- Match rating ---

int64_t BaccaratControl::readBankerScore() {
    return MatchRating(users, bet.highestPay).bankerScore();
}

int32_t BaccaratControl::getStar() {
    // The rating does not judge the end of the match itself; it is told, so the answer can change
    // as soon as the money or the shoe does.
    return MatchRating(users, bet.highestPay).stars(isMatchEnd());
}

bool BaccaratControl::isSuperFail() {
    return MatchRating(users, bet.highestPay).isSuperFail();
}

int32_t BaccaratControl::getContinueWinNum() {
    // Static, so it works on the shared controller and sets that up if nothing has used it yet; a
    // controller built on its own must be asked through continueWinNum().
    return shared().continueWinNum();
}

int32_t BaccaratControl::continueWinNum() {
    return MatchRating::winningStreak(*desktop);
}

int32_t BaccaratControl::getPlayerNum() {
    return static_cast<int32_t>(dataFiles::systemInt(gamedata::System::kPlayerNum));
}

// --- Rewards ---

int64_t BaccaratControl::getGiftEach() {
    return dataFiles::systemInt(systemKey::kGiftEach);
}

int32_t BaccaratControl::giftTimeLeft() {
    bool paid = false;
    const int32_t left = rewardClock::giftTimeLeft(users[0], paid);
    // Only a payment changes the player's money, so polling a running countdown does not write the
    // record each time.
    if (paid) saveUserInfo();
    return left;
}

void BaccaratControl::judgeUserDays() {
    // Saves only when a new day was counted, so it can be called after each round, as settle()
    // does.
    if (rewardClock::countDayPlayed(users[0])) saveUserInfo();
}

bool BaccaratControl::signIn() {
    return rewardClock::signIn();
}

// --- Settings ---

bool BaccaratControl::isFastPlay() {
    // Starts as false so that a setting never stored reads as off.
    bool on = false;
    fileOperation::readDocConfig(gamedata::Setting::kSection, gamedata::Setting::kFastPlay, &on,
                                 gamedata::kCustomFile, gamedata::passphrase());
    return on;
}

void BaccaratControl::setFastPlay(bool on) {
    fileOperation::writeDocConfig(gamedata::Setting::kSection, gamedata::Setting::kFastPlay, on,
                                  gamedata::kCustomFile, gamedata::passphrase());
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
