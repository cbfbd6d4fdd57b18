// The game's busiest moments in a window, frame by frame, after the idle
// table's: a settlement of 150 chips (30 of each seat) over the bet areas,
// 20 messages shown at once, and the roads view opened on a 200-round shoe.
// Each frame is timed with a steady clock around the frame's update, drawing
// and present; prints per moment the frames, the mean, the 99th percentile
// and the worst frame in ms. moments.sh runs it under Xvfb on one core.
//   bench_moments [--size WxH] [--data-dir DIR] [--seed N]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "DesktopSetup.h"
#include "baccarat/TBaccaratAI.h"
#include "control/BaccaratControl.h"
#include "control/BetLimits.h"
#include "frame/CCBMyReader.h"
#include "stage/application/Director.h"
#include "stage/nodes/Scene.h"
#include "stage/nodes/TransitionFade.h"
#include "startup/RendererEntry.h"
#include "table/CCdesktop.h"
#include "table/CCscorePanel.h"
#include "widgets/CCinfoShow.h"

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kMessages = 20;
constexpr int kShoeRounds = 200;

using Clock = std::chrono::steady_clock;

// The frames of one moment, in ms.
class Moment {
public:
    explicit Moment(const char* name) : name(name) {}

    // One frame: `before` (what the frame's update does on the game's
    // behalf), then the driver's step (update, drawing, present).
    void frame(stage::Driver& driver, const std::function<void()>& before = {}) {
        const Clock::time_point start = Clock::now();
        if (before) before();
        driver.step();
        frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }

    void report() const {
        if (frames.empty()) {
            std::printf("%-28s no frames (the moment did not come about)\n", name);
            return;
        }
        std::vector<double> sorted = frames;
        std::sort(sorted.begin(), sorted.end());
        double sum = 0;
        for (double ms : sorted) sum += ms;
        const size_t p99 = std::min(sorted.size() - 1, sorted.size() * 99 / 100);
        std::printf("%-28s frames %4zu   mean %6.2f ms   p99 %6.2f ms   worst %6.2f ms\n", name,
                    sorted.size(), sum / static_cast<double>(sorted.size()), sorted[p99],
                    sorted.back());
    }

private:
    const char* name;
    std::vector<double> frames;
};

CCdesktop* findTable(stage::Node* node) {
    if (!node) return nullptr;
    if (auto* desk = dynamic_cast<CCdesktop*>(node)) return desk;
    for (const auto& child : node->getChildren()) {
        if (CCdesktop* desk = findTable(child.get())) return desk;
    }
    return nullptr;
}

// The table once the scene change to it is over, or null.
CCdesktop* shownTable() {
    stage::Scene* running = stage::Director::shared().getRunningScene();
    if (dynamic_cast<stage::TransitionFade*>(running)) return nullptr;
    return findTable(running);
}

bool until(stage::Driver& driver, const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * kFramesPerSecond); ++i) {
        if (done()) return true;
        driver.step();
    }
    return done();
}

// The table open for bets with nothing moving: the floor of every moment.
void idle(stage::Driver& driver) {
    Moment moment("idle table");
    for (int i = 0; i < kFramesPerSecond; ++i) moment.frame(driver);
    moment.report();
}

// Each computer seat stakes the most chips a plan holds, of the smallest
// kind, spread evenly over the five areas.
void fullComputerBets() {
    BaccaratControl& control = BaccaratControl::shared();
    for (int seat = 1; seat < kBaccaratSeatNum; ++seat) {
        TBaccaratAI* ai = control.readUserInfo(seat).ai;
        if (!ai) continue;
        BacAIConfig config = ai->getConfig();
        config.jetton[0] = config.minBet;
        config.jetton[1] = config.jetton[2] = config.minBet * 1000;
        config.maxBet = config.minBet * 1000;
        config.courage = 1000;
        float* weights[kBaccaratAreaNum] = {&config.playerValue, &config.bankerValue,
                                            &config.tieValue, &config.playerPairValue,
                                            &config.bankerPairValue};
        for (int area = 0; area < kBaccaratAreaNum; ++area)
            *weights[area] = 1 / TBaccaratAI::areaBase[area];
        ai->setConfig(config);
    }
}

// 30 chips of each seat on the areas (the player's, one a frame as taps would
// place them, on every area but Banker, which the rules keep from Player),
// the deal, and every frame from the settlement's start to betting open again.
void settlement(stage::Driver& driver, CCdesktop& desk) {
    Moment moment("settlement, 150 chips");
    fullComputerBets();
    desk.pickChip(0);
    const int areas[] = {BaccaratPlayer, BaccaratTie, BaccaratPlayerPair, BaccaratBankerPair};
    for (int chip = 0; chip < kTableChipLimit; ++chip) {
        desk.betOnArea(areas[chip % 4]);
        driver.step();
    }
    driver.stepFrames(10 * kFramesPerSecond);  // every seat's chips land
    size_t placed = 0;
    for (int seat = 0; seat < kBaccaratSeatNum; ++seat) {
        for (int area = 0; area < kBaccaratAreaNum; ++area)
            placed += desk.chips().chipsOf(seat, area).size();
    }
    std::printf("chips on the felt: %zu\n", placed);
    bool settling = false;
    desk.setRoundListener([&settling](const std::string& event) {
        if (event == "settle-start") settling = true;
        if (event == "bets-open") settling = false;
    });
    desk.playClick(nullptr);
    for (int i = 0; i < 30 * kFramesPerSecond && !desk.betting().isBettingOpen(); ++i) {
        if (settling) {
            moment.frame(driver);
        } else {
            driver.step();
        }
    }
    desk.setRoundListener({});
    moment.report();
}

// 20 messages created in one frame (each replacing the last), then their
// fade-in and time in sight.
void messages(stage::Driver& driver) {
    Moment moment("20 messages at once");
    moment.frame(driver, [] {
        for (int i = 0; i < kMessages; ++i)
            ShowMessage(nullptr, "Message " + std::to_string(i + 1) + " of a busy table", 2);
    });
    for (int i = 0; i < 2 * kFramesPerSecond; ++i) moment.frame(driver);
    moment.report();
    driver.stepFrames(kFramesPerSecond);
}

// A seeded 200-round shoe fed to the roads, the roads view opened on its
// roads page, both ask buttons pressed, and the view closed.
void roadsView(stage::Driver& driver, CCdesktop& desk, unsigned seed) {
    auto* panel = desk.bound<CCscorePanel>("myScorePanel");
    if (!panel) return;
    std::mt19937 random(seed);
    std::discrete_distribution<int> outcome({0.446, 0.458, 0.095});  // Player, Banker, Tie
    std::bernoulli_distribution pair(0.075);
    for (int round = 0; round < kShoeRounds; ++round) {
        const auto winner = static_cast<BaccaratType>(outcome(random));
        const bool playerPair = pair(random);
        const bool bankerPair = pair(random);
        panel->addRound(winner, playerPair, bankerPair);
        desk.roads().addRound(winner, playerPair, bankerPair);
    }
    driver.step();
    Moment moment("roads view, 200-round shoe");
    moment.frame(driver, [&desk] { desk.resultClick(nullptr); });
    for (int i = 0; i < kFramesPerSecond; ++i) moment.frame(driver);
    moment.frame(driver, [panel] { panel->showRoads(nullptr); });
    for (int i = 0; i < kFramesPerSecond; ++i) moment.frame(driver);
    moment.frame(driver, [panel] { panel->askBanker(nullptr); });
    for (int i = 0; i < 2 * kFramesPerSecond; ++i) moment.frame(driver);
    moment.frame(driver, [panel] { panel->askPlayer(nullptr); });
    for (int i = 0; i < 2 * kFramesPerSecond; ++i) moment.frame(driver);
    moment.frame(driver, [&desk] { desk.closeRoadsView(); });
    for (int i = 0; i < kFramesPerSecond; ++i) moment.frame(driver);
    moment.report();
}

}  // namespace

int main(int argc, char** argv) {
    desktop::DesktopOptions options;
    options.headless = false;
    options.language = "en";
    unsigned seed = 7;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--size") == 0) {
            std::sscanf(argv[i + 1], "%dx%d", &options.width, &options.height);
        } else if (std::strcmp(argv[i], "--data-dir") == 0) {
            options.dataDir = argv[i + 1];
        } else if (std::strcmp(argv[i], "--seed") == 0) {
            seed = static_cast<unsigned>(std::atoi(argv[i + 1]));
        } else {
            std::fprintf(stderr, "usage: bench_moments [--size WxH] [--data-dir DIR] [--seed N]\n");
            return 2;
        }
    }
    desktop::configureFiles(options);
    stage::Driver driver(desktop::driverOptionsFor(options));
    if (!driver.isOpen()) return 1;
    const auto launch = [&driver](stage::Application& app) { return driver.launch(app); };
    if (!baccaratRendererInit(options.width, options.height, launch)) return 1;
    BaccaratControl::shared().addMoney(100'000'000);
    driver.stepFrames(kFramesPerSecond);
    CCBMyReader::showScence("desktop.ccbi");
    if (!until(
            driver, [] { return shownTable() && shownTable()->betting().isBettingOpen(); }, 20)) {
        std::fprintf(stderr, "bench_moments: the table did not open for bets\n");
        return 1;
    }
    CCdesktop& desk = *shownTable();
    idle(driver);
    settlement(driver, desk);
    messages(driver);
    roadsView(driver, desk, seed);
    return 0;
}
