// The designers' tools' command-line reader.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "stage/base/CommandLine.h"

using stage::CommandLine;

namespace {

// The tests declare options on a command line, parse a list of words and read the values back by
// name. Failure shows in two places: parsing returns false for words that do not fit the
// declarations, while a value's own form and range are checked when it is read, giving an empty
// result. Both leave a message in the error text. Most tests start from the line built here, with
// one flag and one option that takes a value.
CommandLine sampleLine() {
    CommandLine line("tool [options]", "A sample.");
    line.addFlag("json", "print JSON");
    line.addOption("decks", "N", "decks");
    return line;
}

// Puts the program's name in front, as main would receive it, so the tests list only what follows
// it. The line is taken by reference because the caller reads the results from it.
bool parse(CommandLine& line, std::vector<const char*> args) {
    args.insert(args.begin(), "tool");
    return line.parse(static_cast<int>(args.size()), args.data());
}

}  // namespace

// The numbers after the name are the fallback and the lowest and highest value allowed. Reading a
// name that was neither given nor declared is no error and yields the fallback.
TEST(CommandLine, ReadsFlagsAndValuesInBothForms) {
    CommandLine line = sampleLine();
    ASSERT_TRUE(parse(line, {"--json", "--decks", "6"}));
    EXPECT_TRUE(line.has("json"));
    EXPECT_EQ(line.integer("decks", 8, 1, 8), 6);
    CommandLine inlineForm = sampleLine();
    ASSERT_TRUE(parse(inlineForm, {"--decks=3"}));
    EXPECT_FALSE(inlineForm.has("json"));
    EXPECT_EQ(inlineForm.integer("decks", 8, 1, 8), 3);
    EXPECT_EQ(inlineForm.value("missing", "fallback"), "fallback");
}

TEST(CommandLine, AbsentIntegerTakesTheFallback) {
    CommandLine line = sampleLine();
    ASSERT_TRUE(parse(line, {}));
    EXPECT_EQ(line.integer("decks", 8, 1, 8), 8);
}

TEST(CommandLine, RefusesWhatItDoesNotKnow) {
    // In order: an unknown name, a bare word where no argument is declared, an option without its
    // value, a flag with a value, and a short form without an alias.
    const std::vector<std::vector<const char*>> refused = {
        {"--colour"}, {"decks"}, {"--decks"}, {"--json=yes"}, {"-j"},
    };
    for (const auto& args : refused) {
        // A new line for each case, so an error left by the one before cannot make this one pass.
        CommandLine line = sampleLine();
        EXPECT_FALSE(parse(line, args)) << args[0];
        EXPECT_FALSE(line.error().empty());
    }
}

// One declaration allows one word. In the second case "2" belongs to --decks and does not count,
// so "PB" is the extra one. A declared argument may also be left out, as the last case shows.
TEST(CommandLine, TakesDeclaredArgumentsInOrderAndNoMore) {
    CommandLine line = sampleLine();
    line.addArgument("SEQ", "the rounds");
    ASSERT_TRUE(parse(line, {"--json", "BPT"}));
    EXPECT_EQ(line.arguments(), (std::vector<std::string>{"BPT"}));
    EXPECT_NE(line.helpText().find("Arguments:\n  SEQ"), std::string::npos);
    CommandLine twice = sampleLine();
    twice.addArgument("SEQ", "the rounds");
    EXPECT_FALSE(parse(twice, {"BPT", "--decks", "2", "PB"}));
    EXPECT_NE(twice.error().find("unexpected argument: PB"), std::string::npos);
    CommandLine none = sampleLine();
    none.addArgument("SEQ", "the rounds");
    ASSERT_TRUE(parse(none, {"--json"}));
    EXPECT_TRUE(none.arguments().empty());
}

TEST(CommandLine, RefusesIntegersOutOfRangeOrMalformed) {
    // 0 and 9 lie just outside the range, and the last number is too large for 64 bits. The empty
    // text counts as given, so it is refused and does not turn into the fallback of 8. "-1" is
    // taken as the option's value in spite of its dash.
    for (const char* text : {"0", "9", "8x", "", "-1", "99999999999999999999"}) {
        CommandLine line = sampleLine();
        ASSERT_TRUE(parse(line, {"--decks", text}));
        EXPECT_FALSE(line.integer("decks", 8, 1, 8).has_value()) << text;
        EXPECT_NE(line.error().find("--decks"), std::string::npos);
    }
}

TEST(CommandLine, HelpListsEveryOptionWithinEightyColumns) {
    CommandLine line = sampleLine();
    line.addOption("a-rather-long-option-name", "VALUE",
                   "a help text long enough that it has to be broken over several lines to "
                   "stay within the width of a terminal, at spaces only");
    std::string help = line.helpText();
    std::istringstream lines(help);
    for (std::string text; std::getline(lines, text);) EXPECT_LE(text.size(), 80u) << text;
    // Nothing lost: the words read the same with the breaks taken out.
    std::string words;
    std::istringstream tokens(help);
    // Reading word by word drops line breaks and indentation alike, so the phrase is found
    // wherever the help was broken.
    for (std::string word; tokens >> word;) words += word + " ";
    EXPECT_NE(words.find("to stay within the width of a terminal, at spaces only"),
              std::string::npos);
    EXPECT_NE(help.find("Usage: tool [options]"), std::string::npos);
    // --help is listed without having been declared.
    for (const char* option : {"--help", "--json", "--decks N"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
}

TEST(CommandLine, ChoicesAndNumbers) {
    const char* const names[] = {"flat", "bettor", "none"};
    CommandLine line("tool", "A sample.");
    line.addOption("strategy", "S", "how");
    line.addOption("courage", "X", "how much");
    ASSERT_TRUE(parse(line, {"--strategy", "none", "--courage", "2.5"}));
    // A choice comes back as its position in the list, so "none" gives 2; the fallback is a
    // position as well.
    EXPECT_EQ(line.choice("strategy", 0, names, 3), 2);
    EXPECT_EQ(line.number("courage", 1.0, 0.01, 100.0), 2.5);
    EXPECT_EQ(line.choice("absent", 1, names, 3), 1);

    // Names must match whole and in the same case, and the message lists the ones allowed.
    for (const char* text : {"None", "", "flat,none"}) {
        CommandLine refused("tool", "A sample.");
        refused.addOption("strategy", "S", "how");
        ASSERT_TRUE(parse(refused, {"--strategy", text}));
        EXPECT_FALSE(refused.choice("strategy", 0, names, 3).has_value()) << text;
        EXPECT_NE(refused.error().find("flat, bettor, none"), std::string::npos);
    }
    // "nan" needs its own case: it compares false with both limits, so a plain test for too low or
    // too high would let it through.
    for (const char* text : {"0", "nan", "1e9", "2.5x"}) {
        CommandLine refused("tool", "A sample.");
        refused.addOption("courage", "X", "how much");
        ASSERT_TRUE(parse(refused, {"--courage", text}));
        EXPECT_FALSE(refused.number("courage", 1.0, 0.01, 100.0).has_value()) << text;
    }
}

TEST(CommandLine, KeepsEveryGivenOptionInOrderAndReadsTheLast) {
    CommandLine line = sampleLine();
    line.addOption("tap", "T", "a tap (repeatable)");
    line.addAlias("-h", "help");
    ASSERT_TRUE(parse(line, {"--tap", "1", "--json", "--tap=2", "-h"})) << line.error();
    // A repeated option keeps an entry for each time it was given, in either form of writing, and
    // a flag's value is empty. The alias is recorded under the full name, so "-h" appears as
    // "help".
    const auto& given = line.givenInOrder();
    ASSERT_EQ(given.size(), 4u);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"tap", "1"}, {"json", ""}, {"tap", "2"}, {"help", ""}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(given[i].name, expected[i].first) << i;
        EXPECT_EQ(given[i].value, expected[i].second) << i;
    }
    // Reading by name gives the last of the repeated values.
    EXPECT_EQ(line.value("tap", ""), "2");
    EXPECT_TRUE(line.has("help"));
}

// The title heads the options added after it. Parsing "--Headless" must fail even though a flag
// differs from it only in case.
TEST(CommandLine, SectionsTitleTheHelpButAreNoOptions) {
    CommandLine line = sampleLine();
    line.addSection("Headless");
    line.addFlag("headless", "no window");
    const std::string help = line.helpText();
    EXPECT_NE(help.find("\nHeadless:\n  --headless"), std::string::npos) << help;
    EXPECT_FALSE(parse(line, {"--Headless"}));
}

TEST(CommandLine, NumbersAreWholeDecimals) {
    const struct {
        const char* text;
        bool read;
    } cases[] = {
        {"2.5", true}, {"-1", true},     {"1e1", true},  {".5", true},  {"+2", false},
        {" 2", false}, {"0x1p2", false}, {"--1", false}, {"2 ", false}, {"1e999", false},
    };
    // Each text passes parsing, even "--1", since the word after an option is its value. Reading
    // then decides: 1e1 is 10 and just within the limit, while a leading plus, spaces, hexadecimal
    // and a number too large for a double are refused.
    for (const auto& c : cases) {
        CommandLine line("tool", "A sample.");
        line.addOption("x", "X", "a number");
        ASSERT_TRUE(parse(line, {"--x", c.text}));
        EXPECT_EQ(line.number("x", 0, -10, 10).has_value(), c.read) << c.text;
    }
}
