// The command-line reader of the programs (the desktop game and the designers'
// tools): named options ("--decks 8", "--decks=8", "--json") and positional
// arguments, each declared with its help line, and the help text built from
// those declarations. Every program answers --help and --version on standard
// output with exit status 0, and refuses a bad command line with one line on
// standard error and exit status 2.
#pragma once

#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace stage {

class CommandLine {
public:
    // An option as given, in command-line order.
    struct Given {
        std::string name;   // without the leading "--"
        std::string value;  // empty for a flag
    };

    // The exit status of a refused command line.
    static constexpr int kRefused = 2;

    // `usage` opens the help text, e.g. "baccarat-odds [options]"; its first
    // word is the program's name.
    CommandLine(std::string usage, std::string summary);

    // Declares a flag without a value (present or not).
    void addFlag(const std::string& name, const std::string& help);
    // Declares an option with a value; `valueName` shows in the help, e.g. "N".
    void addOption(const std::string& name, const std::string& valueName, const std::string& help);
    // Declares the next positional argument; `name` shows in the help, e.g. "SEQ".
    void addArgument(const std::string& name, const std::string& help);
    // Lets `alias` (e.g. "-h") stand for the declared option `name`.
    void addAlias(const std::string& alias, const std::string& name);
    // Starts a group of options under `title` in the help.
    void addSection(const std::string& title);

    // Reads argv. False, with error() set, on an unknown option, a missing
    // value or more positional arguments than declared.
    bool parse(int argc, const char* const* argv);
    // Reads argv as parse() does, then answers --help (the help text) and
    // --version on `out` with 0, or a refused command line with refuse() and
    // kRefused; nothing when the program is to go on.
    std::optional<int> parseOrAnswer(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err);
    // "PROGRAM: MESSAGE. Try --help." on `err`; returns kRefused.
    int refuse(const std::string& message, std::ostream& err) const;
    static int refuse(const std::string& program, const std::string& message, std::ostream& err);
    // "PROGRAM VERSION", the version being the project's.
    static std::string versionLine(const std::string& program);
    // The program's name, from the usage line.
    std::string program() const;

    bool has(const std::string& name) const;
    // The option's value, or `fallback` when it was not given.
    std::string value(const std::string& name, const std::string& fallback) const;
    // The option's value as an integer within [low, high]; the fallback when
    // not given; nothing (and error() set) when it is not such an integer.
    std::optional<long long> integer(const std::string& name, long long fallback, long long low,
                                     long long high);

    // The same for a number within [low, high].
    std::optional<double> number(const std::string& name, double fallback, double low, double high);

    // The index of the option's value among `names` (`fallback` when not
    // given); nothing, and error() set, for any other value.
    std::optional<int> choice(const std::string& name, int fallback, const char* const* names,
                              int count);

    // The positional arguments given, in order (fewer than declared when missing).
    const std::vector<std::string>& arguments() const { return positional; }
    // Every option given, in order, repeats included (has, value and the
    // readers above see the last of each).
    const std::vector<Given>& givenInOrder() const { return inOrder; }

    const std::string& error() const { return lastError; }
    std::string helpText() const;

private:
    struct Declared {
        std::string name;
        std::string valueName;  // empty for a flag
        std::string help;
        bool isSection = false;  // a title in the help, not an option
    };
    const Declared* find(const std::string& name) const;
    // One entry of the help: `left` (the name) and its wrapped help text.
    static std::string helpLine(const std::string& left, const std::string& help);

    std::string usage;
    std::string summary;
    std::vector<Declared> declared;
    std::vector<Declared> declaredArguments;
    std::vector<std::string> positional;
    std::map<std::string, std::string> given;
    std::vector<Given> inOrder;
    std::map<std::string, std::string> aliases;  // alias -> option name
    std::string lastError;
};

}  // namespace stage
