// The game killed at random moments while it plays, then started again on
// the same directory: the record always loads whole and is never older than
// the last round settled, since every settled round saves it. The game is
// the monkey (the real program's start-up and screens with a player of random
// gestures); each round also counts a day played, so the record's "prestige"
// counts the rounds saved.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "RecordCheck.h"
#include "scratch/ScratchDirectory.h"

namespace {

using monkey::SavedRecord;

constexpr int kKills = 16;
constexpr long long kFirstClock = 1'750'000'000;
constexpr long long kDaysBetweenRuns = 100;

// One line the game printed: "loaded", "round" or "changed", and the record then.
struct Reported {
    std::string when;
    monkey::SavedRecord record;
};

std::optional<Reported> parseLine(const char* line) {
    char when[16] = {};
    Reported r;
    if (std::sscanf(line, "%15s prestige %lld money %lld", when, &r.record.prestige,
                    &r.record.money) != 3)
        return std::nullopt;
    r.when = when;
    return r;
}

class KillDuringPlay : public ::testing::Test {
protected:
    void SetUp() override {
        scratch = ScratchDirectory("baccarat-kill");
        ASSERT_FALSE(scratch.path().empty());
        dir = scratch.directory().string();
    }

    // Starts the game on `dir`; its standard output is read from `out`.
    pid_t start(int run, FILE*& out) {
        const std::string seed = std::to_string(run + 1);
        const std::string clock = std::to_string(kFirstClock + run * kDaysBetweenRuns * 86'400);
        std::vector<std::string> args = {
            BACCARAT_MONKEY, "--seed",          seed,          "--gestures",
            "600",           "--lang",          "zh",          "--size",
            "480x320",       "--data-dir",      dir,           "--clock",
            clock,           "--day-per-round", "--log-rounds"};
        if (run == 0)
            args.insert(args.end(), {"--record", "rich"});
        else
            args.push_back("--keep-record");
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return -1;
        const pid_t child = fork();
        if (child == 0) {
            dup2(pipeEnds[1], STDOUT_FILENO);
            close(pipeEnds[0]);
            close(pipeEnds[1]);
            std::vector<char*> argv;
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(pipeEnds[1]);
        out = fdopen(pipeEnds[0], "r");
        return child;
    }

    std::vector<std::string> damagedFiles() const {
        std::vector<std::string> kept;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            if (name.find("damaged") != std::string::npos) kept.push_back(name);
        }
        return kept;
    }

    ScratchDirectory scratch;
    std::string dir;
};

TEST_F(KillDuringPlay, TheRecordLoadsWholeAndKeepsEverySettledRound) {
    std::mt19937 random(20261224);
    std::optional<monkey::SavedRecord> onDisk;
    int roundsSeen = 0;
    int unreported = 0;  // kills that fell between a save and its report
    for (int run = 0; run < kKills; ++run) {
        FILE* out = nullptr;
        const pid_t game = start(run, out);
        ASSERT_GT(game, 0);
        ASSERT_NE(out, nullptr);
        // Killed after 0 to 2 settled rounds, then 0 to 400 ms more.
        const int roundsToWait = std::uniform_int_distribution<int>(0, 2)(random);
        std::vector<monkey::SavedRecord> reportedRecords;
        std::optional<Reported> last;
        int rounds = 0;
        char line[256];
        // The first run makes the record: killed before it loaded, there would be
        // no file yet (a slow start, as under the sanitizers, makes that likely).
        const auto waiting = [&] { return rounds < roundsToWait || (run == 0 && !last); };
        while (waiting() && std::fgets(line, sizeof line, out) != nullptr) {
            const auto reported = parseLine(line);
            if (!reported) continue;
            if (reported->when == "loaded" && onDisk) {
                EXPECT_EQ(reported->record.prestige, onDisk->prestige) << "run " << run;
                EXPECT_EQ(reported->record.money, onDisk->money) << "run " << run;
            }
            rounds += reported->when == "round";
            reportedRecords.push_back(reported->record);
            last = reported;
        }
        usleep(std::uniform_int_distribution<useconds_t>(0, 400'000)(random));
        kill(game, SIGKILL);
        // What the game printed before it died is older than what it saved.
        while (std::fgets(line, sizeof line, out) != nullptr) {
            if (const auto reported = parseLine(line)) {
                rounds += reported->when == "round";
                reportedRecords.push_back(reported->record);
                last = reported;
            }
        }
        fclose(out);
        int status = 0;
        waitpid(game, &status, 0);
        roundsSeen += rounds;

        std::string fault;
        onDisk = monkey::readSavedRecord(dir, fault);
        ASSERT_TRUE(onDisk) << "run " << run << ": " << fault;
        EXPECT_TRUE(damagedFiles().empty()) << "run " << run << ": " << damagedFiles().front();
        if (!last) continue;  // killed before the game had loaded the record
        // The record the game reported last, or one change newer: the game saves
        // a change (a round, a gift, a reward) in the frame it makes it and
        // reports it at the end of that frame, so a kill can fall in between.
        const SavedRecord& reported = last->record;
        EXPECT_GE(onDisk->prestige, reported.prestige) << "run " << run;
        EXPECT_LE(onDisk->prestige, reported.prestige + 1) << "run " << run;
        if (*onDisk == reported) continue;
        ++unreported;
        for (std::size_t i = 0; i + 1 < reportedRecords.size(); ++i) {
            EXPECT_FALSE(*onDisk == reportedRecords[i] && !(reportedRecords[i] == reported))
                << "run " << run << ": the record went back to an older state";
        }
    }
    std::printf("%d kills, %d rounds settled, %d kills between a save and its report\n", kKills,
                roundsSeen, unreported);
}

}  // namespace
