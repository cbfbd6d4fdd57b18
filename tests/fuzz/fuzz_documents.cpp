// The player's record and the game data through the controller: the input
// becomes custom.dat or config.dat (the other one is the real one), then a
// controller loads them, plays a few rounds and saves, and a second
// controller, as a new run of the game would, must read back what was saved,
// the history of the match just played with it.
//
// Input: byte 0 bit 0 set: the rest is the stored bytes as they are (else the
// rest is a document's text, stored enciphered); bit 1 set: the rest is
// config.dat (else custom.dat); bit 2 set: English texts (else Chinese).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "baccarat/BaccaratType.h"
#include "cards/PublicRandom.h"
#include "control/BaccaratControl.h"
#include "control/GameClock.h"
#include "control/MatchHistory.h"
#include "stage/base/DeviceLanguage.h"
#include "stage/base/FileUtils.h"
#include "startup/BundleCheck.h"
#include "storage/GameData.h"
#include "storage/fileOperation.h"

namespace {

constexpr std::int64_t kStartTime = 1'700'000'000;

struct Places {
    Places() {
        fuzz::quietLog();
        bundle = fuzz::scratchDirectory() + "bundle/";
        home = fuzz::scratchDirectory() + "home/";
        std::filesystem::create_directories(bundle);
        std::filesystem::create_directories(home);
        std::ifstream in(BACCARAT_SOURCE_DIR "/assets/data/config.json", std::ios::binary);
        realConfig = fuzz::storedDocument(
            std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
        stage::FileUtils::shared().setBundleRoot(bundle);
        stage::FileUtils::shared().setSearchResolutionsOrder({});
        stage::FileUtils::shared().setWritablePath(home);
    }
    std::string bundle;
    std::string home;
    std::string realConfig;
};

// The store keeps one document of each kind: asking for others makes the next
// access read the files again.
void forgetCachedDocuments() {
    jsonAppRoot("no-such-app-file", "");
    jsonDocRoot("no-such-document", "");
}

std::unique_ptr<BaccaratControl> startController() {
    forgetCachedDocuments();
    auto control = std::make_unique<BaccaratControl>();
    control->init();
    myPublicRandomize(7L);
    return control;
}

void playRounds(BaccaratControl& control) {
    if (!control.beginNewMatch()) return;
    static constexpr int areas[] = {BaccaratBanker, BaccaratPlayer, BaccaratTie,
                                    BaccaratPlayerPair};
    for (int round = 0; round < 3 && !control.isMatchEnd(); ++round) {
        control.clearBet(false);
        control.computerBet();
        if (control.getBetJettonScore(0) <= control.getUserTotalScore(0)) {
            control.betJetton(areas[round % 4], 0);
        }
        control.countBetNum();
        control.executeRound();
    }
    control.giftTimeLeft();
    control.signIn();
}

// What a save keeps and a load must give back.
bool sameRecord(const BaccaratUser& saved, const BaccaratUser& loaded) {
    return saved.guserID == loaded.guserID && saved.userName == loaded.userName &&
           saved.totalScore == loaded.totalScore && saved.level == loaded.level &&
           saved.prestige == loaded.prestige;
}

// The match this run played, as the history read back holds it: its newest,
// its nets adding up to its money change; no more matches than are kept.
bool sameHistory(const matchHistory::Match& played, const matchHistory::PlayerHistory& read) {
    if (read.matches.size() > matchHistory::kKeptMatches) return false;
    if (played.rounds.empty()) return true;
    if (read.matches.empty()) return false;
    const matchHistory::Match& newest = read.matches.back();
    return matchHistory::toJson(newest) == matchHistory::toJson(played) &&
           matchHistory::roundNets(newest) == newest.moneyAfter - newest.moneyBefore;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Places places;
    if (size == 0) return 0;
    const bool config = (data[0] & 2) != 0;
    const std::string stored = fuzz::storedFromInput(data, size);
    std::filesystem::remove_all(places.home);
    std::filesystem::create_directories(places.home);
    fuzz::writeFile(places.bundle + gamedata::kConfigFile, config ? stored : places.realConfig);
    if (!config) fuzz::writeFile(places.home + gamedata::kCustomFile, stored);
    // With game data that fails the start-up check the game does not start.
    forgetCachedDocuments();
    if (!checkGameData().empty()) return 0;
    stage::setDeviceLanguage((data[0] & 4) != 0 ? "en" : "zh");
    GameClock::set(kStartTime);

    auto control = startController();
    playRounds(*control);
    GameClock::advance(2 * 86'400);
    control->judgeUserDays();
    control->saveUserInfo();
    const BaccaratUser saved = control->readUserInfo(0);
    const matchHistory::Match played = control->currentMatch();

    auto again = startController();
    const BaccaratUser loaded = again->readUserInfo(0);
    if (!sameRecord(saved, loaded)) {
        std::fprintf(stderr,
                     "the record read back differs from the one saved:\n"
                     "  saved  \"%s\" \"%s\" money %lld level %d prestige %lld\n"
                     "  loaded \"%s\" \"%s\" money %lld level %d prestige %lld\n",
                     saved.guserID.c_str(), saved.userName.c_str(),
                     static_cast<long long>(saved.totalScore), saved.level,
                     static_cast<long long>(saved.prestige), loaded.guserID.c_str(),
                     loaded.userName.c_str(), static_cast<long long>(loaded.totalScore),
                     loaded.level, static_cast<long long>(loaded.prestige));
        std::abort();
    }
    if (!sameHistory(played, again->readHistory())) {
        std::fprintf(stderr, "the history read back lacks the match played (%zu rounds)\n",
                     played.rounds.size());
        std::abort();
    }
    return 0;
}
