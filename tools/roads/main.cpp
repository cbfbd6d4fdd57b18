// baccarat-roads: the casino roads of a shoe given as its rounds, as a
// player reads them on the score panel, drawn on the terminal or as JSON.
#include <json/writer.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "roads/RoadsJson.h"
#include "roads/RoadsText.h"
#include "roads/RoundSequence.h"
#include "roads/ShoeRoads.h"
#include "stage/base/CommandLine.h"
#include "stage/base/FileUtils.h"

namespace {

// Colours only for a terminal that shows them.
bool terminalHasColours() {
    // Output sent to a file or pipe fails the isatty test and stays free of escape codes. getenv
    // gives null when TERM is unset, so that test must come before strcmp.
    const char* term = std::getenv("TERM");
    return isatty(STDOUT_FILENO) && term != nullptr && std::strcmp(term, "dumb") != 0;
}

// Spaces and line breaks between rounds are dropped from a file or standard
// input, so a long shoe can be written over many lines.
std::string withoutSpaces(std::string text) {
    std::erase_if(text, [](unsigned char c) { return std::isspace(c) != 0; });
    return text;
}

// The rounds as given: SEQ itself, standard input for "-", or the file of --file.
std::optional<std::string> roundsText(const stage::CommandLine& line, std::string& error) {
    const std::vector<std::string>& given = line.arguments();
    if (line.has("file")) {
        if (!given.empty()) {
            error = "give SEQ or --file, not both";
            return std::nullopt;
        }
        const std::string path = line.value("file", "");
        const std::optional<std::string> text = stage::FileUtils::readWholeFile(path);
        if (!text) {
            error = "cannot read " + path;
            return std::nullopt;
        }
        return withoutSpaces(*text);
    }
    if (given.empty()) {
        error = "the rounds (SEQ) are missing";
        return std::nullopt;
    }
    if (given[0] == "-") return withoutSpaces({std::istreambuf_iterator<char>(std::cin), {}});
    return given[0];
}

}  // namespace

int main(int argc, char** argv) {
    stage::CommandLine line(
        "baccarat-roads [--json] SEQ|-|--file PATH",
        "The Big Road, Big Eye Boy, Small Road and Cockroach Pig of a shoe, and what\n"
        "each would show if Banker or Player won the next round.");
    line.addArgument("SEQ",
                     "the rounds in order, one letter each (B Banker, P Player, T Tie), each "
                     "followed by its pairs (p Player pair, b Banker pair): TBpPPbT; - reads them "
                     "from standard input");
    line.addOption("file", "PATH", "read the rounds from a file (line breaks allowed)");
    line.addFlag("json", "print one JSON object instead of drawing the roads");
    if (const auto answered = line.parseOrAnswer(argc, argv, std::cout, std::cerr))
        return *answered;
    std::string error;
    const std::optional<std::string> text = roundsText(line, error);
    if (!text) return line.refuse(error, std::cerr);
    auto rounds = parseRoundSequence(*text, error);
    if (!rounds) return line.refuse(error, std::cerr);
    ShoeRoads roads;
    for (const RoadRound& round : *rounds) roads.addRound(round);
    if (line.has("json")) {
        Json::StreamWriterBuilder writer;
        writer["indentation"] = "  ";
        std::cout << Json::writeString(writer, roadsToJson(roads)) << "\n";
    } else {
        std::cout << roadsText(roads, terminalHasColours());
    }
    return 0;
}
