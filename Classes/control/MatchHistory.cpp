/*
 * Converts matches and rewards to JSON and back, using the same keys in both directions. A match
 * nests its rounds, and a round its cards, so toJson and fromJson each work down through a helper
 * per level. Reading is lenient below the top: unusable rounds and cards are dropped and other
 * values fall back to defaults. Each reader fills a local value and assigns it to the output at
 * the end, so a refused value leaves the caller's object as it was.
 */
#include "control/MatchHistory.h"

#include <string>
#include <utility>

#include "storage/GameData.h"
#include "storage/ValueReads.h"

namespace matchHistory {

namespace {

namespace key = gamedata::History;
using valueReads::member;
using valueReads::memberOr;

// A card is stored as a pair whose order matters, suit first: a king of suit 2 becomes [2, 13].
// cardsOf reads the two by position.
Json::Value cardsJson(const std::vector<Card>& cards) {
    Json::Value array(Json::arrayValue);
    for (const Card& card : cards) {
        Json::Value pair(Json::arrayValue);
        pair.append(card.suit);
        pair.append(card.value);
        array.append(pair);
    }
    return array;
}

std::vector<Card> cardsOf(const Json::Value& array) {
    std::vector<Card> cards;
    if (!array.isArray()) return cards;
    // The limit counts cards kept, not elements seen, so an unreadable element does not use up a
    // place in the hand.
    for (Json::ArrayIndex i = 0; i < array.size() && cards.size() < kHandCards; ++i) {
        Card card;
        if (valueReads::read(valueReads::element(array[i], 0), &card.suit) &&
            valueReads::read(valueReads::element(array[i], 1), &card.value)) {
            cards.push_back(card);
        }
    }
    return cards;
}

Json::Value roundJson(const Round& round) {
    Json::Value value(Json::objectValue);
    value[key::kPlayerCards] = cardsJson(round.playerCards);
    value[key::kBankerCards] = cardsJson(round.bankerCards);
    value[key::kPlayerPoint] = round.playerPoint;
    value[key::kBankerPoint] = round.bankerPoint;
    value[key::kWinner] = round.winner;
    value[key::kPlayerPair] = round.playerPair;
    value[key::kBankerPair] = round.bankerPair;
    // The reference leads into value, so the appends below fill the stored member. Stakes are
    // written in area order without names, and roundOf relies on that order.
    Json::Value& stake = value[key::kStake] = Json::Value(Json::arrayValue);
    // The cast selects the 64-bit integer form of Json::Value whatever type int64_t is on the
    // platform.
    for (int64_t money : round.stake) stake.append(Json::Int64(money));
    value[key::kNet] = Json::Int64(round.net);
    return value;
}

bool roundOf(const Json::Value& value, Round* out) {
    if (!value.isObject()) return false;
    Round round;
    round.playerCards = cardsOf(member(value, key::kPlayerCards));
    round.bankerCards = cardsOf(member(value, key::kBankerCards));
    round.playerPoint = memberOr<int>(value, key::kPlayerPoint);
    round.bankerPoint = memberOr<int>(value, key::kBankerPoint);
    // A round without a readable winner becomes a tie, as in a fresh Round, so neither side is
    // credited with a win.
    round.winner = memberOr<int>(value, key::kWinner, BaccaratTie);
    round.playerPair = memberOr<bool>(value, key::kPlayerPair);
    round.bankerPair = memberOr<bool>(value, key::kBankerPair);
    const Json::Value& stake = member(value, key::kStake);
    for (int area = 0; area < kBaccaratAreaNum; ++area) {
        // Reading by area number rather than by the array's length fills every area: a shorter
        // array leaves the remaining stakes at 0.
        round.stake[area] = valueReads::valueOr<int64_t>(valueReads::element(stake, area));
    }
    round.net = memberOr<int64_t>(value, key::kNet);
    *out = std::move(round);
    return true;
}

// These names are what the file holds, so changing one would make rewards already stored under it
// read differently.
const char* kindName(RewardKind kind) {
    return kind == RewardKind::casinoGift ? key::kCasinoGift : key::kDailyShare;
}

}  // namespace

// With no money paid beside the rounds, this equals moneyAfter minus moneyBefore: nets of 200, -50
// and 0 take 1000 to 1150. A match without rounds gives 0.
int64_t roundNets(const Match& match) {
    int64_t sum = 0;
    for (const Round& round : match.rounds) sum += round.net;
    return sum;
}

// A member added to Match has to be written here and read in fromJson, or it is lost when the file
// is loaded again.
Json::Value toJson(const Match& match) {
    Json::Value value(Json::objectValue);
    value[key::kLevel] = match.level;
    value[key::kStart] = Json::Int64(match.startTime);
    value[key::kEnd] = Json::Int64(match.endTime);
    value[key::kMoneyBefore] = Json::Int64(match.moneyBefore);
    value[key::kMoneyAfter] = Json::Int64(match.moneyAfter);
    value[key::kStars] = match.stars;
    value[key::kEnded] = match.ended;
    Json::Value& rounds = value[key::kRounds] = Json::Value(Json::arrayValue);
    for (const Round& round : match.rounds) rounds.append(roundJson(round));
    return value;
}

Json::Value toJson(const Reward& reward) {
    Json::Value value(Json::objectValue);
    value[key::kKind] = kindName(reward.kind);
    value[key::kTime] = Json::Int64(reward.time);
    value[key::kAmount] = Json::Int64(reward.amount);
    value[key::kMoneyAfter] = Json::Int64(reward.moneyAfter);
    return value;
}

bool fromJson(const Json::Value& value, Match* out) {
    if (!value.isObject()) return false;
    Match match;
    match.level = memberOr<int>(value, key::kLevel);
    match.startTime = memberOr<int64_t>(value, key::kStart);
    match.endTime = memberOr<int64_t>(value, key::kEnd);
    match.moneyBefore = memberOr<int64_t>(value, key::kMoneyBefore);
    match.moneyAfter = memberOr<int64_t>(value, key::kMoneyAfter);
    // Missing stars must read as -1, the mark of an unrated match, rather than as a number of
    // stars.
    match.stars = memberOr<int>(value, key::kStars, -1);
    match.ended = memberOr<bool>(value, key::kEnded);
    const Json::Value& rounds = member(value, key::kRounds);
    if (rounds.isArray()) {
        for (const Json::Value& stored : rounds) {
            // A fresh Round for each element is needed because the previous one has been moved
            // into the list.
            Round round;
            if (roundOf(stored, &round)) match.rounds.push_back(std::move(round));
        }
    }
    *out = std::move(match);
    return true;
}

bool fromJson(const Json::Value& value, Reward* out) {
    if (!value.isObject()) return false;
    Reward reward;
    const std::string kind = memberOr<std::string>(value, key::kKind);
    // Any name other than the casino gift's, a missing one included, reads as a daily share.
    reward.kind = kind == key::kCasinoGift ? RewardKind::casinoGift : RewardKind::dailyShare;
    reward.time = memberOr<int64_t>(value, key::kTime);
    reward.amount = memberOr<int64_t>(value, key::kAmount);
    reward.moneyAfter = memberOr<int64_t>(value, key::kMoneyAfter);
    *out = reward;
    return true;
}

}  // namespace matchHistory
