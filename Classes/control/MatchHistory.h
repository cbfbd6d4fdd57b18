// The player's story as the game keeps it: the last matches, each with its
// rounds, and the rewards paid beside them (the daily share reward and the
// casino gift are entries of their own, never rounds, so that a match's round
// nets add up to its money change). Plain values, and their JSON form in
// custom.dat's "history" section, read through the typed reads that never
// throw: an entry of the wrong shape is skipped, a missing value reads as 0.
#pragma once

#include <json/value.h>

#include <cstdint>
#include <vector>

#include "baccarat/BaccaratType.h"

namespace matchHistory {

constexpr int kKeptMatches = 50;  // per player; the oldest is dropped first
constexpr int kKeptRewards = 50;  // per player; the oldest is dropped first
constexpr int kHandCards = 3;     // a hand holds two or three cards

struct Card {
    int32_t suit = 0;   // 0-3, the card pictures' category
    int32_t value = 0;  // 1 ace ... 13 king
};

struct Round {
    std::vector<Card> playerCards;  // in dealing order, 2 or 3
    std::vector<Card> bankerCards;
    int32_t playerPoint = 0;  // 0-9
    int32_t bankerPoint = 0;
    int32_t winner = BaccaratTie;  // BaccaratPlayer, BaccaratBanker or BaccaratTie
    bool playerPair = false;
    bool bankerPair = false;
    int64_t stake[kBaccaratAreaNum] = {};  // the player's money on each area
    int64_t net = 0;                       // the player's net of the round
};

struct Match {
    int32_t level = 0;
    int64_t startTime = 0;  // seconds since 1970-01-01 UTC
    int64_t endTime = 0;    // of the last settled round
    int64_t moneyBefore = 0;
    int64_t moneyAfter = 0;  // after the last settled round
    int32_t stars = -1;      // -1 while in play or when lost, else 1-3
    bool ended = false;      // false: in play, or left before its end
    std::vector<Round> rounds;
};

enum class RewardKind { dailyShare, casinoGift };

struct Reward {
    RewardKind kind = RewardKind::dailyShare;
    int64_t time = 0;
    int64_t amount = 0;      // the change in the player's money (a forgiven debt included)
    int64_t moneyAfter = 0;  // the player's money once paid
};

struct PlayerHistory {
    std::vector<Match> matches;   // oldest first
    std::vector<Reward> rewards;  // oldest first
};

// The sum of the match's round nets.
int64_t roundNets(const Match& match);

Json::Value toJson(const Match& match);
Json::Value toJson(const Reward& reward);
// False, `*out` untouched, when `value` is not an object; members of the wrong
// type read as 0, a round or card of the wrong shape is left out.
bool fromJson(const Json::Value& value, Match* out);
bool fromJson(const Json::Value& value, Reward* out);

}  // namespace matchHistory
