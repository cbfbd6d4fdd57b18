// baccarat-odds: the exact probabilities and house edges of the game's bets
// for a full shoe, by enumeration of every round.
#include <json/writer.h>

#include <iostream>

#include "odds/ExactOdds.h"
#include "odds/OddsJson.h"
#include "odds/OddsTable.h"
#include "stage/base/CommandLine.h"

int main(int argc, char** argv) {
    stage::CommandLine line(
        "baccarat-odds [--decks N] [--natural] [--json] [--redeal L]",
        "Exact odds of one Baccarat round from a full shoe without jokers, counted\n"
        "over every ordered sequence of six cards, with the expected return of each\n"
        "bet at the game's payouts. The drawing rules are the game's own.");
    line.addOption("decks", "N", "decks in the shoe, 1 to 8 (default 8)");
    line.addFlag("natural",
                 "standard casino rules: a two-card 8 or 9 in either hand ends the deal");
    line.addFlag("json", "print one JSON object instead of the table");
    line.addOption("redeal", "L",
                   "add the main bets' odds against the re-deal rule for levels 1 to L "
                   "(table only)");
    if (const auto answered = line.parseOrAnswer(argc, argv, std::cout, std::cerr))
        return *answered;
    auto decks = line.integer("decks", 8, kExactOddsMinDecks, kExactOddsMaxDecks);
    if (!decks) return line.refuse(line.error(), std::cerr);
    // The fallback 0 lies below the accepted range, so it can only mean that --redeal was not
    // given; the test before redealTable relies on that. The top level is 99 because the chance of
    // a re-deal is level + 1 percent, which reaches 100 there.
    auto redealLevels = line.integer("redeal", 0, 1, 99);
    if (!redealLevels) return line.refuse(line.error(), std::cerr);
    // redealTable takes only decks and levels, so it could not apply the natural rule, and its
    // text would break the single JSON object. Refusing here also comes before the enumeration is
    // run.
    if (line.has("redeal") && (line.has("json") || line.has("natural"))) {
        return line.refuse("--redeal goes with the game's rules and the table only", std::cerr);
    }
    // Both numbers have been checked against small ranges by now, so narrowing them to int loses
    // nothing.
    ExactOdds odds = computeExactOdds(static_cast<int>(*decks), line.has("natural"));
    if (line.has("json")) {
        Json::StreamWriterBuilder writer;
        writer["indentation"] = "  ";
        std::cout << Json::writeString(writer, oddsToJson(odds)) << "\n";
    } else {
        std::cout << oddsTable(odds);
        if (*redealLevels > 0)
            std::cout << redealTable(odds.decks, static_cast<int>(*redealLevels));
    }
    return 0;
}
