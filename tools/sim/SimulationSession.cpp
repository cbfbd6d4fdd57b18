#include "sim/SimulationSession.h"

#include <unistd.h>

#include "cards/PublicRandom.h"
#include "control/BaccaratControl.h"
#include "control/DataFiles.h"
#include "control/GameClock.h"
#include "stage/base/FileUtils.h"
#include "storage/GameData.h"
#include "storage/fileOperation.h"

namespace {

// 2026-01-01 00:00 UTC: one fixed day, so day counters and gifts replay.
constexpr int64_t kSimulatedTime = 1767225600;

// The store caches the document tree by file name; naming a file that is not
// there makes the next access read custom.dat afresh from the new directory.
// (The cached config.dat tree is kept: every session of a process reads the
// same game data.)
ScratchDirectory simulationDirectory(const std::string& parent) {
    constexpr char kPrefix[] = "baccarat-sim";
    if (!parent.empty()) return ScratchDirectory(kPrefix, parent);
    if (access("/dev/shm", W_OK | X_OK) == 0) return ScratchDirectory(kPrefix, "/dev/shm");
    return ScratchDirectory(kPrefix);
}

void forgetCachedDocument() {
    jsonDocRoot("no-such-document", "");
}

}  // namespace

SimulationSession::SimulationSession(const std::string& resources, long seed,
                                     const std::string& tempParent, documentBackend::Saves saves)
    : data(simulationDirectory(tempParent)), savesBefore(documentBackend::current()) {
    if (data.path().empty()) {
        failure = "cannot make a temporary data directory" +
                  (tempParent.empty() ? std::string() : " in " + tempParent);
        return;
    }
    stage::FileUtils& files = stage::FileUtils::shared();
    files.setBundleRoot(resources);
    if (!stage::FileUtils::isFileExist(files.getBundleRoot() + gamedata::kConfigFile)) {
        failure = "no " + std::string(gamedata::kConfigFile) + " in " + files.getBundleRoot();
        return;
    }
    files.setWritablePath(data.path());
    forgetCachedDocument();
    documentBackend::use(saves);
    GameClock::set(kSimulatedTime);
    controller = std::make_unique<BaccaratControl>();
    controller->init();
    myPublicRandomize(seed);
    if (dataFiles::currentMaxLevel() <= 0) {
        failure = std::string(gamedata::kConfigFile) + " in " + files.getBundleRoot() +
                  " holds no playable level";
        controller.reset();
    }
}

SimulationSession::~SimulationSession() {
    // The writable directory stays pointed at the removed one: a stray save
    // later in the process must not reach a real player's directory.
    controller.reset();
    forgetCachedDocument();
    documentBackend::use(savesBefore);
    GameClock::useSystemTime();
}
