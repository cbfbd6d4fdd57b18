// baccarat-data: the game's data packer.
//
//   baccarat-data encode INPUT.json OUTPUT.dat
//   baccarat-data decode INPUT.dat [OUTPUT.json]
//   baccarat-data section INPUT.dat SECTION [KEY]
//
// Options: --passphrase TEXT (default: the game's own), --plain (no cipher).
#include <iostream>
#include <string>
#include <vector>

#include "DataTool.h"
#include "stage/base/CommandLine.h"
#include "storage/GameData.h"

namespace {

// The arguments each command takes: fewest and most.
struct Command {
    const char* name;
    // Both counts include the command word itself: decode takes 2 words (decode and INPUT), or 3
    // with OUTPUT.
    std::size_t fewest;
    std::size_t most;
    const char* form;
};

// The names must match the ones tested in run, which treats whatever is neither encode nor decode
// as section. A row added here without a branch there would print a section.
const Command kCommands[] = {
    {"encode", 3, 3, "encode INPUT.json OUTPUT.dat"},
    {"decode", 2, 3, "decode INPUT.dat [OUTPUT.json]"},
    {"section", 3, 4, "section INPUT.dat SECTION [KEY]"},
};

// Expects `w` to have passed the word counts of kCommands: w[1], and w[2] for encode and section,
// are read without a test. Only the optional words fall back to `none`, which decode takes as
// standard output and printSection as a request for the whole section.
int run(const std::vector<std::string>& w, const std::string& passphrase) {
    const std::string none;
    const std::string& third = w.size() > 2 ? w[2] : none;
    if (w[0] == "encode") return dataTool::encode(w[1], w[2], passphrase);
    if (w[0] == "decode") return dataTool::decode(w[1], third, passphrase);
    return dataTool::printSection(w[1], w[2], w.size() > 3 ? w[3] : none, passphrase);
}

}  // namespace

int main(int argc, char** argv) {
    stage::CommandLine line("baccarat-data COMMAND FILE... [options]",
                            "The game's data packer. Commands:\n"
                            "  encode INPUT.json OUTPUT.dat     pack a JSON file as the game "
                            "stores it\n"
                            "  decode INPUT.dat [OUTPUT.json]   a stored file back to JSON "
                            "(standard output)\n"
                            "  section INPUT.dat SECTION [KEY]  print one section, or one of "
                            "its members");
    line.addArgument("COMMAND", "encode, decode or section");
    line.addArgument("FILE", "the input file");
    line.addArgument("OUTPUT|SECTION", "the output file, or the section to print");
    line.addArgument("KEY", "the member of the section to print");
    line.addOption("passphrase", "TEXT", "the key (default: the game's)");
    line.addFlag("plain", "plain JSON files, no cipher");
    if (const auto answered = line.parseOrAnswer(argc, argv, std::cout, std::cerr))
        return *answered;
    const std::vector<std::string>& w = line.arguments();
    // Has to come before the loop, which reads w[0].
    if (w.empty()) return line.refuse("the COMMAND is missing", std::cerr);
    for (const Command& command : kCommands) {
        if (w[0] != command.name) continue;
        // The parser accepts up to four words for any command, so the exact form is enforced here:
        // "section INPUT.dat" has 2 words, below the 3 needed, and is refused.
        if (w.size() < command.fewest || w.size() > command.most)
            return line.refuse(std::string("the form is ") + command.form, std::cerr);
        // When both options are given, --plain wins and the passphrase is empty.
        const std::string passphrase =
            line.has("plain") ? "" : line.value("passphrase", gamedata::passphrase());
        return run(w, passphrase);
    }
    return line.refuse("unknown command: " + w[0], std::cerr);
}
