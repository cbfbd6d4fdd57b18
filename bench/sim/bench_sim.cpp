// Rounds per second of the match simulator (whole matches through the
// controller at the top level of the shipped data: computer bets, seat 0's
// flat bet, deal with the re-deal rule, settlement and the record saved after
// every round), next to the table alone dealing the same kind of matches with
// executeRound(3) in the same run: whole matches, both counting the shuffle
// of each new shoe, and single rounds with the shuffle left out.
// The simulator's saves go nowhere, as the tool plays; the last two show what
// saving the record as the game does would cost, to files in memory
// (/dev/shm) and on disk. Times are wall-clock: those saves wait for the file
// system.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "baccarat/TBaccaratDestop.h"
#include "cards/PublicRandom.h"
#include "sim/MatchSimulator.h"
#include "sim/SimulationSession.h"

namespace {

// The shipped data's top level: 8 decks.
constexpr int kBenchLevel = 10;
constexpr int kBenchDecks = 8;

void countRounds(benchmark::State& state, int64_t rounds) {
    state.SetItemsProcessed(rounds);
    state.counters["rounds"] =
        benchmark::Counter(static_cast<double>(rounds), benchmark::Counter::kIsRate);
}

void BM_TableMatch(benchmark::State& state) {
    auto table = std::make_unique<TBaccaratDestop>();
    table->init(baccaratSetting());
    myPublicRandomize(7L);
    int64_t rounds = 0;
    for (auto _ : state) {
        table->matchBegin(kBenchLevel, kBenchDecks);
        while (!table->isMatchEnd()) {
            table->executeRound(kBaccaratNoMainSide);
            ++rounds;
        }
        benchmark::DoNotOptimize(table->results[table->roundNo]);
    }
    countRounds(state, rounds);
}

// The table's rounds alone, each new shoe's shuffle left out of the time.
void BM_TableRound(benchmark::State& state) {
    auto table = std::make_unique<TBaccaratDestop>();
    table->init(baccaratSetting());
    myPublicRandomize(7L);
    table->matchBegin(kBenchLevel, kBenchDecks);
    for (auto _ : state) {
        if (table->isMatchEnd()) {
            state.PauseTiming();
            table->matchBegin(kBenchLevel, kBenchDecks);
            state.ResumeTiming();
        }
        table->executeRound(kBaccaratNoMainSide);
        benchmark::DoNotOptimize(table->results[table->roundNo]);
    }
    countRounds(state, state.iterations());
}

void simulatorMatches(benchmark::State& state, const std::string& dataParent,
                      documentBackend::Saves saves) {
    SimulationSession session(std::string(BACCARAT_BINARY_DIR) + "/Resources", 7L, dataParent,
                              saves);
    if (!session.ready()) {
        state.SkipWithError(session.error().c_str());
        return;
    }
    SimulationPlan plan;
    plan.matches = 1;
    plan.level = kBenchLevel;
    MatchSimulator simulator(session.control(), plan);
    if (!simulator.check().empty()) {
        state.SkipWithError(simulator.check().c_str());
        return;
    }
    int64_t rounds = 0;
    for (auto _ : state) {
        SimulationStats stats;
        simulator.run(stats);
        rounds += stats.rounds();
    }
    countRounds(state, rounds);
}

void BM_SimulatorMatch(benchmark::State& state) {
    simulatorMatches(state, "", documentBackend::Saves::nowhere);
}

void BM_SimulatorMatchSavingToMemoryFiles(benchmark::State& state) {
    simulatorMatches(state, "/dev/shm", documentBackend::Saves::toFiles);
}

void BM_SimulatorMatchSavingToDisk(benchmark::State& state) {
    simulatorMatches(state, BACCARAT_BINARY_DIR, documentBackend::Saves::toFiles);
}

}  // namespace

BENCHMARK(BM_TableRound)->UseRealTime();
BENCHMARK(BM_TableMatch)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SimulatorMatch)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SimulatorMatchSavingToMemoryFiles)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SimulatorMatchSavingToDisk)->Unit(benchmark::kMillisecond)->UseRealTime();
