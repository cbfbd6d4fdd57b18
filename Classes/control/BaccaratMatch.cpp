// Beginning a match: the level's chips and ceiling, a fresh shoe, and the
// computer players seated from the level's profiles in a random order.
#include <algorithm>
#include <vector>

#include "baccarat/TBaccaratAI.h"
#include "baccarat/TBaccaratDestop.h"
#include "cards/PublicRandom.h"
#include "control/BaccaratControl.h"
#include "control/DataFiles.h"
#include "storage/GameData.h"
#include "storage/Localisation.h"

namespace {

namespace levelKey = gamedata::BaseScore;
namespace profileKey = gamedata::ComputerUser;

// Money below which the next match is not even looked for.
constexpr int64_t leastMoneyForAMatch = 100;
constexpr int permutationKeys = 10000;

int profileLevel(const Json::Value& profile) {
    return dataFiles::intOf(profile, profileKey::kLevel);
}

// Candidate profile indexes [first, last] for `level`; every profile at the top level.
std::vector<int> candidateProfiles(const Json::Value& profiles, int level) {
    // Anything but an array counts as empty, which leaves the range at [0, -1] and returns no
    // candidates.
    const int size = profiles.isArray() ? static_cast<int>(profiles.size()) : 0;
    int first = 0;
    int last = size - 1;
    // The two scans rely on profiles being listed in ascending order of level, since they pick out
    // one unbroken run. A matching profile placed after a higher level would not be reached.
    if (level != dataFiles::currentMaxLevel()) {
        while (first < size && profileLevel(profiles[first]) < level) ++first;
        // Starting one before first leaves the range empty when no profile has this level. With
        // profile levels 1, 1, 2, 2, 3 and level 2, first stops at 2 and last moves from 1 to 3.
        last = first - 1;
        while (last + 1 < size && profileLevel(profiles[last + 1]) == level) ++last;
    }
    std::vector<int> candidates;
    for (int i = first; i <= last; ++i) candidates.push_back(i);
    return candidates;
}

// A random order: one key per candidate, then a selection sort by descending key.
void shuffleCandidates(std::vector<int>& candidates) {
    std::vector<int> keys(candidates.size());
    for (int& key : keys) key = myPublicRandom(permutationKeys);
    // Writing the bound as i + 1 keeps an empty list from wrapping the unsigned size below zero.
    for (size_t i = 0; i + 1 < candidates.size(); ++i) {
        for (size_t j = i + 1; j < candidates.size(); ++j) {
            // Keys and candidates are swapped together so that each key stays with its profile.
            // Keys 5, 9, 7 for candidates 0, 1, 2 end as 9, 7, 5 and the order 1, 2, 0.
            if (keys[i] < keys[j]) {
                std::swap(keys[i], keys[j]);
                std::swap(candidates[i], candidates[j]);
            }
        }
    }
}

float numberOf(const Json::Value& profile, const char* key) {
    return static_cast<float>(dataFiles::numberOf(profile, key));
}

// The bettor's configuration for the level's chips and ceiling and the profile's temperament.
BacAIConfig bettorConfig(BacAIConfig config, const BaccaratBet& level, const Json::Value& profile) {
    // config is a copy of what the caller passed, so any field not assigned below comes back
    // unchanged.
    for (int chip = 0; chip < baccaratChipKinds; ++chip) config.jetton[chip] = level.jetton[chip];
    config.minBet = level.jetton[0];
    // The ceiling is 64 bits wide in the bet and 32 here, so a level's highestPay has to fit in 32
    // bits.
    config.maxBet = static_cast<int32_t>(level.highestPay);
    config.courage = numberOf(profile, profileKey::kCourage);
    config.playerValue = numberOf(profile, profileKey::kPlayerValue);
    config.bankerValue = numberOf(profile, profileKey::kBankerValue);
    config.tieValue = numberOf(profile, profileKey::kTieValue);
    config.playerPairValue = numberOf(profile, profileKey::kPlayerPairValue);
    config.bankerPairValue = numberOf(profile, profileKey::kBankerPairValue);
    return config;
}

}  // namespace

int64_t BaccaratControl::levelSmallestChip(int level) {
    return dataFiles::intOf(dataFiles::levelSetting(level), levelKey::kJetton1);
}

// Checks the level and the money first, then loads chips and ceiling, then starts the table, and
// seats the computers last. A refusal for lack of money comes after the per-match fields of the
// seats are reset, but before bet or desktop is touched.
bool BaccaratControl::beginNewMatch(int level) {
    if (level > dataFiles::currentMaxLevel() || level <= 0) return false;
    for (int seat = 0; seat < baccaratSeatNum; ++seat) {
        users[seat].matchScore = 0;
        users[seat].isComputer = seat != 0;
    }
    const Json::Value setting = dataFiles::levelSetting(level);
    // Money equal to the smallest chip is enough to enter the level.
    if (users[0].totalScore < dataFiles::intOf(setting, levelKey::kJetton1)) return false;
    bet.jetton[0] = dataFiles::intOf(setting, levelKey::kJetton1);
    bet.jetton[1] = dataFiles::intOf(setting, levelKey::kJetton2);
    bet.jetton[2] = dataFiles::intOf(setting, levelKey::kJetton3);
    bet.highestPay = dataFiles::int64Of(setting, levelKey::kHighestPay);
    clearBet(false);
    // Copied once the new chips and ceiling are in place, so that prevBet carries this level's
    // values and not those of the match before.
    prevBet = bet;
    desktop->matchBegin(level, dataFiles::intOf(setting, levelKey::kSuitNum));
    // Has to follow the loading of bet, because seatComputer builds each bettor's configuration
    // from its chips and ceiling.
    createComputerUser(level);
    return true;
}

// Picks the level itself: the one above the highest cleared, or the top level if that is lower,
// then down until the smallest chip is affordable. With level 3 cleared, a top level of 5 and 300
// in money, it tries level 4 first and falls to 3 if level 4's smallest chip is 500.
bool BaccaratControl::beginNewMatch() {
    const int64_t money = users[0].totalScore;
    if (money < leastMoneyForAMatch) return false;
    int candidate = std::min(users[0].level + 1, dataFiles::currentMaxLevel());
    while (candidate > 0 && money < levelSmallestChip(candidate)) --candidate;
    // Reached with 0 when no level is affordable, or when there is no level at all.
    if (candidate <= 0) return false;
    return beginNewMatch(candidate);
}

void BaccaratControl::createComputerUser(int level) {
    const Json::Value profiles = dataFiles::computerProfiles();
    std::vector<int> candidates = candidateProfiles(profiles, level);
    shuffleCandidates(candidates);
    // Seat 0 belongs to the human player, so at most baccaratSeatNum - 1 seats are left for
    // computers.
    const int seats = std::min(getPlayerNum(), baccaratSeatNum - 1);
    // Seat 1 takes the first shuffled candidate, seat 2 the second, and so on; the loop also stops
    // when the candidates run out, so no profile is seated twice.
    for (int seat = 1; seat <= seats && seat - 1 < static_cast<int>(candidates.size()); ++seat) {
        seatComputer(seat, profiles[candidates[seat - 1]]);
    }
}

void BaccaratControl::seatComputer(int seat, const Json::Value& profile) {
    BaccaratUser& user = users[seat];
    user.isComputer = true;
    user.totalScore = 0;
    user.matchScore = 0;
    user.userName =
        dataFiles::stringOf(profile, isChinese() ? profileKey::kName : profileKey::kEnName);
    // The English name serves as identifier in either language, while the displayed name follows
    // the language setting.
    user.guserID = dataFiles::stringOf(profile, profileKey::kEnName);
    user.id = dataFiles::intOf(profile, profileKey::kId);
    // The bettor's current configuration is the starting point, so settings that neither level nor
    // profile supplies are kept. The seat's ai must already exist.
    user.ai->setConfig(bettorConfig(user.ai->getConfig(), bet, profile));
}
