// The game controller: the one object that runs play. It owns the Baccarat
// table and the six seats with their computer bettors, begins matches from the
// level table of config.dat, records the chips every seat places, executes and
// settles rounds, keeps the human player's record in custom.dat (stars, casino
// gift, days played, daily sign-in) and formats money for display. This is its
// whole interface, defined in BaccaratControl.cpp; the work behind it lives in
// parts of its own: the bet book (BetBook.h), the computer seating
// (ComputerSeating.h), the round settlement (RoundSettlement.h), the match
// rating (MatchRating.h), the player's records (PlayerRecords.h), the reward
// clock (RewardClock.h) and the money formats (MoneyFormat.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "control/BaccaratBet.h"
#include "control/BaccaratUser.h"

class TBaccaratDestop;
struct roundResult;
namespace Json {
class Value;
}

class BaccaratControl {
public:
    // The game's controller, created and initialised on first use, never destroyed.
    static BaccaratControl& shared();

    // Six empty seats and no table; init() makes it usable. The game uses shared();
    // tests build their own.
    BaccaratControl();
    ~BaccaratControl();
    BaccaratControl(const BaccaratControl&) = delete;
    BaccaratControl& operator=(const BaccaratControl&) = delete;

    // Seeds the random source, creates the table (level 1, 2 decks), seats the six
    // seats with default bettors and loads the player from custom.dat.
    void init();

    TBaccaratDestop* getBaccaratDesktop();

    // --- Matches ---

    // Begins the match of `level`: false when the level is not positive, beyond
    // "currentMaxLevel", or seat 0 cannot afford its smallest chip.
    bool beginNewMatch(int level);
    // Begins the highest match up to the next unlocked level that seat 0 can afford.
    bool beginNewMatch();
    // Seats the computer players of `level` in a random order of its profiles.
    void createComputerUser(int level);
    // True when the shoe is nearly empty or seat 0 is below the smallest chip.
    bool isMatchEnd();

    // --- Bets ---

    // Every computer seat's bettor plans its chips for the round.
    void computerBet();
    // Marks planned chip `index` of `seat`'s bettor as placed.
    void setComputerBetStatus(int seat, int index);
    // One chip of kind `chip` from seat 0 on `area`.
    void betJetton(int area, int chip);
    // One chip of kind `chip` from `seat` on `area`; the table scene enforces the limits.
    void betJetton(int seat, int area, int chip);
    // Recomputes the derived counts of the current bets.
    void countBetNum();
    // Chips of a seat: on one area and kind; chip -1: on the area; area -1 and
    // chip -1: on all areas. Areas outside -1..4 give 0.
    int32_t getBetJetton(int seat, int area, int chip);
    // The value of chip kind `chip`.
    int64_t getBetJettonScore(int chip);
    // The bet ceiling of the match: the most one seat may stake in a round.
    int64_t getHighestPay();
    // Money of a seat on an area, narrowed to 32 bits (the level table keeps every
    // stake far below that); area -1: on all areas; seat -1: all seats on the
    // area. Areas outside -1..4 give 0.
    int32_t getBetScore(int seat, int area);
    // Like getBetJetton, on the bets of the last executed round.
    int32_t getPrevBetJetton(int seat, int area, int chip);
    // Clears the chips of seat 0 (humanOnly) or of every seat; chip values and
    // ceiling stay.
    void clearBet(bool humanOnly);

    // --- Rounds ---

    // Deals a round against seat 0's main side and settles it.
    void executeRound();
    // Moves the money of the round just played, rates it and saves the record.
    void settle();
    // Adds `amount` to seat 0's money (a debt is first forgiven), saves, returns the total.
    int64_t addMoney(int64_t amount);

    // --- Seats ---

    BaccaratUser readUserInfo(int seat);
    std::string getUserNameByID(int seat);
    int64_t getUserTotalScore(int seat);
    int64_t getUserMatchScore(int seat);

    // --- Player record ---

    // First-run set-up (settings copied, guest created) or load of the last player.
    void readConfig();
    // Writes seat 0's record, keeping members it does not know, and "lastUserID".
    void saveUserInfo();
    // Writes the in-memory custom.dat to disk.
    void saveConfig();
    // The damaged records that loading kept aside since the last call, for the
    // player to be told once.
    std::vector<std::string> takeRecordsKeptAside();
    // The records holding values that cannot be read, copied aside before the
    // save that replaces them since the last call, for the player to be told once.
    std::vector<std::string> takeRecordsCopiedAside();
    // Switches seat 0 to the record of `id`; a guest's progress moves to a new identity.
    void readSavedUser(const std::string& id, const std::string& name);
    // Seat 0 is signed in with the host, not the guest.
    bool isUserLogin();

    // --- Match rating ---

    // The house's result in this match: minus the seats' match results.
    int64_t readBankerScore();
    // Stars of the ended match: -1 when not ended or lost, else 1 to 3.
    int32_t getStar();
    // The match so far is a crushing defeat.
    bool isSuperFail();
    // Rounds in a row, back from the current one, that seat 0 won (on shared()).
    static int32_t getContinueWinNum();
    // The same on this controller.
    int32_t continueWinNum();
    // Computer players seated at a match.
    int32_t getPlayerNum();

    // --- Rewards ---

    // The money of one casino gift ("giftEach").
    int64_t getGiftEach();
    // Casino gift: seconds left of a running countdown, 0 when it has just been
    // paid, -1 when seat 0 has too much money for one; a broke seat 0 starts one
    // and gets "giftWait".
    int32_t giftTimeLeft();
    // Counts a new day played once per UTC day.
    void judgeUserDays();
    // True on the first call of each UTC day.
    bool signIn();

    // --- Settings ---

    // "Fast play": every animation of a round takes half its time. Off when never set.
    bool isFastPlay();
    // Stores the setting in custom.dat.
    void setFastPlay(bool on);
    // A number of the player's settings (the "setting" keys of storage/GameData.h):
    // 0 when absent; a change is saved at once. They need no match, so asking
    // does not set the controller up.
    static double readSetting(const char* key);
    static void writeSetting(const char* key, double value);

    // --- Money formatting ---

    // Groups of three digits separated by ",".
    static std::string longlongToCommaStr(long long value);
    // Grouped, and cut to thousands ("K"), millions ("M") or thousand millions ("G")
    // when large; never rounded.
    static std::string longlongToStr(long long value);
    // Chip values: "%dG", "%dM", "%dK" or "%d", no grouping.
    static std::string intToShort(int value);

private:
    // Tests set a seat or a stake as it stands (tests/support/ControlAccess.h).
    friend struct ControlAccess;

    void resetSeats();
    // Seat 0 becomes a fresh guest, saved.
    void startGuest();
    void seatComputer(int seat, const Json::Value& profile);
    int64_t levelSmallestChip(int level);

    // The match state, reached through the operations above.
    TBaccaratDestop* desktop = nullptr;    // the table, owned
    BaccaratUser users[kBaccaratSeatNum];  // index = seat number
    BaccaratBet bet;                       // bets of the round being prepared
    BaccaratBet prevBet;                   // bets of the last executed round
};
