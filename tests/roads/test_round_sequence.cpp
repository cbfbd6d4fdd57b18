// The round notation of the roads' tools and tests: letters and pair marks,
// and what it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "roads/RoundSequence.h"

namespace {

// A capital opens a round and the small letters after it mark its pairs, so "TBpPPbTpb" splits
// into T, Bp, P, Pb and Tpb: five rounds, with a tie able to carry pairs too.
TEST(RoundSequence, ReadsRoundsWithTheirPairMarks) {
    std::string error;
    auto rounds = parseRoundSequence("TBpPPbTpb", error);
    ASSERT_TRUE(rounds) << error;
    ASSERT_EQ(rounds->size(), 5u);
    const RoadWinner winners[] = {RoadWinner::Tie, RoadWinner::Banker, RoadWinner::Player,
                                  RoadWinner::Player, RoadWinner::Tie};
    const bool playerPairs[] = {false, true, false, false, true};
    const bool bankerPairs[] = {false, false, false, true, true};
    for (size_t i = 0; i < rounds->size(); ++i) {
        EXPECT_EQ((*rounds)[i].winner, winners[i]) << i;
        EXPECT_EQ((*rounds)[i].playerPair, playerPairs[i]) << i;
        EXPECT_EQ((*rounds)[i].bankerPair, bankerPairs[i]) << i;
    }
    EXPECT_EQ(roundSequenceText(*rounds), "TBpPPbTpb");
    // The marks of a round in either order.
    EXPECT_EQ(roundSequenceText(parseRoundSequence("Bbp", error).value()), "Bpb");
    // Empty text is a valid sequence of no rounds, not an error.
    EXPECT_TRUE(parseRoundSequence("", error).value().empty());
}

TEST(RoundSequence, RefusesWhatIsNotARound) {
    struct Case {
        const char* text;
        const char* saying;
    };
    // Positions in the messages count from 1: the X of "BX" is character 2 and the newline of
    // "BBPT\n" is character 5. The first fault is the one reported, so "bpt" complains about the
    // leading b and not about the t.
    const Case cases[] = {
        {"pB", "before any round"},  {"BX", "at character 2"},     {"Bpp", "twice on one round"},
        {"b", "before any round"},   {"bpt", "before any round"},  {"BPt", "unknown mark 't'"},
        {"B P", "unknown mark ' '"}, {"BBPT\n", "at character 5"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(parseRoundSequence(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.saying), std::string::npos) << c.text << ": " << error;
    }
}

}  // namespace
