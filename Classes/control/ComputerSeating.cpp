/*
 * Chooses which computer profiles suit a level and turns a profile into a bettor's configuration.
 * The order comes back as indexes into the profile list, so the caller must look them up in the
 * same list it passed in. Both functions return new values and leave bets and seats to the caller.
 */
#include "control/ComputerSeating.h"

#include <algorithm>

#include "cards/PublicRandom.h"
#include "control/DataFiles.h"
#include "storage/GameData.h"

namespace computerSeating {
namespace {

namespace profileKey = gamedata::ComputerUser;

constexpr int kPermutationKeys = 10000;

int profileLevel(const Json::Value& profile) {
    return dataFiles::intOf(profile, profileKey::kLevel);
}

// Candidate profile indexes [first, last] for `level`; every profile at the top level.
std::vector<int> candidateProfiles(const Json::Value& profiles, int level) {
    // A value that is not an array is treated as an empty list and yields no candidates.
    const int size = profiles.isArray() ? static_cast<int>(profiles.size()) : 0;
    int first = 0;
    int last = size - 1;
    if (level != dataFiles::currentMaxLevel()) {
        while (first < size && profileLevel(profiles[first]) < level) ++first;
        // The run starts out empty and grows while the level matches, which requires profiles
        // sorted by ascending level. For levels 1, 2, 2, 4, level 2 gives indexes 1 to 2 and level
        // 3 gives none.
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
    for (int& key : keys) key = myPublicRandom(kPermutationKeys);
    for (size_t i = 0; i + 1 < candidates.size(); ++i) {
        for (size_t j = i + 1; j < candidates.size(); ++j) {
            // Equal keys are not swapped, and each swap moves key and candidate together so that
            // the pairs hold.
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

}  // namespace

// May return fewer indexes than there are seats, or none, so the caller has to check the size.
std::vector<int> seatingOrder(const Json::Value& profiles, int level) {
    std::vector<int> candidates = candidateProfiles(profiles, level);
    shuffleCandidates(candidates);
    return candidates;
}

BacAIConfig bettorConfig(BacAIConfig config, const BaccaratBet& level, const Json::Value& profile) {
    // Chips and limits come from the level, the temperament from the profile; other fields keep
    // the values of the configuration passed in.
    for (int chip = 0; chip < kBaccaratChipKinds; ++chip) config.jetton[chip] = level.jetton[chip];
    config.minBet = level.jetton[0];
    // Narrowed to 32 bits, so the level's ceiling must fit in them.
    config.maxBet = static_cast<int32_t>(level.highestPay);
    config.courage = numberOf(profile, profileKey::kCourage);
    config.playerValue = numberOf(profile, profileKey::kPlayerValue);
    config.bankerValue = numberOf(profile, profileKey::kBankerValue);
    config.tieValue = numberOf(profile, profileKey::kTieValue);
    config.playerPairValue = numberOf(profile, profileKey::kPlayerPairValue);
    config.bankerPairValue = numberOf(profile, profileKey::kBankerPairValue);
    return config;
}

}  // namespace computerSeating
