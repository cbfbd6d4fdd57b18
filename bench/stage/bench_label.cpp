// A label of a name read from a record, which may be of any length: wrapped
// in a 130-point field, and cut to it on one line with an ellipsis, from a
// thousand characters to a million. The fitted complexity says how the time
// grows with the length (linear: the time per character stays flat).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "stage/application/Director.h"
#include "stage/application/Driver.h"
#include "stage/nodes/Label.h"

namespace {

using namespace stage;

constexpr Size kNameField{130, 24};

Driver& headless() {
    static auto driver = std::make_unique<Driver>(DriverOptions{1136, 640, true, false, "bench"});
    return *driver;
}

void layOut(benchmark::State& state, bool cut) {
    headless();
    const std::string name(static_cast<std::size_t>(state.range(0)), 'W');
    for (auto _ : state) {
        RefPtr<Label> label = Label::create("", "", 13, kNameField, TextAlignment::Left,
                                            VerticalTextAlignment::Center);
        label->setCutWithEllipsis(cut);
        label->setString(name);
        benchmark::DoNotOptimize(label->getLineCount());
    }
    state.SetComplexityN(state.range(0));
}

void BM_LongNameWrapped(benchmark::State& state) {
    layOut(state, false);
}
BENCHMARK(BM_LongNameWrapped)
    ->Arg(1'000)
    ->Arg(32'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_LongNameCut(benchmark::State& state) {
    layOut(state, true);
}
BENCHMARK(BM_LongNameCut)
    ->Arg(1'000)
    ->Arg(32'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
