/*
 * Turns counted odds into JSON whose three inner objects share the same area keys, so count,
 * probability and return can be matched by name.
 */
#include "odds/OddsJson.h"

#include "odds/ExpectedReturn.h"

// The index is the area number, here and in describeHumanSeat; a changed order would put results
// under the wrong name.
const char* const baccaratAreaKeys[kBaccaratAreaNum] = {"player", "banker", "tie", "playerPair",
                                                        "bankerPair"};

Json::Value oddsToJson(const ExactOdds& odds) {
    Json::Value root(Json::objectValue);
    root["decks"] = odds.decks;
    root["natural"] = odds.natural;
    // The 64-bit integer type keeps large counts exact.
    root["total"] = Json::Value(static_cast<Json::UInt64>(odds.total));
    Json::Value counts(Json::objectValue);
    Json::Value probabilities(Json::objectValue);
    Json::Value returns(Json::objectValue);
    for (int area = 0; area < kBaccaratAreaNum; ++area) {
        const char* key = baccaratAreaKeys[area];
        counts[key] = Json::Value(static_cast<Json::UInt64>(odds.counts[area]));
        probabilities[key] = odds.probability(area);
        returns[key] = expectedReturn(odds, area);
    }
    root["counts"] = counts;
    root["probabilities"] = probabilities;
    root["returns"] = returns;
    return root;
}
