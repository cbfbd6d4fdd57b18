// baccarat-data: the game's data packer.
//
//   baccarat-data encode INPUT.json OUTPUT.dat
//   baccarat-data decode INPUT.dat [OUTPUT.json]
//   baccarat-data section INPUT.dat SECTION [KEY]
//
// Options: --passphrase TEXT (default: the game's own), --plain (no cipher).
#include <cstdio>
#include <string>
#include <vector>

#include "DataTool.h"
#include "storage/GameData.h"

namespace {

// Differs from the 1 and 2 that dataTool returns, so a malformed command line can be told from a
// failed operation.
constexpr int kUsage = 64;

int usage() {
    std::fprintf(stderr,
                 "usage: baccarat-data encode INPUT.json OUTPUT.dat [options]\n"
                 "       baccarat-data decode INPUT.dat [OUTPUT.json] [options]\n"
                 "       baccarat-data section INPUT.dat SECTION [KEY] [options]\n"
                 "options: --passphrase TEXT   the key (default: the game's)\n"
                 "         --plain             plain JSON files, no cipher\n");
    return kUsage;
}

// The passphrase starts as the game's own and stays so unless an option replaces it.
struct Arguments {
    std::vector<std::string> words;
    std::string passphrase = gamedata::passphrase();
    bool valid = true;
};

// Options may stand anywhere among the words, and the last one wins: `--plain --passphrase X` uses
// X, the reverse order uses no cipher.
Arguments parseArguments(int argc, char** argv) {
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--plain") {
            arguments.passphrase.clear();
        } else if (word == "--passphrase" && i + 1 < argc) {
            // Takes the next word whatever it looks like, even one that begins with two dashes. As
            // the last word, `--passphrase` has no value and falls through to the invalid branch.
            arguments.passphrase = argv[++i];
        } else if (word.starts_with("--")) {
            arguments.valid = false;
        } else {
            arguments.words.push_back(word);
        }
    }
    return arguments;
}

}  // namespace

int main(int argc, char** argv) {
    const Arguments arguments = parseArguments(argc, argv);
    const std::vector<std::string>& w = arguments.words;
    // Must come before w[0] is read, which needs at least one word.
    if (!arguments.valid || w.empty()) return usage();
    const std::string& command = w[0];
    if (command == "encode" && w.size() == 3)
        return dataTool::encode(w[1], w[2], arguments.passphrase);
    // The word counts guard the indexing: w[2] is read only when three words were given. A wrong
    // count falls through to the usage text.
    if (command == "decode" && (w.size() == 2 || w.size() == 3))
        return dataTool::decode(w[1], w.size() == 3 ? w[2] : "", arguments.passphrase);
    if (command == "section" && (w.size() == 3 || w.size() == 4))
        return dataTool::printSection(w[1], w[2], w.size() == 4 ? w[3] : "", arguments.passphrase);
    return usage();
}
