// baccarat-roads: the casino roads of a shoe given as its rounds, as a
// player reads them on the score panel, drawn on the terminal or as JSON.
#include <json/writer.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <iostream>

#include "designer/CommandLine.h"
#include "roads/RoadsJson.h"
#include "roads/RoadsText.h"
#include "roads/RoundSequence.h"
#include "roads/ShoeRoads.h"

namespace {

// Colours only for a terminal that shows them.
bool terminalHasColours() {
    // Output sent to a file or pipe fails the isatty test and stays free of escape codes. getenv
    // gives null when TERM is unset, so that test must come before strcmp.
    const char* term = std::getenv("TERM");
    return isatty(STDOUT_FILENO) && term != nullptr && std::strcmp(term, "dumb") != 0;
}

}  // namespace

// Returns 2 with a message on stderr when the arguments or the rounds can't be used, and 0 once
// help or the roads are printed.
int main(int argc, char** argv) {
    CommandLine line("baccarat-roads [--json] SEQ",
                     "The Big Road, Big Eye Boy, Small Road and Cockroach Pig of a shoe, and what\n"
                     "each would show if Banker or Player won the next round.");
    line.addArgument("SEQ",
                     "the rounds in order, one letter each (B Banker, P Player, T Tie), each "
                     "followed by its pairs (p Player pair, b Banker pair): TBpPPbT");
    line.addFlag("json", "print one JSON object instead of drawing the roads");
    if (!line.parse(argc, argv)) {
        std::cerr << "baccarat-roads: " << line.error() << "\n" << line.helpText();
        return 2;
    }
    if (line.has("help")) {
        std::cout << line.helpText();
        return 0;
    }
    // Comes after the help check, so that asking for help works without giving any rounds.
    if (line.arguments().empty()) {
        std::cerr << "baccarat-roads: the rounds (SEQ) are missing\n" << line.helpText();
        return 2;
    }
    std::string error;
    // The sequence is parsed as a whole before a road is built, so a bad one yields the error text
    // and no partial drawing.
    auto rounds = parseRoundSequence(line.arguments()[0], error);
    if (!rounds) {
        std::cerr << "baccarat-roads: " << error << "\n";
        return 2;
    }
    ShoeRoads roads;
    // The rounds must go in as played, since the place and colour of a mark depend on the rounds
    // before it.
    for (const RoadRound& round : *rounds) roads.addRound(round);
    if (line.has("json")) {
        Json::StreamWriterBuilder writer;
        writer["indentation"] = "  ";
        std::cout << Json::writeString(writer, roadsToJson(roads)) << "\n";
    } else {
        // The terminal is asked here and the answer passed in, which leaves roadsText independent
        // of where its text goes.
        std::cout << roadsText(roads, terminalHasColours());
    }
    return 0;
}
