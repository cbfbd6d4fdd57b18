/*
 * Checks argv against options declared beforehand and keeps the accepted ones twice: in a map
 * holding the last value of a name, and in a list holding each occurrence. Declarations have to
 * come before parse, which looks option names up through find; helpText prints the same
 * declarations in the order they were made. parse checks only names and whether a value is
 * present. The typed readers integer, number and choice convert the stored text later, so a caller
 * has to test their result as well. Both stages leave their message in lastError, which refuse can
 * print.
 */
#include "stage/base/CommandLine.h"

#include <charconv>
#include <ostream>
#include <sstream>
#include <utility>

#include "stage/base/DecimalText.h"

namespace stage {

CommandLine::CommandLine(std::string usageLine, std::string summaryText)
    : usage(std::move(usageLine)), summary(std::move(summaryText)) {
    // Declared in the constructor, these two head the option list, above any section the program
    // adds later.
    addFlag("help", "show this help and exit");
    addAlias("-h", "help");
    addFlag("version", "show the version and exit");
}

void CommandLine::addFlag(const std::string& name, const std::string& help) {
    declared.push_back({name, "", help});
}

void CommandLine::addOption(const std::string& name, const std::string& valueName,
                            const std::string& help) {
    declared.push_back({name, valueName, help});
}

void CommandLine::addArgument(const std::string& name, const std::string& help) {
    declaredArguments.push_back({name, name, help});
}

void CommandLine::addAlias(const std::string& alias, const std::string& name) {
    aliases[alias] = name;
}

void CommandLine::addSection(const std::string& title) {
    // A title sits in the same list as the options, so it heads whatever is declared after it;
    // find skips it, and a title can't be given as an option.
    declared.push_back({title, "", "", true});
}

const CommandLine::Declared* CommandLine::find(const std::string& name) const {
    for (const Declared& d : declared) {
        if (!d.isSection && d.name == name) return &d;
    }
    return nullptr;
}

bool CommandLine::parse(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Only a whole word matches an alias. It is rewritten to the long form, so "-h" becomes
        // "--help" and passes through the same checks below.
        if (const auto alias = aliases.find(arg); alias != aliases.end())
            arg = "--" + alias->second;
        std::string inlineValue;
        bool hasInline = false;
        // A word without a leading "--" that is no alias counts as positional, even with a single
        // dash: "-5" fills an argument slot if one is left. Too few positionals are not refused
        // here, so callers check arguments() themselves.
        if (arg.rfind("--", 0) != 0) {
            if (positional.size() >= declaredArguments.size()) {
                lastError = "unexpected argument: " + arg;
                return false;
            }
            positional.push_back(arg);
            continue;
        }
        arg.erase(0, 2);
        // Splits at the first '=' only, so "--name=a=b" gives the name "name" and the value "a=b".
        if (size_t eq = arg.find('='); eq != std::string::npos) {
            inlineValue = arg.substr(eq + 1);
            arg.erase(eq);
            hasInline = true;
        }
        const Declared* d = find(arg);
        if (d == nullptr) {
            lastError = "unknown option: --" + arg;
            return false;
        }
        if (d->valueName.empty()) {
            if (hasInline) {
                lastError = "--" + arg + " takes no value";
                return false;
            }
            given[arg] = "";
        } else if (hasInline) {
            given[arg] = inlineValue;
        } else if (i + 1 < argc) {
            // The next word is taken as it stands, without alias or "--" handling, which lets a
            // value start with a dash, such as "-5". Advancing i keeps it from being read again as
            // an argument.
            given[arg] = argv[++i];
        } else {
            lastError = "--" + arg + " needs a value (" + d->valueName + ")";
            return false;
        }
        // The list gets its own copy of the value: "--decks 6 --decks=8" leaves 6 and 8 here,
        // while the map holds only 8.
        inOrder.push_back({arg, given[arg]});
    }
    return true;
}

std::optional<int> CommandLine::parseOrAnswer(int argc, const char* const* argv, std::ostream& out,
                                              std::ostream& err) {
    // Parsing comes first, so a bad command line is refused even when it also contains --help.
    // Given both, --help wins over --version.
    if (!parse(argc, argv)) return refuse(lastError, err);
    if (has("help")) {
        out << helpText();
        return 0;
    }
    if (has("version")) {
        out << versionLine(program()) << "\n";
        return 0;
    }
    return std::nullopt;
}

int CommandLine::refuse(const std::string& message, std::ostream& err) const {
    return refuse(program(), message, err);
}

int CommandLine::refuse(const std::string& program, const std::string& message, std::ostream& err) {
    err << program << ": " << message << ". Try --help.\n";
    return kRefused;
}

std::string CommandLine::versionLine(const std::string& program) {
    return program + " " + BACCARAT_VERSION;
}

std::string CommandLine::program() const {
    // Without a space in the usage line, find returns npos and the whole line is the name.
    return usage.substr(0, usage.find(' '));
}

bool CommandLine::has(const std::string& name) const {
    return given.count(name) != 0;
}

std::string CommandLine::value(const std::string& name, const std::string& fallback) const {
    auto it = given.find(name);
    return it == given.end() ? fallback : it->second;
}

std::optional<long long> CommandLine::integer(const std::string& name, long long fallback,
                                              long long low, long long high) {
    auto it = given.find(name);
    if (it == given.end()) return fallback;
    const std::string& text = it->second;
    long long parsed = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // from_chars stops at the first character that doesn't fit, so the end test is what refuses
    // "8x"; empty text and overflow come back as an error code. The bounds are inclusive.
    if (ec != std::errc() || end != text.data() + text.size() || parsed < low || parsed > high) {
        std::ostringstream out;
        out << "--" << name << " must be an integer from " << low << " to " << high << ", not \""
            << text << "\"";
        lastError = out.str();
        return std::nullopt;
    }
    return parsed;
}

std::optional<double> CommandLine::number(const std::string& name, double fallback, double low,
                                          double high) {
    auto it = given.find(name);
    if (it == given.end()) return fallback;
    const std::string& text = it->second;
    const std::optional<double> value = parseDecimal(text);
    // The 0 is only a placeholder for text that didn't parse; the test of value below refuses that
    // case even where 0 lies within the range.
    const double parsed = value.value_or(0);
    if (!value || !(parsed >= low && parsed <= high)) {
        std::ostringstream out;
        out << "--" << name << " must be a number from " << low << " to " << high << ", not \""
            << text << "\"";
        lastError = out.str();
        return std::nullopt;
    }
    return parsed;
}

std::optional<int> CommandLine::choice(const std::string& name, int fallback,
                                       const char* const* names, int count) {
    auto it = given.find(name);
    if (it == given.end()) return fallback;
    std::string allowed;
    for (int i = 0; i < count; ++i) {
        if (it->second == names[i]) return i;
        // Collects the names for the error message during the search; a match returns before the
        // text is used.
        allowed += (i == 0 ? "" : ", ") + std::string(names[i]);
    }
    lastError = "--" + name + " must be one of " + allowed + ", not \"" + it->second + "\"";
    return std::nullopt;
}

namespace {

constexpr size_t kHelpIndent = 24;
constexpr size_t kHelpWidth = 80;

// `text` broken at spaces into lines that fit beside the option names.
std::string wrapped(const std::string& text) {
    std::string out;
    size_t column = kHelpIndent;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        // The 1 is the space before the word: at column 74 a five-letter word ends at 80 and
        // stays, a six-letter one moves to the next line. The first test keeps a word that is too
        // long by itself from leaving an empty line before it.
        if (column > kHelpIndent && column + 1 + word.size() > kHelpWidth) {
            out += "\n" + std::string(kHelpIndent, ' ');
            column = kHelpIndent;
        } else if (column > kHelpIndent) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
        start = end + 1;
    }
    return out;
}

}  // namespace

std::string CommandLine::helpText() const {
    std::ostringstream out;
    out << "Usage: " << usage << "\n\n" << summary << "\n\n";
    if (!declaredArguments.empty()) out << "Arguments:\n";
    for (const Declared& d : declaredArguments) out << helpLine("  " + d.name, d.help);
    if (!declaredArguments.empty()) out << "\n";
    out << "Options:\n";
    for (const Declared& d : declared) {
        if (d.isSection) {
            out << "\n" << d.name << ":\n";
            continue;
        }
        std::string left = "  --" + d.name;
        if (!d.valueName.empty()) left += " " + d.valueName;
        out << helpLine(left, d.help);
    }
    return out.str();
}

std::string CommandLine::helpLine(const std::string& left, const std::string& help) {
    // Pads the name to column 24: "  --help" has 8 characters and gets 16 spaces. A name of 24 or
    // more puts its help on the next line, so wrapped can count on starting at kHelpIndent either
    // way.
    const std::string gap = left.size() < kHelpIndent ? std::string(kHelpIndent - left.size(), ' ')
                                                      : "\n" + std::string(kHelpIndent, ' ');
    return left + gap + wrapped(help) + "\n";
}

}  // namespace stage
