// A process killed at a random moment while it saves must leave a document
// that reads back whole: the old one or the new one, never a part.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "StoreFixture.h"
#include "storage/DocumentFile.h"
#include "storage/fileOperation.h"

namespace {

const std::string kCode = "store test passphrase";
constexpr int kKills = 300;

// A round's record: its number and a payload that only that round produces,
// long enough that a save takes a while.
Json::Value roundRecord(int round) {
    Json::Value record;
    record["round"] = round;
    record["payload"] = std::string(8000 + round % 977, static_cast<char>('a' + round % 26));
    return record;
}

bool isWholeRecord(const Json::Value& document) {
    const Json::Value& record = document["crash"]["record"];
    return record.isObject() && record["round"].isInt() &&
           record == roundRecord(record["round"].asInt());
}

// Saves round after round until killed; starts from what the file holds.
[[noreturn]] void saveForever(const std::string& name) {
    int round = fileOperation::readDocSection("crash", "record", name, kCode)["round"].asInt();
    for (;;) fileOperation::writeDocConfig("crash", "record", roundRecord(++round), name, kCode);
}

class CrashDuringSaveTest : public StoreFixture {
protected:
    // How long one save of a round's record takes on this machine's disk (the
    // quickest of a few), so that the kills spread over whole saves on fast and
    // slow disks alike.
    std::chrono::microseconds oneSave() {
        const std::string scratch = freshName("scratch");
        auto quickest = std::chrono::microseconds::max();
        for (int round = 1; round <= 5; ++round) {
            const auto start = std::chrono::steady_clock::now();
            fileOperation::writeDocConfig("crash", "record", roundRecord(round), scratch, kCode);
            quickest = std::min(quickest, std::chrono::duration_cast<std::chrono::microseconds>(
                                              std::chrono::steady_clock::now() - start));
        }
        return quickest;
    }
};

TEST_F(CrashDuringSaveTest, KilledSaverAlwaysLeavesAWholeDocument) {
    const std::string name = freshName("custom");
    Json::Value first;
    first["crash"]["record"] = roundRecord(0);
    const std::string text = documentFormat::styledText(first);
    ASSERT_TRUE(documentFile::replace(
        savePath(name).string(), documentFormat::encipher(documentFormat::bytesOf(text), kCode)));

    // The child needs about a millisecond to start; then a few saves.
    const auto longest = std::chrono::microseconds(1000) + 3 * oneSave();
    std::mt19937 generator(7);
    std::uniform_int_distribution<long> delayMicroseconds(0, longest.count());
    int lastRound = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveForever(name);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(generator)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const Json::Value document = readStored(savePath(name), kCode);
        ASSERT_TRUE(isWholeRecord(document)) << "after kill " << kill;
        const int round = document["crash"]["record"]["round"].asInt();
        ASSERT_GE(round, lastRound) << "a save went backwards";
        lastRound = round;
    }
    EXPECT_GT(lastRound, 0) << "no save ever completed";
    for (const auto& entry : saveDirectoryEntries())
        EXPECT_EQ(entry.string().find(".damaged-"), std::string::npos) << entry;
}

}  // namespace
