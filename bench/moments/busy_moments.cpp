// The game's busiest moments in a window, frame by frame, after the idle
// table's: a settlement of 150 chips (30 of each seat) over the bet areas,
// 20 messages shown at once, the roads view opened on a 200-round shoe, and
// (played first) the squeeze of the player's two cards peeled by a slow drag.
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
#include "frame/TouchHelpers.h"
#include "stage/application/Director.h"
#include "stage/nodes/Scene.h"
#include "stage/nodes/TransitionFade.h"
#include "startup/RendererEntry.h"
#include "table/CCdealCards.h"
#include "table/CCdesktop.h"
#include "table/CCscorePanel.h"
#include "widgets/CCinfoShow.h"

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kMessages = 20;
constexpr int kShoeRounds = 200;
constexpr int kPeelFrames = 45;  // a slow drag across a card, as a player peels it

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

// A drag across `card` from its left edge to past its right, a frame a step.
void peel(Moment& moment, stage::Driver& driver, stage::Sprite* card) {
    const stage::Rect box = getTrueArea(card);
    const stage::Vec2 from{box.getMinX() + 2, box.getMidY()};
    moment.frame(driver, [&] { driver.touchDown(from); });
    for (int step = 1; step <= kPeelFrames; ++step) {
        const float share = 1.4f * static_cast<float>(step) / kPeelFrames;
        moment.frame(driver, [&] {
            driver.touchMove(from + stage::Vec2{box.size.width * share, 0});
        });
    }
    moment.frame(driver, [&] { driver.touchUp(from + stage::Vec2{box.size.width * 1.4f, 0}); });
}

// The squeeze on and a stake on Player: the deal, then every frame from the
// first card's peel to betting open again (each of the Player's cards peeled
// by hand as it waits, the reveal's end and the settlement).
void squeezedRound(stage::Driver& driver, CCdesktop& desk) {
    Moment moment("squeeze of the player's cards");
    BaccaratControl& control = BaccaratControl::shared();
    control.setSqueezeOn(true);
    desk.pickChip(0);
    // The first chip of a round can go with the sweep of the last round's cards.
    for (int tries = 0; tries < 5 && control.getBetScore(0, BaccaratPlayer) == 0; ++tries) {
        desk.betOnArea(BaccaratPlayer);
        driver.stepFrames(kFramesPerSecond);
    }
    desk.playClick(nullptr);
    if (!until(
            driver, [&desk] { return desk.squeeze().isWaiting(); }, 10)) {
        moment.report();
        return;
    }
    auto* cards = desk.bound<CCdealCards>("dealPoker");
    const auto waits = [&desk, cards](int index) {
        stage::Sprite* card = cards->getCard(BaccaratPlayer, index);
        return card && desk.squeeze().peelOf(card) >= 0;
    };
    // The two first cards, and a third when the Player draws one.
    for (int index = 0; index < 3; ++index) {
        for (int i = 0; i < 3 * kFramesPerSecond && !waits(index); ++i) moment.frame(driver);
        if (waits(index)) peel(moment, driver, cards->getCard(BaccaratPlayer, index));
    }
    for (int i = 0; i < 30 * kFramesPerSecond && !desk.betting().isBettingOpen(); ++i)
        moment.frame(driver);
    control.setSqueezeOn(false);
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
    BaccaratControl::shared().beginNewMatch(1);
    CCBMyReader::showScence("desktop.ccbi");
    if (!until(
            driver, [] { return shownTable() && shownTable()->betting().isBettingOpen(); }, 20)) {
        std::fprintf(stderr, "bench_moments: the table did not open for bets\n");
        return 1;
    }
    CCdesktop& desk = *shownTable();
    idle(driver);
    // Before the settlement, whose computer seats' stakes can end the match.
    squeezedRound(driver, desk);
    settlement(driver, desk);
    messages(driver);
    roadsView(driver, desk, seed);
    return 0;
}
