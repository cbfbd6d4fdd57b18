#include "Monkey.h"

#include <cxxabi.h>
#include <json/value.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <typeinfo>

#include "CommandLine.h"
#include "DesktopHost.h"
#include "GameSetup.h"
#include "HeadlessRun.h"
#include "RecordCheck.h"
#include "cards/PublicRandom.h"
#include "control/BaccaratControl.h"
#include "control/GameClock.h"
#include "stage/application/Director.h"
#include "stage/application/Driver.h"
#include "stage/base/FileUtils.h"
#include "stage/base/Log.h"
#include "stage/base/TextRef.h"
#include "stage/nodes/MenuItem.h"
#include "stage/nodes/Scene.h"
#include "startup/RendererEntry.h"
#include "storage/DocumentFormat.h"
#include "storage/GameData.h"

namespace monkey {
namespace {

constexpr std::int64_t kStartTime = 1'750'000'000;
constexpr int kFramesPerSecond = desktop::kFramesPerSecond;
// Gestures between two jumps of the game clock.
constexpr int kGesturesPerClockJump = 60;
// Gestures between two long pauses that let a deal or a pop-up play out.
constexpr int kGesturesPerPause = 20;
// One frame in so many is drawn: drawing is most of a frame's time, and a
// fault in it shows on any frame.
constexpr int kFramesPerDrawing = 6;
// Pictures of the sprites that take touches themselves (no button): the
// table's betting areas and chips.
constexpr const char* kTouchedPictures[] = {"playerBack.png",     "bankerBack.png",
                                            "tieBack.png",        "playerPairBack.png",
                                            "bankerPairBack.png", "sjeton-"};

using Random = std::mt19937;

int uniform(Random& random, int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
}

float uniform(Random& random, float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
}

// A record with money and nine levels cleared, so later matches open; or,
// broke, one with nearly no money, so the casino's gift is asked for.
void writeRecord(const std::string& dataDir, StartRecord kind) {
    Json::Value record;
    record["userName"] = "Guest";
    record["guserID"] = "Guest";
    record["totalScore"] = Json::Int64{kind == StartRecord::Rich ? 400'000'000 : 50};
    record["level"] = kind == StartRecord::Rich ? 9 : 2;
    record["prestige"] = 30;
    Json::Value& stars = record["userStar"] = Json::Value(Json::arrayValue);
    for (int level = 0; level < 40; ++level)
        stars.append(level >= 1 && level <= 9 ? 1 + level % 3 : -1);
    Json::Value document;
    document["userInfo"]["Guest"] = record;
    document["userInfo"]["lastUserID"] = "Guest";
    const auto stored = documentFormat::encipher(
        documentFormat::bytesOf(documentFormat::styledText(document)), gamedata::passphrase());
    std::filesystem::create_directories(dataDir);
    std::ofstream(dataDir + "/" + gamedata::kCustomFile, std::ios::binary)
        .write(reinterpret_cast<const char*>(stored.data()),
               static_cast<std::streamsize>(stored.size()));
}

std::string demangled(const char* name) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> plain(
        abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
    return status == 0 ? plain.get() : name;
}

// The game's classes on the screen: the scene's children (the screen's root
// and the pop-ups over it) and theirs (the panels a screen embeds).
void noteScreens(std::set<std::string>& names) {
    const stage::Scene* scene = stage::Director::shared().getRunningScene();
    if (scene == nullptr) return;
    const auto note = [&names](const stage::Node& node) {
        std::string name = demangled(typeid(node).name());
        if (name.rfind("stage::", 0) != 0) names.insert(std::move(name));
    };
    for (const auto& child : scene->getChildren()) {
        note(*child);
        for (const auto& grandchild : child->getChildren()) note(*grandchild);
    }
}

bool shownAndEnabled(const stage::MenuItem& item) {
    if (!item.isEnabled()) return false;
    for (const stage::Node* node = &item; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

bool isTouchedPicture(const stage::Node& node) {
    const auto* name = dynamic_cast<const stage::TextRef*>(node.getUserObject());
    if (name == nullptr) return false;
    for (const char* picture : kTouchedPictures) {
        if (name->getText().rfind(picture, 0) == 0) return true;
    }
    return false;
}

// The centres of the enabled buttons and the touched sprites on the screen.
void collectTargets(const stage::Node& node, std::vector<stage::Vec2>& centres) {
    if (!node.isVisible()) return;
    const auto* item = dynamic_cast<const stage::MenuItem*>(&node);
    const auto* button = dynamic_cast<const stage::MenuItemSprite*>(&node);
    const bool touchedButton =
        button && button->getNormalImage() && isTouchedPicture(*button->getNormalImage());
    if ((item && shownAndEnabled(*item)) || isTouchedPicture(node)) {
        const stage::Size size = node.getContentSize();
        const stage::Vec2 centre = node.convertToWorldSpace({size.width / 2, size.height / 2});
        // The pictures tapped more often count thrice.
        centres.insert(centres.end(), item && !touchedButton ? 1 : 3, centre);
    }
    for (const auto& child : node.getChildren()) collectTargets(*child, centres);
}

class Player {
public:
    Player(const MonkeyOptions& options, MonkeySummary& summary)
        : random(options.seed), summary(summary) {
        if (!options.replayScript.empty()) script.open(options.replayScript);
    }

    // Makes the next gesture, pressed before `frame`; returns the frames it lasts.
    int makeGesture(int frame, desktop::DesktopOptions& pending) {
        const stage::Vec2 at = target();
        const float seconds = static_cast<float>(frame - 1) / kFramesPerSecond;
        const int kind = uniform(random, 0, 9);
        if (kind < 7) {
            pending.taps.push_back({seconds, at.x, at.y});
            ++summary.taps;
            line("tap " + number(seconds) + " " + number(at.x) + " " + number(at.y));
            return 1;
        }
        const float duration = uniform(random, 0.1f, 1.5f);
        stage::Vec2 to = at;
        if (kind < 9) {
            to = {at.x + uniform(random, -200.0f, 200.0f), at.y + uniform(random, -150.0f, 150.0f)};
            ++summary.drags;
            line("drag " + number(seconds) + " " + number(at.x) + " " + number(at.y) + " " +
                 number(to.x) + " " + number(to.y) + " " + number(duration));
        } else {
            ++summary.holds;
            line("hold " + number(seconds) + " " + number(at.x) + " " + number(at.y) + " " +
                 number(duration));
        }
        pending.drags.push_back({seconds, at.x, at.y, to.x, to.y, duration});
        return static_cast<int>(duration * kFramesPerSecond) + 2;
    }

    // Frames to wait before the next gesture.
    int pause(int made) {
        if (made % kGesturesPerPause == 0) return uniform(random, 2, 8) * kFramesPerSecond;
        return uniform(random, 3, 45);
    }

    // Moves the game clock on: past the gift's wait, an hour, or a day or more.
    void maybeJumpClock(int made) {
        if (made % kGesturesPerClockJump != 0) return;
        static constexpr std::int64_t jumps[] = {301, 3600, 86'400, 3 * 86'400 + 7};
        const std::int64_t seconds = jumps[uniform(random, 0, 3)];
        GameClock::advance(seconds);
        ++summary.clockJumps;
        line("# the game clock jumps " + std::to_string(seconds) + " s");
    }

private:
    stage::Vec2 target() {
        const stage::Size design = stage::Director::shared().getView().getDesignResolutionSize();
        std::vector<stage::Vec2> buttons;
        if (stage::Scene* scene = stage::Director::shared().getRunningScene()) {
            // A pop-up, the scene's last child, takes every touch: aim at its buttons.
            const auto& layers = scene->getChildren();
            for (auto layer = layers.rbegin(); layer != layers.rend() && buttons.empty(); ++layer)
                collectTargets(**layer, buttons);
        }
        if (!buttons.empty() && uniform(random, 0, 3) != 0)
            return buttons[static_cast<std::size_t>(
                uniform(random, 0, static_cast<int>(buttons.size()) - 1))];
        return {uniform(random, 0.0f, design.width), uniform(random, 0.0f, design.height)};
    }

    static std::string number(float value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.3f", value);
        return text;
    }

    void line(const std::string& text) {
        if (script.is_open()) script << text << "\n";
    }

    Random random;
    MonkeySummary& summary;
    std::ofstream script;
};

// Drops the gestures that ended before `frame`.
void forgetFinished(desktop::DesktopOptions& pending, int frame) {
    const auto over = [frame](float seconds) { return desktop::tapFrame(seconds) + 1 < frame; };
    std::erase_if(pending.taps, [&](const desktop::TapAt& t) { return over(t.seconds); });
    std::erase_if(pending.drags,
                  [&](const desktop::DragAt& d) { return over(d.seconds + d.duration); });
}

// Prints seat 0's record when it changed since the last print (or always).
class RecordLog {
public:
    void print(const char* when, bool always) {
        const BaccaratUser player = BaccaratControl::shared().readUserInfo(0);
        if (!always && player.prestige == prestige && player.totalScore == money) return;
        prestige = player.prestige;
        money = player.totalScore;
        std::printf("%s prestige %lld money %lld\n", when, static_cast<long long>(prestige),
                    static_cast<long long>(money));
        std::fflush(stdout);
    }

private:
    std::int64_t prestige = -1;
    std::int64_t money = -1;
};

}  // namespace

const char* recordName(StartRecord record) {
    switch (record) {
        case StartRecord::Fresh:
            return "fresh";
        case StartRecord::Rich:
            return "rich";
        case StartRecord::Broke:
            return "broke";
    }
    return "fresh";
}

MonkeySummary runMonkey(const MonkeyOptions& options) {
    MonkeySummary summary;
    if (options.record != StartRecord::Fresh) writeRecord(options.dataDir, options.record);
    stage::setLogSink([](std::string_view) {});
    GameClock::set(options.clockStart != 0 ? options.clockStart : kStartTime);

    desktop::DesktopOptions game;
    game.width = options.width;
    game.height = options.height;
    game.language = options.language;
    game.dataDir = options.dataDir;
    game.headless = true;
    desktop::configureFiles(game);
    stage::Driver driver(desktop::driverOptionsFor(game));
    // The desktop program's host, with a clipboard and a picture folder that keep nothing.
    desktop::DesktopHost host({[](const std::string&) {}, [](const std::string&) { return true; }});
    desktop::installDesktopHost(host);
    const auto launch = [&driver](stage::Application& app) { return driver.launch(app); };
    if (!driver.isOpen() || !baccaratRendererInit(options.width, options.height, launch)) {
        summary.faults.push_back("the game did not start");
        return summary;
    }
    // The game seeds its random source from the time; the run's seed makes it repeatable.
    myPublicRandomize(static_cast<long>(options.seed));

    RecordLog recordLog;
    if (options.logRounds) recordLog.print("loaded", true);
    stage::Renderer* renderer = stage::Director::shared().getRenderer();
    Player player(options, summary);
    RoundChecks checks;
    desktop::DesktopOptions pending;
    int made = 0;
    int nextGesture = 1;
    int lastFrame = 0;
    for (int frame = 1; frame <= lastFrame || made < options.gestures; ++frame) {
        if (frame == nextGesture && made < options.gestures) {
            nextGesture = frame + player.makeGesture(frame, pending) + player.pause(++made);
            lastFrame = nextGesture + 2 * kFramesPerSecond;
            player.maybeJumpClock(made);
        }
        desktop::handGestures(driver, pending, frame);
        stage::Director::shared().setRenderer(frame % kFramesPerDrawing == 0 ? renderer : nullptr);
        driver.step(1.0f / kFramesPerSecond);
        if (frame % kFramesPerSecond == 0) GameClock::advance(1);
        const int roundsBefore = checks.reached().rounds;
        checks.afterFrame(BaccaratControl::shared(), frame);
        const bool settled = checks.reached().rounds != roundsBefore;
        if (settled && options.dayPerRound) GameClock::advance(86'400);
        // A gift, a sign-in or a share's reward changes the record between rounds.
        if (options.logRounds) recordLog.print(settled ? "round" : "changed", settled);
        if (frame % 30 == 0) noteScreens(summary.screens);
        summary.frames = frame;
        if (frame % 600 == 0) forgetFinished(pending, frame);
        if (stage::Director::shared().isEnded()) {
            summary.quit = true;
            break;
        }
    }
    stage::Director::shared().setRenderer(renderer);
    summary.reached = checks.reached();
    summary.faults = checks.faults();
    if (std::string fault; !readSavedRecord(options.dataDir, fault))
        summary.faults.push_back(fault);
    stage::setLogSink(nullptr);
    return summary;
}

}  // namespace monkey
