// The generic table state machine: the opening deal of the generic setting,
// offers and requests, hook chains and rows without judges.
#include <gtest/gtest.h>

#include <memory>

#include "cards/TPokerDestop.h"

namespace {

// A table that counts what its chains call.
class CountingTable : public TPokerDestop {
public:
    int dealHandlerCalls = 0;
    int dealFinishCalls = 0;
    int refuseCalls = 0;
    int acceptCalls = 0;

    bool onExecuteDeal(TPokerDestop* t, TPokerOperation* op) override {
        ++dealHandlerCalls;
        return TPokerDestop::onExecuteDeal(t, op);
    }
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
    bool refuseEvent(TPokerDestop*, TPokerOperation*) { return false; }
};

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
    auto t = std::make_unique<CountingTable>();
    t->matchBegin(1, 0);
    t->roundBegin();
    t->roundDeal();
    return t;
}

// One opening-deal turn: the dealer, offered two operations, must ask itself.
void dealTurn(CountingTable& t) {
    if (!t.requested[t.currentSeat]) {
        ASSERT_TRUE(t.requestOperation(operation(operDeal, t.currentSeat)));
    }
    t.roundDeal();
}

}  // namespace

TEST(CardTable, GenericOpeningDealTakesTwentyOneCards) {
    auto t = startedTable();
    ASSERT_EQ(t->status, statusDeal);
    EXPECT_EQ(t->getTotalDealCardsNum(), 21);
    for (int deal = 1; deal <= 21; ++deal) {
        dealTurn(*t);
        EXPECT_EQ(t->status, deal < 21 ? statusDeal : statusDealerPut) << "deal " << deal;
        EXPECT_EQ(t->bufferNum, 0);
    }
    EXPECT_EQ(t->pokers[0].hand.size, 6) << "the dealer gets one card more";
    for (int seat = 1; seat < 4; ++seat) EXPECT_EQ(t->pokers[seat].hand.size, 5);
    EXPECT_EQ(t->dealHandlerCalls, 21) << "the chain calls the derived override";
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
    t->roundDeal();
    EXPECT_EQ(t->recorder.logNum, logged);
    EXPECT_EQ(t->shoe.remain, 54);

    EXPECT_FALSE(t->requestOperation(operation(operPass, 0))) << "not offered";
    EXPECT_FALSE(t->requestOperation(operation(operDeal, 1))) << "not offered to seat 1 now";
}

TEST(CardTable, RequestCopiesExactlyItsCardsAndRefusesCardsNotHeld) {
    auto t = startedTable();
    dealTurn(*t);
    for (int i = 0; i < 3; ++i) dealTurn(*t);
    ASSERT_EQ(t->currentSeat, 0);
    ASSERT_EQ(t->pokers[0].hand.size, 1);

    TPokerCard held = t->pokers[0].hand.cards[0];
    TPokerCard other = held;
    other.rank = held.rank == 3 ? 4 : 3;
    TPokerCard notHeld[2] = {held, other};
    TPokerOperation put = operation(operPut, 0);
    put.combination.cardNum = 2;
    put.combination.cards = notHeld;
    EXPECT_FALSE(t->requestOperation(put));
    EXPECT_EQ(t->bufferNum, 0);

    TPokerCard twice[2] = {held, held};
    put.combination.cards = twice;
    ASSERT_TRUE(t->requestOperation(put)) << "both equal cards are found on one hand entry";
    EXPECT_EQ(t->bufferNum, 2);
    EXPECT_EQ(t->requestCards[0].cards, &t->buffer[0]);
    EXPECT_EQ(t->requestCards[0].cardNum, 2);
    EXPECT_EQ(t->requestType[0], operPut);
}

TEST(CardTable, SecondJudgeAtTheBackDecidesTheRow) {
    auto t = startedTable();
    t->hookStatusMethod(refuse, judgeHook, 2, onEvent, hookBack);
    const int logged = t->recorder.logNum;
    dealTurn(*t);
    EXPECT_GT(t->dealFinishCalls, 0) << "both judges run";
    EXPECT_GT(t->refuseCalls, 0);
    EXPECT_EQ(t->recorder.logNum, logged) << "the last judge refused";
    EXPECT_EQ(t->pokers[0].hand.size, 0);
}

TEST(CardTable, JudgeAtTheFrontRunsFirstAndTheLastOneDecides) {
    auto t = startedTable();
    t->hookStatusMethod(refuse, judgeHook, 2, onEvent, hookFront);
    dealTurn(*t);
    EXPECT_GT(t->refuseCalls, 0);
    EXPECT_EQ(t->pokers[0].hand.size, 1) << "the default judge, last in the chain, agreed";
}

TEST(CardTable, ReplacingJudgeRunsAlone) {
    auto t = startedTable();
    t->hookStatusMethod(accept, judgeHook, 2, onEvent, hookReplace);
    for (int deal = 0; deal < 24; ++deal) dealTurn(*t);
    EXPECT_EQ(t->dealFinishCalls, 0);
    EXPECT_GT(t->acceptCalls, 0);
    EXPECT_EQ(t->status, statusDeal) << "row 1 is always taken: no end of the opening deal";
}

TEST(CardTable, RowWithoutJudgeChainIsNeverTaken) {
    for (int judge : {7, -1}) {
        TPokerSetting s = pokerDefaultSetting();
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
    EXPECT_EQ(t->roundStatusComputing(operation(operStart, 0)), 0);
    EXPECT_EQ(t->status, statusDeal);
    EXPECT_EQ(t->recorder.logNum, 0);
    EXPECT_EQ(t->roundStatusComputing(operation(operPass, 0)), -1);
}

TEST(CardTable, SeatsGoRoundInBothDirections) {
    EXPECT_EQ(TPokerDestop::nextPlayer(5, 6), 0);
    EXPECT_EQ(TPokerDestop::nextPlayer(2, 6), 3);
    EXPECT_EQ(TPokerDestop::prevPlayer(0, 6), 5);
    EXPECT_EQ(TPokerDestop::prevPlayer(4, 6), 3);
}
