// The generic table state machine: the opening deal of the generic setting,
// offers and requests, hook chains and rows without judges.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "cards/TPokerDestop.h"

namespace {

// A table that counts what its chains call.
class CountingTable : public TPokerDestop {
public:
    int dealHandlerCalls = 0;
    int dealFinishCalls = 0;
    int refuseCalls = 0;
    int acceptCalls = 0;
    int roundEndCalls = 0;

    // Does not call the base method, so the end of a round leaves nothing but this count on a
    // CountingTable.
    void roundEnd() override { ++roundEndCalls; }

    // The base method still does the dealing and supplies the result, so counting does not change
    // how a deal goes.
    bool onExecuteDeal(TPokerDestop* t, TPokerOperation* op) override {
        ++dealHandlerCalls;
        return TPokerDestop::onExecuteDeal(t, op);
    }
    // Passes on the base judge's answer unchanged. A test can thus tell whether the default judge
    // ran without affecting which row is taken.
    bool JudgeDealFinish(TPokerDestop* t, TPokerRoundConvert row, TPokerOperation* op) override {
        ++dealFinishCalls;
        return TPokerDestop::JudgeDealFinish(t, row, op);
    }
    bool refuse(TPokerDestop*, TPokerRoundConvert, TPokerOperation*) {
        ++refuseCalls;
        return false;
    }
    bool accept(TPokerDestop*, TPokerRoundConvert, TPokerOperation*) {
        ++acceptCalls;
        return true;
    }
    // Event hooks get no row, so this one needs the cast to TPokerEventMethod, not the judge type.
    bool refuseEvent(TPokerDestop*, TPokerOperation*) { return false; }
};

// A table that notes every hook it runs with the status the hook sees.
class TracingTable : public TPokerDestop {
public:
    std::vector<std::string> trace;

    // These six hooks return true and change nothing but the trace, so the table runs as it would
    // without them.
    bool opBefore(TPokerDestop*, TPokerOperation*) { return note("op before"); }
    bool opOn(TPokerDestop*, TPokerOperation*) { return note("op on"); }
    bool opAfter(TPokerDestop*, TPokerOperation*) { return note("op after"); }
    bool statusBefore(TPokerDestop*, TPokerOperation*) { return note("status before"); }
    bool statusOn(TPokerDestop*, TPokerOperation*) { return note("status on"); }
    bool statusAfter(TPokerDestop*, TPokerOperation*) { return note("status after"); }

    // Hooks on the start operation and on the status it leads to.
    void hookAround() {
        const std::pair<TPokerEventMethod, eventPosition> op[] = {
            {static_cast<TPokerEventMethod>(&TracingTable::opBefore), beforeEvent},
            {static_cast<TPokerEventMethod>(&TracingTable::opOn), onEvent},
            {static_cast<TPokerEventMethod>(&TracingTable::opAfter), afterEvent},
        };
        // The status hooks are registered under the status being entered, not the one being left.
        // Their "before" hook still sees the old status.
        const std::pair<TPokerEventMethod, eventPosition> st[] = {
            {static_cast<TPokerEventMethod>(&TracingTable::statusBefore), beforeEvent},
            {static_cast<TPokerEventMethod>(&TracingTable::statusOn), onEvent},
            {static_cast<TPokerEventMethod>(&TracingTable::statusAfter), afterEvent},
        };
        for (const auto& [f, pos] : op)
            hookStatusMethod(f, operationHook, operStart, pos, hookBack);
        for (const auto& [f, pos] : st) hookStatusMethod(f, statusHook, statusDeal, pos, hookBack);
    }

private:
    // Reads `status` at the moment of the call, so an entry shows on which side of the change a
    // hook ran: "op before 0" is before it, "op on 1" after it.
    bool note(const char* name) {
        trace.push_back(std::string(name) + " " + std::to_string(status));
        return true;
    }
};

// The cast turns a pointer to a derived member into the base member type that hookStatusMethod
// takes. Such a pointer may be called only on an object that really is a CountingTable; hooking it
// on another kind of table would be undefined behaviour.
const auto refuse = static_cast<TPokerJudgeMethod>(&CountingTable::refuse);
const auto accept = static_cast<TPokerJudgeMethod>(&CountingTable::accept);
const auto refuseEvent = static_cast<TPokerEventMethod>(&CountingTable::refuseEvent);

TPokerOperation operation(int type, int seat) {
    TPokerOperation op{};
    op.type = type;
    op.seat = static_cast<uint8_t>(seat);
    return op;
}

// A table in status 1 right after the start operation.
std::unique_ptr<CountingTable> startedTable() {
    // The constructor alone supplies the generic setting, so init is not called. The first
    // roundDeal carries out the start operation: it adds one log entry and takes no card, which
    // leaves the shoe at 54.
    auto t = std::make_unique<CountingTable>();
    t->matchBegin(1, 0);
    t->roundBegin();
    t->roundDeal();
    return t;
}

// One opening-deal turn: the dealer, offered two operations, must ask itself.
void dealTurn(CountingTable& t) {
    // A request that is already waiting is kept. ASSERT_TRUE returns from this helper only: after
    // a refused request roundDeal is skipped, but the calling test goes on.
    if (!t.requested[t.currentSeat]) {
        ASSERT_TRUE(t.requestOperation(operation(operDeal, t.currentSeat)));
    }
    t.roundDeal();
}

// A put of the seat's first n held cards; `cards` receives them.
TPokerOperation putOf(const TPokerDestop& t, int seat, TPokerCard* cards, int n) {
    // The operation points into the caller's array and does not own it. `cards` needs room for n
    // entries and must live until the operation has been used, and n must not exceed the hand
    // size.
    for (int i = 0; i < n; ++i) cards[i] = t.pokers[seat].hand.cards[i];
    TPokerOperation op = operation(operPut, seat);
    op.combination.cardNum = static_cast<uint8_t>(n);
    op.combination.cards = cards;
    return op;
}

}  // namespace

TEST(CardTable, GenericOpeningDealTakesTwentyOneCards) {
    auto t = startedTable();
    ASSERT_EQ(t->status, statusDeal);
    EXPECT_EQ(t->getTotalDealCardsNum(), 21);
    // The turn starts at seat 0 and passes round four seats, so seat 0 gets cards 1, 5, 9, 13, 17
    // and 21, six in all, and the other seats get five each. Card 21 is also the one that changes
    // the status.
    for (int deal = 1; deal <= 21; ++deal) {
        dealTurn(*t);
        EXPECT_EQ(t->status, deal < 21 ? statusDeal : statusDealerPut) << "deal " << deal;
        EXPECT_EQ(t->bufferNum, 0);
    }
    EXPECT_EQ(t->pokers[0].hand.size, 6) << "the dealer gets one card more";
    for (int seat = 1; seat < 4; ++seat) EXPECT_EQ(t->pokers[seat].hand.size, 5);
    EXPECT_EQ(t->dealHandlerCalls, 21) << "the chain calls the derived override";
    // One entry for the start operation and 21 for the deals.
    EXPECT_EQ(t->recorder.logNum, 22);
    EXPECT_EQ(t->currentSeat, 0);
}

TEST(CardTable, TwoOffersMeanNoAutomaticRequestAndRoundDealWaits) {
    auto t = startedTable();
    EXPECT_EQ(t->getUserCandiateNum(0), 2);
    EXPECT_TRUE(t->allowed[0][operPut]);
    EXPECT_TRUE(t->allowed[0][operDeal]);
    EXPECT_FALSE(t->requested[0]);
    EXPECT_TRUE(t->requested[2]) << "a seat with no rule is requested";
    EXPECT_EQ(t->requestType[2], operStart);

    const int logged = t->recorder.logNum;
    // Seat 0 has the turn but no request, so this call must do nothing: no log entry and no card
    // taken from the 54.
    t->roundDeal();
    EXPECT_EQ(t->recorder.logNum, logged);
    EXPECT_EQ(t->shoe.remain, 54);

    // A request is checked against the offers of its own seat. Pass is not among the two offers of
    // seat 0, and a deal is offered to seat 0 but not to seat 1, which does not have the turn.
    EXPECT_FALSE(t->requestOperation(operation(operPass, 0))) << "not offered";
    EXPECT_FALSE(t->requestOperation(operation(operDeal, 1))) << "not offered to seat 1 now";
}

TEST(CardTable, RequestCopiesExactlyItsCardsAndRefusesCardsNotHeld) {
    auto t = startedTable();
    // Four turns give each seat one card and bring the turn back to seat 0, which then holds a
    // single known card and may put.
    dealTurn(*t);
    for (int i = 0; i < 3; ++i) dealTurn(*t);
    ASSERT_EQ(t->currentSeat, 0);
    ASSERT_EQ(t->pokers[0].hand.size, 1);

    TPokerCard held = t->pokers[0].hand.cards[0];
    TPokerCard other = held;
    // The dealt card is not known in advance, so the rank is picked to differ from it: 3 becomes
    // 4, anything else becomes 3.
    other.rank = held.rank == 3 ? 4 : 3;
    TPokerCard notHeld[2] = {held, other};
    TPokerOperation put = operation(operPut, 0);
    put.combination.cardNum = 2;
    put.combination.cards = notHeld;
    EXPECT_FALSE(t->requestOperation(put));
    // The first of the two cards is held, yet nothing may stay in the buffer: a refused request
    // leaves no partial copy.
    EXPECT_EQ(t->bufferNum, 0);

    TPokerCard twice[2] = {held, held};
    put.combination.cards = twice;
    ASSERT_TRUE(t->requestOperation(put)) << "both equal cards are found on one hand entry";
    EXPECT_EQ(t->bufferNum, 2);
    // The request must refer to the table's own copy, because the caller's array may be gone by
    // the time the request is carried out.
    EXPECT_EQ(t->requestCards[0].cards, &t->buffer[0]);
    EXPECT_EQ(t->requestCards[0].cardNum, 2);
    EXPECT_EQ(t->requestType[0], operPut);
}

TEST(CardTable, SecondJudgeAtTheBackDecidesTheRow) {
    auto t = startedTable();
    // The chain of judge 2 already holds JudgeDealFinish, so hookBack makes `refuse` the second
    // and last judge.
    t->hookStatusMethod(refuse, judgeHook, 2, onEvent, hookBack);
    const int logged = t->recorder.logNum;
    dealTurn(*t);
    EXPECT_GT(t->dealFinishCalls, 0) << "both judges run";
    EXPECT_GT(t->refuseCalls, 0);
    // The request inside dealTurn is still accepted. The refusal takes effect when roundDeal looks
    // for a row, so nothing is logged and no card is dealt.
    EXPECT_EQ(t->recorder.logNum, logged) << "the last judge refused";
    EXPECT_EQ(t->pokers[0].hand.size, 0);
}

TEST(CardTable, JudgeAtTheFrontRunsFirstAndTheLastOneDecides) {
    auto t = startedTable();
    // The same judge and chain as in the test before, with only the position changed. `refuse` now
    // answers first and its false is overridden by the default judge.
    t->hookStatusMethod(refuse, judgeHook, 2, onEvent, hookFront);
    dealTurn(*t);
    EXPECT_GT(t->refuseCalls, 0);
    EXPECT_EQ(t->pokers[0].hand.size, 1) << "the default judge, last in the chain, agreed";
}

TEST(CardTable, ReplacingJudgeRunsAlone) {
    auto t = startedTable();
    t->hookStatusMethod(accept, judgeHook, 2, onEvent, hookReplace);
    // Goes past the 21 cards at which the default judge would end the opening deal, so staying in
    // statusDeal shows that it no longer has a say.
    for (int deal = 0; deal < 24; ++deal) dealTurn(*t);
    EXPECT_EQ(t->dealFinishCalls, 0);
    EXPECT_GT(t->acceptCalls, 0);
    EXPECT_EQ(t->status, statusDeal) << "row 1 is always taken: no end of the opening deal";
}

TEST(CardTable, RowWithoutJudgeChainIsNeverTaken) {
    // Neither number has a chain, one being above the registered judges and one negative. Both
    // must count as a refusal rather than as a row without conditions.
    for (int judge : {7, -1}) {
        TPokerSetting s = pokerDefaultSetting();
        // Row 0 leads out of statusStart, so without its judge the table cannot even begin.
        s.roundConverts.rows[0].judge = judge;
        auto t = std::make_unique<CountingTable>();
        t->init(s);
        t->matchBegin(1, 0);
        t->roundBegin();
        t->roundDeal();
        EXPECT_EQ(t->status, statusStart) << "judge " << judge;
        EXPECT_EQ(t->recorder.logNum, 0);
        EXPECT_FALSE(t->doOperation(operation(operStart, 0)));
    }
}

TEST(CardTable, HooksAddedAfterInitKeepTheRegisteredChains) {
    auto t = std::make_unique<CountingTable>();
    t->init(pokerDefaultSetting());
    // The status hooked here is not reached in this test, so refuseEvent has no part in the
    // result. What is tested is that adding hooks between init and matchBegin leaves the chains
    // made by init in place.
    t->hookStatusMethod(refuseEvent, statusHook, statusPlayerDraw, onEvent, hookBack);
    t->hookStatusMethod(refuseEvent, statusHook, statusPlayerDraw, afterEvent, hookBack);
    t->matchBegin(1, 0);
    t->roundBegin();
    t->roundDeal();
    EXPECT_EQ(t->status, statusDeal) << "the start row's judge survived";
    dealTurn(*t);
    EXPECT_EQ(t->pokers[0].hand.size, 1);
}

TEST(CardTable, StatusChainsRunWithoutOperationHooks) {
    auto t = std::make_unique<CountingTable>();
    t->matchBegin(1, 0);
    t->roundBegin();
    // Called directly, the method changes the status but writes no log entry. It returns 0 for the
    // start operation, and -1 below, where a pass fits no row in statusDeal.
    EXPECT_EQ(t->roundStatusComputing(operation(operStart, 0)), 0);
    EXPECT_EQ(t->status, statusDeal);
    EXPECT_EQ(t->recorder.logNum, 0);
    EXPECT_EQ(t->roundStatusComputing(operation(operPass, 0)), -1);
}

TEST(CardTable, SeatsGoRoundInBothDirections) {
    // The wrap-around cases: after seat 5 of 6 comes 0, and before seat 0 comes 5.
    EXPECT_EQ(TPokerDestop::nextPlayer(5, 6), 0);
    EXPECT_EQ(TPokerDestop::nextPlayer(2, 6), 3);
    EXPECT_EQ(TPokerDestop::prevPlayer(0, 6), 5);
    EXPECT_EQ(TPokerDestop::prevPlayer(4, 6), 3);
}

TEST(CardTable, GenericRoundPutsPassesDrawsAndEnds) {
    auto t = startedTable();
    for (int deal = 0; deal < 21; ++deal) dealTurn(*t);
    ASSERT_EQ(t->status, statusDealerPut);
    EXPECT_EQ(t->lastPut.seat, kPokerNoSeat);
    TPokerCard cards[kPokerSuitCapacity];

    // A dealer put that keeps cards lets the others follow.
    EXPECT_TRUE(t->doOperation(putOf(*t, 0, cards, 1)));
    EXPECT_EQ(t->status, statusFollow);
    EXPECT_EQ(t->currentSeat, 1);
    EXPECT_EQ(t->putCount[0], 1);
    EXPECT_EQ(t->lastPut.seat, 0);
    EXPECT_EQ(t->pokers[0].hand.size, 5);
    EXPECT_EQ(t->getUserCandiateNum(1), 2) << "put or pass: the seat must choose";
    EXPECT_TRUE(t->allowed[1][operPut] && t->allowed[1][operPass]);
    EXPECT_FALSE(t->requested[1]);
    EXPECT_EQ(t->getUserCandiateNum(0), 0);

    // Seat 1 puts and takes the lead; the others pass until the turn is back with it.
    t->doOperation(putOf(*t, 1, cards, 1));
    // Taking the lead moves `dealer` as well, and later draws and puts start from that seat.
    EXPECT_EQ(t->dealer, 1);
    EXPECT_EQ(t->lastPut.seat, 1);
    EXPECT_EQ(t->putCount[1], 1);
    for (int seat : {2, 3}) {
        t->doOperation(operation(operPass, seat));
        EXPECT_EQ(t->status, statusFollow) << "seat " << seat;
    }
    // Seats 2, 3 and 0 have now passed, so the turn is back with seat 1, whose put is the last
    // one. That ends the following and starts the draws.
    t->doOperation(operation(operPass, 0));
    EXPECT_EQ(t->status, statusDealerDraw);
    EXPECT_EQ(t->currentSeat, 1);
    EXPECT_TRUE(t->requested[1]);
    EXPECT_EQ(t->requestType[1], operDraw) << "the leader's draw is automatic";

    // The leader draws, then the others in turn; the turn back with it asks for its put.
    t->doOperation(operation(operDraw, 1));
    EXPECT_EQ(t->status, statusPlayerDraw);
    EXPECT_EQ(t->requestType[2], operDraw);
    for (int seat : {2, 3}) {
        t->doOperation(operation(operDraw, seat));
        EXPECT_EQ(t->status, statusPlayerDraw) << "seat " << seat;
    }
    // Seat 0 is the last to draw because seat 1 drew first.
    t->doOperation(operation(operDraw, 0));
    EXPECT_EQ(t->status, statusDealerPut);
    EXPECT_EQ(t->currentSeat, 1);
    EXPECT_EQ(t->getUserCandiateNum(1), 0) << "the put rule is for a leader without the turn";
    // Seat 1 put one of its five cards and drew one, giving 5. Seat 0 went from 6 to 5 and back to
    // 6, and seats 2 and 3 only drew, from 5 to 6.
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(t->pokers[seat].hand.size, seat == 1 ? 5 : 6);

    // A put of every card the leader holds ends the round; nobody is offered more.
    EXPECT_FALSE(t->doOperation(putOf(*t, 1, cards, t->pokers[1].hand.size)));
    EXPECT_EQ(t->status, statusEnd);
    EXPECT_EQ(t->roundEndCalls, 1);
    EXPECT_EQ(t->pokers[1].hand.size, 0);
    // putCount counts cards over the whole round: one from the first put and five from this one.
    EXPECT_EQ(t->putCount[1], 6);

    // The next round opens with the previous winner and a fresh shoe.
    t->recorder.setWinner(3);
    t->roundBegin();
    EXPECT_EQ(t->dealer, 3);
    EXPECT_EQ(t->currentSeat, 3);
    EXPECT_EQ(t->firstDealer, 3);
    EXPECT_EQ(t->shoe.remain, 54);
    EXPECT_EQ(t->pokers[1].hand.size, 0);
    EXPECT_EQ(t->status, statusStart);

    // Offers in status 0: a deal for the leader without the turn and for the others.
    t->currentSeat = 0;
    t->candiateOpersComputing(operation(operStart, 0));
    const int expected[4] = {operStart, operDeal, operDeal, operDeal};
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_TRUE(t->requested[seat]) << "seat " << seat;
        EXPECT_EQ(t->requestType[seat], expected[seat]) << "seat " << seat;
    }
}

TEST(CardTable, HookChainsRunAroundTheStatusChangeInOrder) {
    auto t = std::make_unique<TracingTable>();
    t->hookAround();
    t->matchBegin(1, 0);
    t->roundBegin();
    t->roundDeal();
    // Operation and status hooks interleave position by position, the operation's first. The
    // status changes between the two "before" hooks and the two "on" hooks.
    const std::vector<std::string> operationOrder = {
        "op before 0", "status before 0", "op on 1", "status on 1", "op after 1", "status after 1",
    };
    EXPECT_EQ(t->trace, operationOrder);

    auto statusOnly = std::make_unique<TracingTable>();
    statusOnly->hookAround();
    statusOnly->matchBegin(1, 0);
    statusOnly->roundBegin();
    // Going straight to the status computation skips the operation hooks, though they are
    // registered, and leaves the three status hooks in the same order.
    EXPECT_EQ(statusOnly->roundStatusComputing(operation(operStart, 0)), 0);
    const std::vector<std::string> statusOrder = {"status before 0", "status on 1",
                                                  "status after 1"};
    EXPECT_EQ(statusOnly->trace, statusOrder);
}

TEST(CardTable, LoadReplaysTheRoundFromItsFirstSeat) {
    // A replay asks what is left of the shoe for each logged card again, so
    // enough decks that another copy of every dealt card is still inside.
    TPokerSetting eightDecks = pokerDefaultSetting();
    // Six cards are dealt below, so at most six of the eight copies of a card are out and at least
    // two remain.
    eightDecks.deckNum = 8;
    auto t = std::make_unique<CountingTable>();
    t->init(eightDecks);
    t->matchBegin(1, 2);
    t->roundBegin();
    t->roundDeal();
    // Starting at seat 2, the six cards go to seats 2, 3, 0, 1, 2 and 3. The hands differ in size,
    // so a replay from the wrong seat would show.
    for (int deal = 0; deal < 6; ++deal) dealTurn(*t);
    auto record = std::make_unique<TPokerRecord>();
    t->save(record.get());

    auto replayed = std::make_unique<CountingTable>();
    // The new table gets neither init nor matchBegin: the setting, the first seat and the log come
    // from the record.
    replayed->load(record.get());
    EXPECT_FALSE(replayed->replaying);
    EXPECT_EQ(replayed->status, t->status);
    EXPECT_EQ(replayed->dealer, 2);
    EXPECT_EQ(replayed->currentSeat, t->currentSeat);
    EXPECT_EQ(replayed->recorder.logNum, t->recorder.logNum);
    for (int seat = 0; seat < 4; ++seat) {
        const TPokerSuit& original = t->pokers[seat].hand;
        const TPokerSuit& again = replayed->pokers[seat].hand;
        ASSERT_EQ(again.size, original.size) << "seat " << seat;
        for (int i = 0; i < again.size; ++i) {
            EXPECT_EQ(again.cards[i].category, original.cards[i].category);
            EXPECT_EQ(again.cards[i].value, original.cards[i].value);
        }
    }
}

TEST(CardTable, DrawFromAnEmptyShoeGivesTheSeatNothing) {
    auto t = startedTable();
    auto empty = std::make_unique<TPokerBox>();
    // Loading an empty box as the shoe gives an exhausted one without dealing 54 cards.
    t->shoe.loadPokerSuit(*empty);
    TPokerOperation draw = operation(operDraw, 1);
    // Calls the handler directly, past offers and judges. It writes its result into `draw`, and
    // finding no card still counts as success.
    EXPECT_TRUE(t->onExecuteDraw(t.get(), &draw));
    EXPECT_EQ(draw.combination.cardNum, 0);
    EXPECT_TRUE(draw.combination.keyCard == pokerEmptyCard());
    EXPECT_EQ(t->pokers[1].hand.size, 0);
    EXPECT_EQ(t->pokers[1].groups.size, 0) << "no empty group either";
    EXPECT_EQ(t->bufferNum, 1);
}

TEST(CardTable, TableBuiltOverUsedMemoryStartsIdleAndOffersNothing) {
    // Built where old data lay, so no state is left to chance.
    auto storage = std::make_unique<unsigned char[]>(sizeof(CountingTable));
    // Nonzero filler makes a member that the constructor forgets show up as garbage instead of a
    // lucky zero.
    std::memset(storage.get(), 0xA5, sizeof(CountingTable));
    auto* t = new (storage.get()) CountingTable;
    EXPECT_EQ(t->status, statusIdle);
    EXPECT_EQ(t->bufferNum, 0);
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(t->getUserCandiateNum(seat), 0) << seat;
    EXPECT_FALSE(t->requestOperation(operation(operDeal, 0)));
    const int logged = t->recorder.logNum;
    t->roundDeal();
    EXPECT_EQ(t->recorder.logNum, logged);

    // A second round whose first has no winner on record opens with seat 0.
    t->matchBegin(1, 2);
    t->roundBegin();
    EXPECT_EQ(t->dealer, 2);
    t->roundBegin();
    EXPECT_EQ(t->dealer, 0);
    // The unique_ptr frees only raw bytes, so the destructor must be called by hand before the
    // storage goes.
    t->~CountingTable();
}
