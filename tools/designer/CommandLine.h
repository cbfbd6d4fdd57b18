// A small command-line reader shared by the designers' tools: named options
// ("--decks 8", "--json") and positional arguments, each declared with its
// help line, and the help text built from those declarations.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

class CommandLine {
public:
    // `usage` opens the help text, e.g. "baccarat-odds [options]".
    CommandLine(std::string usage, std::string summary);

    // Declares a flag without a value (present or not).
    void addFlag(const std::string& name, const std::string& help);
    // Declares an option with a value; `valueName` shows in the help, e.g. "N".
    void addOption(const std::string& name, const std::string& valueName, const std::string& help);
    // Declares the next positional argument; `name` shows in the help, e.g. "SEQ".
    void addArgument(const std::string& name, const std::string& help);

    // Reads argv. False, with error() set, on an unknown option, a missing
    // value or more positional arguments than declared.
    bool parse(int argc, const char* const* argv);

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

    const std::string& error() const { return lastError; }
    std::string helpText() const;

private:
    struct Declared {
        std::string name;
        std::string valueName;  // empty for a flag
        std::string help;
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
    std::string lastError;
};
