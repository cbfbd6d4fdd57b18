// The binding tables scene classes list their files' names in: numbered
// names, arrays of fields, parts with tables of their own, the wrong kind
// refused, operations found by name.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "frame/BindingConvention.h"
#include "stage/base/Log.h"
#include "stage/nodes/Label.h"
#include "stage/nodes/Sprite.h"

namespace {

// Has one member for each kind of entry the tables know: a single field, an array of fields and an
// operation. The click count and last sender let a test see that the operation ran on this very
// object.
struct Panel {
    stage::RefPtr<stage::Label> title;
    std::array<stage::RefPtr<stage::Sprite>, 3> seats;
    int clicks = 0;
    stage::Ref* lastSender = nullptr;

    void click(stage::Ref* sender) {
        ++clicks;
        lastSender = sender;
    }

    static MemberTable<Panel> table() {
        MemberTable<Panel> members(CCB_BIND_SITE, {{"title", &Panel::title}});
        // Names pair with elements by position, so the empty first name is needed as a place
        // holder: without it "seat1" would land in seats[0].
        members.withArray(&Panel::seats, {"", "seat1", "seat2"});
        return members;
    }
};

TEST(BindingTables, NumberedNamesFillTheirOneHole) {
    // The second argument is the first number and the third is a count, not a last number: (1, 3)
    // gives 1, 2, 3, while (0, 2) below gives 0 and 1.
    EXPECT_EQ(numberedNames("match%d", 1, 3),
              (std::vector<std::string>{"match1", "match2", "match3"}));
    EXPECT_EQ(numberedNames("player%dName", 0, 2),
              (std::vector<std::string>{"player0Name", "player1Name"}));
    EXPECT_TRUE(numberedNames("x%d", 0, 0).empty());
}

TEST(BindingTables, ArrayElementsAreBoundByTheirNamesAndAnEmptyNameBindsNothing) {
    Panel panel;
    const MemberTable<Panel> members = Panel::table();
    auto seat = stage::Sprite::create();
    EXPECT_TRUE(members.bind(panel, "seat2", seat.get()));
    EXPECT_EQ(panel.seats[2].get(), seat.get());
    EXPECT_EQ(panel.seats[1], nullptr);
    // The empty name given to withArray is no key either: looking it up must fail, not fill
    // seats[0].
    EXPECT_FALSE(members.bind(panel, "", seat.get()));
    EXPECT_EQ(panel.seats[0], nullptr);
    EXPECT_FALSE(members.bind(panel, "Seat1", seat.get()));  // names match exactly
    EXPECT_EQ(members.names(), (std::vector<std::string>{"title", "seat1", "seat2"}));
}

TEST(BindingTables, ANodeOfTheWrongKindIsLoggedWithTheTablesPlaceAndNotKept) {
    Panel panel;
    const MemberTable<Panel> members = Panel::table();
    auto sprite = stage::Sprite::create();
    // Created before the bind, so that it catches the one line the refusal logs.
    stage::LogCapture log;
    EXPECT_FALSE(members.bind(panel, "title", sprite.get()));
    EXPECT_EQ(panel.title, nullptr);
    ASSERT_EQ(log.getLines().size(), 1u);
    EXPECT_NE(log.getLines()[0].find("\"title\""), std::string::npos);
    EXPECT_NE(log.getLines()[0].find("test_binding_tables.cpp"), std::string::npos);
    EXPECT_NE(log.getLines()[0].find("table"), std::string::npos);
}

// A scene class made of parts: each part lists its own members, and the
// class binds them into its part (a field, or an element of an array of parts).
struct Strip {
    stage::RefPtr<stage::Sprite> grid;

    // The stem keeps the names of several strips apart within one owner: "side0" gives
    // "side0Grid".
    static MemberTable<Strip> table(const std::string& stem) {
        return MemberTable<Strip>(CCB_BIND_SITE, {{stem + "Grid", &Strip::grid}});
    }
};

struct Board {
    Strip main;
    std::array<Strip, 2> side;

    static MemberTable<Board> table() {
        MemberTable<Board> members(CCB_BIND_SITE, {});
        members.withPart(&Board::main, Strip::table("main"));
        for (size_t k = 0; k < 2; ++k) {
            // A pointer to member can't name one element of an array, so a function picks the
            // part. It takes k by value because it is called at bind time, after the loop variable
            // is gone.
            members.withPart([k](Board& board) -> Strip& { return board.side[k]; },
                             Strip::table("side" + std::to_string(k)));
        }
        return members;
    }
};

TEST(BindingTables, PartsBindTheirOwnMembersIntoThemselves) {
    Board board;
    const MemberTable<Board> members = Board::table();
    // The parts' names appear in the owner's list in the order in which the parts were added.
    EXPECT_EQ(members.names(), (std::vector<std::string>{"mainGrid", "side0Grid", "side1Grid"}));
    auto main = stage::Sprite::create();
    auto side = stage::Sprite::create();
    EXPECT_TRUE(members.bind(board, "mainGrid", main.get()));
    EXPECT_TRUE(members.bind(board, "side1Grid", side.get()));
    EXPECT_EQ(board.main.grid.get(), main.get());
    EXPECT_EQ(board.side[1].grid.get(), side.get());
    EXPECT_EQ(board.side[0].grid, nullptr);

    // A label offered to a sprite field two levels down: the refusal must come back through the
    // part to the owner's bind, and the log must give the full name, stem included.
    auto label = stage::Label::create("", "", 12);
    stage::LogCapture log;
    EXPECT_FALSE(members.bind(board, "side0Grid", label.get()));
    EXPECT_EQ(board.side[0].grid, nullptr);
    ASSERT_EQ(log.getLines().size(), 1u);
    EXPECT_NE(log.getLines()[0].find("\"side0Grid\""), std::string::npos);
}

TEST(BindingTables, OperationsAreFoundByNameAndCalledWithTheSender) {
    Panel panel;
    const SelectorTable<Panel> selectors{{"click:", &Panel::click}};
    // The colon is part of the name, so "click" gives an empty handler and only "click:" matches.
    EXPECT_FALSE(selectors.find(&panel, "click"));
    // The handler is already tied to the panel, so the caller passes nothing but the sender.
    auto handler = selectors.find(&panel, "click:");
    ASSERT_TRUE(handler);
    auto sender = stage::Sprite::create();
    handler(sender.get());
    EXPECT_EQ(panel.clicks, 1);
    EXPECT_EQ(panel.lastSender, sender.get());
}

}  // namespace
