// The binding tables scene classes list their files' names in: numbered
// names, arrays of fields, the wrong kind refused, operations found by name.
#include <gtest/gtest.h>

#include <array>

#include "frame/BindingConvention.h"
#include "stage/base/Log.h"
#include "stage/nodes/Label.h"
#include "stage/nodes/Sprite.h"

namespace {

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
        members.withArray(&Panel::seats, {"", "seat1", "seat2"});
        return members;
    }
};

TEST(BindingTables, NumberedNamesFillTheirOneHole) {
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
    EXPECT_FALSE(members.bind(panel, "", seat.get()));
    EXPECT_EQ(panel.seats[0], nullptr);
    EXPECT_FALSE(members.bind(panel, "Seat1", seat.get()));  // names match exactly
    EXPECT_EQ(members.names(), (std::vector<std::string>{"title", "seat1", "seat2"}));
}

TEST(BindingTables, ANodeOfTheWrongKindIsLoggedWithTheTablesPlaceAndNotKept) {
    Panel panel;
    const MemberTable<Panel> members = Panel::table();
    auto sprite = stage::Sprite::create();
    stage::LogCapture log;
    EXPECT_FALSE(members.bind(panel, "title", sprite.get()));
    EXPECT_EQ(panel.title, nullptr);
    ASSERT_EQ(log.getLines().size(), 1u);
    EXPECT_NE(log.getLines()[0].find("\"title\""), std::string::npos);
    EXPECT_NE(log.getLines()[0].find("test_binding_tables.cpp"), std::string::npos);
    EXPECT_NE(log.getLines()[0].find("table"), std::string::npos);
}

TEST(BindingTables, OperationsAreFoundByNameAndCalledWithTheSender) {
    Panel panel;
    const SelectorTable<Panel> selectors{{"click:", &Panel::click}};
    EXPECT_FALSE(selectors.find(&panel, "click"));
    auto handler = selectors.find(&panel, "click:");
    ASSERT_TRUE(handler);
    auto sender = stage::Sprite::create();
    handler(sender.get());
    EXPECT_EQ(panel.clicks, 1);
    EXPECT_EQ(panel.lastSender, sender.get());
}

}  // namespace
