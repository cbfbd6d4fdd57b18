// A long session of the game, headless, as a player would have it: every
// screen of the main menu opened and closed, then a match at the table with
// a chip on an area each round and the table's own pop-ups opened between
// rounds, its result screen, and back to the main menu (where unused
// textures go), until the rounds asked for are played. Prints the resident
// memory at the menu, every ten rounds at the table, and after each visit's
// first round before its pop-ups ("table N:", the table's own floor), and at
// the end how long the frame of each pop-up's opening took, first and later;
// bench/session/memory.sh runs it under /usr/bin/time.
//
//   bench_session --rounds N [--size WxH] [--lang zh|en] [--data-dir DIR]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "DesktopSetup.h"
#include "control/BaccaratControl.h"
#include "frame/TouchHelpers.h"
#include "stage/application/Director.h"
#include "stage/audio/AudioEngine.h"
#include "stage/base/TextRef.h"
#include "stage/drawing/TextureCache.h"
#include "stage/nodes/MenuItem.h"
#include "stage/nodes/Scene.h"
#include "stage/nodes/TransitionFade.h"
#include "startup/RendererEntry.h"
#include "table/CCdesktop.h"

namespace {

constexpr int kFramesPerSecond = 60;
// Rounds at the table between visits of the menu: more than a first-level
// match lasts (two decks), so most visits end on the match's result screen.
constexpr int kRoundsPerVisit = 25;
constexpr int kRoundsPerReport = 10;

struct SessionOptions {
    int rounds = 60;
    desktop::DesktopOptions game;
};

// Resident and peak resident memory of this process in MB, from /proc.
std::pair<double, double> residentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    double resident = 0;
    double peak = 0;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) resident = std::atof(line.c_str() + 6) / 1024;
        if (line.rfind("VmHWM:", 0) == 0) peak = std::atof(line.c_str() + 6) / 1024;
    }
    return {resident, peak};
}

class Session {
public:
    explicit Session(stage::Driver& d) : driver(d) {}

    void frames(int count) { driver.stepFrames(count); }
    void seconds(float s) { frames(static_cast<int>(s * kFramesPerSecond)); }

    // The scene shown, seen through a fade.
    static stage::Scene* shownScene() {
        stage::Scene* running = stage::Director::shared().getRunningScene();
        if (auto* fade = dynamic_cast<stage::TransitionFade*>(running))
            return fade->getShownScene();
        return running;
    }

    // Runs frames until `done` holds (at most `limit` seconds); whether it did.
    bool until(const std::function<bool()>& done, float limit) {
        for (int i = 0; i < static_cast<int>(limit * kFramesPerSecond); ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }

    // Taps `node`; the time of the tap and the frame after it, in ms.
    double tap(stage::Node* node) {
        const stage::Rect area = getTrueArea(node);
        const auto start = std::chrono::steady_clock::now();
        driver.tap({area.getMidX(), area.getMidY()});
        frames(1);
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        frames(1);
        return took.count();
    }

    // Whether a button whose normal picture is `frameName` is visible.
    static bool shows(const std::string& frameName) {
        stage::MenuItemSprite* found = nullptr;
        findButton(shownScene(), frameName, found);
        return found != nullptr;
    }

    // Taps the visible button whose normal picture is `frameName`, the one
    // added last when several are; false when there is none.
    bool press(const std::string& frameName) {
        stage::MenuItemSprite* found = nullptr;
        findButton(shownScene(), frameName, found);
        if (!found) {
            std::fprintf(stderr, "bench_session: no button %s on screen\n", frameName.c_str());
            return false;
        }
        tapTimes[frameName].push_back(tap(found));
        return true;
    }

    // For each button pressed more than once, the frame of its first press and
    // min / median / max of the later ones: what a pop-up costs to open again.
    void reportTapTimes() const {
        for (auto [name, times] : tapTimes) {
            if (times.size() < 2) continue;
            const double first = times.front();
            std::sort(times.begin() + 1, times.end());
            std::printf("opening %s: first %.1f ms, again %.1f / %.1f / %.1f ms (%zu)\n",
                        name.c_str(), first, times[1], times[times.size() / 2], times.back(),
                        times.size() - 1);
        }
    }

    CCdesktop* table() { return findTable(shownScene()); }

private:
    static void findButton(stage::Node* node, const std::string& frameName,
                           stage::MenuItemSprite*& found) {
        if (!node || !node->isVisible()) return;
        if (auto* item = dynamic_cast<stage::MenuItemSprite*>(node)) {
            auto* name =
                item->getNormalImage()
                    ? dynamic_cast<stage::TextRef*>(item->getNormalImage()->getUserObject())
                    : nullptr;
            if (name && name->getText() == frameName) found = item;
        }
        for (const auto& child : node->getChildren()) findButton(child.get(), frameName, found);
    }

    static CCdesktop* findTable(stage::Node* node) {
        if (!node) return nullptr;
        if (auto* desk = dynamic_cast<CCdesktop*>(node)) return desk;
        for (const auto& child : node->getChildren()) {
            if (CCdesktop* desk = findTable(child.get())) return desk;
        }
        return nullptr;
    }

    stage::Driver& driver;
    std::map<std::string, std::vector<double>> tapTimes;  // ms, by button
};

// Opens a pop-up or screen with `button` and closes it with `close`.
void visit(Session& s, const char* button, const char* close) {
    if (!s.press(button)) return;
    s.seconds(1.5f);
    s.press(close);
    s.seconds(1.0f);
}

void visitMenuScreens(Session& s) {
    visit(s, "btnSetup.png", "btnClose.png");
    visit(s, "btnHonor.png", "btnOk_zh.png");
    // Achievements and leaderboard are the host's screens: only the request is made.
    s.press("btnAchievement_zh.png");
    s.press("btnLeaderboard_zh.png");
    visit(s, "btnChooseMatch_zh.png", "btnClose.png");
}

void visitTablePopUps(Session& s, int round) {
    switch (round % 4) {
        case 0:
            if (!s.press("btnHelp.png")) break;
            s.seconds(1.0f);
            for (const char* page :
                 {"btnHelpIntro_zh.png", "btnHelpOper_zh.png", "btnHelpRules_zh.png"}) {
                s.press(page);
                s.seconds(1.0f);
            }
            s.press("btnClose.png");
            s.seconds(1.0f);
            break;
        case 1:
            visit(s, "btnScores.png", "btnClose.png");
            break;
        case 2:
            visit(s, "btnSetup.png", "btnClose.png");
            break;
        default:
            s.press("btnRoad_zh.png");
            s.seconds(1.0f);
            s.press("btnRoad_zh.png");
            break;
    }
}

// One round: a chip on Banker, deal, wait for betting to open again. False
// when the table is gone (the match ended).
bool playRound(Session& s) {
    CCdesktop* desk = s.table();
    if (!desk || !s.until([&] { return s.table() && s.table()->betting().isBettingOpen(); }, 30))
        return false;
    desk = s.table();
    s.tap(desk->bound<stage::Sprite>("bankerBack"));
    s.press("btnDeal_zh.png");
    s.seconds(0.5f);
    return s.until([&] { return !s.table() || s.table()->betting().isBettingOpen(); }, 30) &&
           s.table();
}

void report(const char* when, int round) {
    // A headless run records every sound request for tests; the game in a
    // window keeps none, so the record is not let grow over the session.
    stage::AudioEngine::shared().clearRecord();
    const auto [resident, peak] = residentMegabytes();
    std::printf("%s %3d: resident %.1f MB, peak %.1f MB, %zu textures cached\n", when, round,
                resident, peak, stage::Director::shared().getTextureCache().getTextureCount());
    std::fflush(stdout);
}

std::optional<SessionOptions> parse(int argc, char** argv) {
    SessionOptions options;
    options.game.headless = true;
    options.game.language = "en";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const std::string value = argv[i + 1];
        if (flag == "--rounds") {
            options.rounds = std::atoi(value.c_str());
        } else if (flag == "--size") {
            if (std::sscanf(value.c_str(), "%dx%d", &options.game.width, &options.game.height) != 2)
                return std::nullopt;
        } else if (flag == "--lang") {
            options.game.language = value;
        } else if (flag == "--data-dir") {
            options.game.dataDir = value;
        } else {
            return std::nullopt;
        }
    }
    if (argc % 2 == 0 || options.rounds < 0) return std::nullopt;
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    // --- set-up: the game launched headless on its main menu, a purse that lasts
    const std::optional<SessionOptions> options = parse(argc, argv);
    if (!options) {
        std::fprintf(stderr,
                     "usage: bench_session --rounds N [--size WxH] [--lang zh|en] "
                     "[--data-dir DIR]\n");
        return 2;
    }
    desktop::configureFiles(options->game);
    stage::Driver driver(desktop::driverOptionsFor(options->game));
    if (!driver.isOpen()) return 1;
    const auto launch = [&driver](stage::Application& app) { return driver.launch(app); };
    if (!baccaratRendererInit(options->game.width, options->game.height, launch)) return 1;
    BaccaratControl::shared().addMoney(100'000'000);
    Session session(driver);
    session.seconds(2);
    report("menu ", 0);

    // --- the session: the menu's screens, ten rounds at the table, the menu again
    int played = 0;
    while (played < options->rounds) {
        visitMenuScreens(session);
        if (!session.press("btnStart_zh.png") ||
            !session.until([&] { return session.table() != nullptr; }, 20)) {
            std::fprintf(stderr,
                         "bench_session: the table did not open (see session-failed.png)\n");
            driver.savePng("session-failed.png");
            return 1;
        }
        for (int n = 0; n < kRoundsPerVisit && played < options->rounds; ++n) {
            if (!playRound(session)) break;
            ++played;
            // The table's own floor: its first round dealt (the cards' sheet
            // read), none of its pop-ups opened yet on this visit.
            if (n == 0) report("table", played);
            if (played % kRoundsPerReport == 0) report("round", played);
            visitTablePopUps(session, played);
        }
        // Home through the quit dialog; a match that ended shows its result
        // instead (a screen of its own, or a panel over the table), whose
        // return button leads home.
        if (session.table() && !session.shows("btnReturn_zh.png")) {
            session.press("btnHome.png");
            session.seconds(1);
            session.press("btnOk_zh.png");
        } else {
            session.seconds(3);
            session.press("btnReturn_zh.png");
        }
        session.until([&] { return session.table() == nullptr; }, 10);
        session.seconds(1);
    }
    report("menu ", played);
    session.reportTapTimes();

    // --- tear-down: the driver closes the caches
    return 0;
}
