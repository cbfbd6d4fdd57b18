// Rounds per second of the Baccarat table (the full state machine through
// executeRound) on 8-deck shoes, next to a reference that deals the same shoe
// straight by the same drawing rules. The ratio of the two is the cost of the
// state machine.
#include <benchmark/benchmark.h>

#include <memory>

#include "baccarat/BaccaratSetting.h"
#include "baccarat/TBaccaratDestop.h"
#include "cards/PublicRandom.h"
#include "cards/TPokerMachine.h"

namespace {

constexpr int kBenchDecks = 8;
constexpr int kBenchLevel = 1;

TPokerSetting eightDeckSetting() {
    TPokerSetting s = baccaratSetting();
    s.deckNum = kBenchDecks;
    return s;
}

// One shuffled shoe that every benchmark deals again and again.
const TPokerBox& benchShoe() {
    static const TPokerBox box = [] {
        auto shoe = std::make_unique<TPokerMachine>();
        myPublicRandomize(2026);
        shoe->init(eightDeckSetting());
        return shoe->box;
    }();
    return box;
}

std::unique_ptr<TBaccaratDestop> newMatch() {
    auto table = std::make_unique<TBaccaratDestop>();
    table->init(baccaratSetting());
    table->matchBegin(kBenchLevel, kBenchDecks);
    table->shoe.loadPokerSuit(benchShoe());
    return table;
}

void tableRounds(benchmark::State& state, int mainSide) {
    auto table = newMatch();
    myPublicRandomize(7);
    for (auto _ : state) {
        if (table->isMatchEnd()) {
            state.PauseTiming();
            table->matchBegin(kBenchLevel, kBenchDecks);
            table->shoe.loadPokerSuit(benchShoe());
            state.ResumeTiming();
        }
        table->executeRound(mainSide);
        benchmark::DoNotOptimize(table->results[table->roundNo]);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_TableRound(benchmark::State& state) {
    tableRounds(state, kBaccaratNoMainSide);
}

// With a main side the table keeps the shoe for a re-deal and sometimes deals twice.
void BM_TableRoundWithMainSide(benchmark::State& state) {
    tableRounds(state, BaccaratPlayer);
}

int points(int a, int b, int c = 0) {
    return (a + b + c) % 10;
}

// The same round dealt straight from the shoe by the table's own drawing rules.
void dealStraight(TPokerMachine& shoe, roundResult& r) {
    const TPokerCard p1 = shoe.deal(), b1 = shoe.deal(), p2 = shoe.deal(), b2 = shoe.deal();
    int player = points(p1.rank, p2.rank);
    int banker = points(b1.rank, b2.rank);
    const bool playerThird = TBaccaratDestop::playerDraws(player);
    int third = 0;
    if (playerThird) {
        third = shoe.deal().rank;
        player = points(player, third);
    }
    if (TBaccaratDestop::bankerDraws(banker, points(p1.rank, p2.rank), playerThird, third))
        banker = points(banker, shoe.deal().rank);
    r.winner = banker > player ? BaccaratBanker : (banker < player ? BaccaratPlayer : BaccaratTie);
    r.playerPoint = static_cast<uint8_t>(player);
    r.bankerPoint = static_cast<uint8_t>(banker);
    r.playerPair = p1.value == p2.value;
    r.bankerPair = b1.value == b2.value;
}

void BM_StraightDeal(benchmark::State& state) {
    auto shoe = std::make_unique<TPokerMachine>();
    shoe->init(eightDeckSetting());
    shoe->loadPokerSuit(benchShoe());
    roundResult result{};
    for (auto _ : state) {
        if (shoe->remain < 6) {
            state.PauseTiming();
            shoe->loadPokerSuit(benchShoe());
            state.ResumeTiming();
        }
        dealStraight(*shoe, result);
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_TableRound);
BENCHMARK(BM_TableRoundWithMainSide);
BENCHMARK(BM_StraightDeal);
