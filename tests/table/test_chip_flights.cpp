// The chips on the felt at settlement: every stake flies where the round sends
// it (a winning one home with its payout's copies, one a tie returns home
// alone, a lost one to the bank), the lists empty at once, and the last
// landing is reported exactly once.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "GameStage.h"
#include "baccarat/TBaccaratDestop.h"
#include "control/BaccaratControl.h"
#include "stage/application/Director.h"
#include "stage/nodes/Scene.h"
#include "table/ChipFlights.h"

using namespace gametest;

namespace {

constexpr int kBank = -1;  // a destination: the bank rather than a seat

struct Stake {
    int seat, area;
};

struct Settlement {
    const char* what;
    roundResult result;
    std::vector<Stake> stakes;
    std::map<int, int> landingAt;  // seat (or kBank) -> chips flying there
};

// A table of seats, areas and a bank set apart, in a running scene.
class ChipFlightsTable {
public:
    ChipFlightsTable() : game(480, 320, "en"), scene(stage::Scene::create()) {
        table = stage::Node::create();
        scene->addChild(table);
        stage::Director::shared().runWithScene(scene);
        for (int seat = 0; seat < kBaccaratSeatNum; ++seat)
            places.seats[seat] = place(stage::Node::create(), 20 + 70.0f * seat, 20);
        for (int area = 0; area < kBaccaratAreaNum; ++area)
            places.areas[area] = chip(60 + 80.0f * area, 160);
        fixtures = {std::begin(places.seats), std::end(places.seats)};
        fixtures.insert(std::begin(places.areas), std::end(places.areas));
        bank = stage::Node::create();
        bank->setPosition({240, 290});  // bare: chips scatter 16 points around it
        table->addChild(bank);
        places.bank = bank.get();
        fixtures.insert(bank.get());
        game.frames(1);
    }

    // A chip's picture at (x, y), 40 points square.
    stage::Sprite* chip(float x, float y) {
        stage::RefPtr<stage::Sprite> sprite = stage::Sprite::create("sjeton-100.png");
        place(sprite.get(), x, y);
        return sprite.get();
    }

    // How many sprites on the table lie over each seat and over the bank.
    std::map<int, int> chipsOver() const {
        std::map<int, int> over;
        for (const auto& child : table->getChildren()) {
            if (fixtures.count(child.get())) continue;
            const stage::Vec2 at = child->getPosition();
            for (int seat = 0; seat < kBaccaratSeatNum; ++seat) {
                if (places.seats[seat]->getBoundingBox().containsPoint(at)) ++over[seat];
            }
            const stage::Vec2 off = at - bank->getPosition();
            if (std::abs(off.x) <= 16 && std::abs(off.y) <= 16) ++over[kBank];
        }
        return over;
    }

    GameStage game;
    stage::RefPtr<stage::Scene> scene;
    stage::RefPtr<stage::Node> table, bank;
    ChipFlights::Places places;

private:
    std::set<stage::Node*> fixtures;  // the seats, the areas and the bank

    stage::Node* place(stage::Node* node, float x, float y) {
        node->setContentSize({40, 40});
        node->setAnchorPoint({0.5f, 0.5f});
        node->setPosition({x, y});
        table->addChild(node);
        return node;
    }
};

TEST(ChipFlights, SettlementFliesEachStakeWhereTheRoundSendsIt) {
    const Settlement settlements[] = {
        {"Player wins",
         {BaccaratPlayer, 6, 2, false, false, {}},
         {{0, BaccaratPlayer}, {1, BaccaratBanker}, {2, BaccaratPlayerPair}},
         {{0, 2}, {kBank, 2}}},
        {"a tie with a Banker pair",
         {BaccaratTie, 5, 5, false, true, {}},
         {{0, BaccaratPlayer}, {1, BaccaratTie}, {2, BaccaratBankerPair}, {3, BaccaratPlayerPair}},
         {{0, 1}, {1, 9}, {2, 12}, {kBank, 1}}},
        {"Banker wins with a Player pair",
         {BaccaratBanker, 3, 8, true, false, {}},
         {{0, BaccaratBanker}, {0, BaccaratBanker}, {1, BaccaratPlayerPair}, {4, BaccaratTie}},
         {{0, 4}, {1, 12}, {kBank, 1}}},
    };
    for (const Settlement& settlement : settlements) {
        SCOPED_TRACE(settlement.what);
        ChipFlightsTable felt;
        BaccaratControl::shared().clearBet(false);  // no stake widens the flights' starts
        ChipFlights flights(*felt.table, [] {});
        flights.attach(felt.places);
        for (const Stake& stake : settlement.stakes)
            flights.lay(stake.seat, stake.area, felt.chip(240, 160));
        int landed = 0, lasts = 0;
        flights.settle(settlement.result, 2.0f, [&](stage::Node*) {
            ++landed;
            if (flights.landOne()) ++lasts;
        });
        int expected = 0;
        for (const auto& [where, count] : settlement.landingAt) expected += count;
        EXPECT_EQ(flights.pendingFlights(), expected);
        for (int seat = 0; seat < kBaccaratSeatNum; ++seat) {
            for (int area = 0; area < kBaccaratAreaNum; ++area)
                EXPECT_TRUE(flights.chipsOf(seat, area).empty()) << seat << " " << area;
        }
        // Two seconds on, a start of at most 0.033 s and 0.4 s of flight: all
        // are there, not yet faded out.
        felt.game.driver().stepSeconds(2.48f);
        EXPECT_EQ(felt.chipsOver(), settlement.landingAt);
        EXPECT_EQ(landed, 0);
        felt.game.driver().stepSeconds(0.2f);
        EXPECT_EQ(landed, expected);
        EXPECT_EQ(lasts, 1);
        EXPECT_EQ(flights.pendingFlights(), 0);
        EXPECT_TRUE(felt.chipsOver().empty());
    }
}

}  // namespace
