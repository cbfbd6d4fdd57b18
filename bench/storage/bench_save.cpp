// One save of a player's custom.dat (serialise, encipher, write, flush,
// rename, flush the directory) next to a plain write, flush and rename of the
// same number of bytes in the same directory, the two also taken in turns,
// the in-memory part of the save alone, and the cipher alone.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "stage/base/FileUtils.h"
#include "storage/AES.h"
#include "storage/DocumentFormat.h"
#include "storage/GameData.h"
#include "storage/fileOperation.h"

namespace {

using namespace gamedata;

// A record's size grows with `achievements`, one key for each, so the callers choose how much text
// the save has to handle.
Json::Value playerRecord(const std::string& id, int achievements) {
    Json::Value record;
    record[PlayerRecord::kUserName] = id;
    record[PlayerRecord::kGuserID] = id;
    // The cast picks the 64-bit integer form of the JSON value.
    record[PlayerRecord::kTotalScore] = Json::Int64{1234567890};
    record[PlayerRecord::kLevel] = 7;
    record[PlayerRecord::kPrestige] = Json::Int64{63};
    // Levels 0 to 7 get 0, 1, 2, 3, 0, 1, 2, 3 and the later ones -1. The first append turns the
    // still null member into an array.
    for (int level = 0; level < PlayerRecord::kUserStarCount; ++level)
        record[PlayerRecord::kUserStar].append(level <= 7 ? level % 4 : -1);
    for (int n = 0; n < achievements; ++n)
        record["grp.baccarat.Achievement.Win" + std::to_string(n)] = PlayerRecord::kEarned;
    return record;
}

// A device with the guest and two signed-in players, most achievements earned.
Json::Value realisticCustomDat() {
    // A null JSON value becomes an object when it is first indexed by a name, so the sections need
    // no creating.
    Json::Value document;
    document[Setting::kSection][Setting::kMusicVolume] = 0.5;
    document[Setting::kSection][Setting::kEffectVolume] = 0.75;
    document[Setting::kSection][Setting::kVoiceVolume] = 1.0;
    // A reference into the document: the players added below go straight into it, and it must not
    // outlive the document.
    Json::Value& users = document[UserInfo::kSection];
    users[UserInfo::kLastUserID] = "G:1234567890";
    users[UserInfo::kGiftTime] = 0;
    users[UserInfo::kPlayDate] = 20445;
    users[UserInfo::kSignInDate] = 20445;
    users["Guest"] = playerRecord("Guest", 4);
    users["G:1234567890"] = playerRecord("G:1234567890", 18);
    users["G:9876543210"] = playerRecord("G:9876543210", 9);
    return document;
}

// The library calls SetUp and TearDown around each run of a benchmark, outside its timing, so
// every run starts with a fresh directory and the same document.
class SaveFixture : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        // The process number keeps two benchmarks running at once out of each other's files.
        directory = std::filesystem::temp_directory_path() /
                    ("bench-storage-" + std::to_string(::getpid()));
        std::filesystem::create_directories(directory);
        // Set before the store is first asked for the document, so that its files belong to the
        // scratch directory.
        stage::FileUtils::shared().setWritablePath(directory.string());
        // The assignment goes through the reference into the store's own tree. writeDocConfig is
        // given only the file's name and the passphrase, so this is how the test data reaches the
        // save.
        Json::Value& tree = *jsonDocRoot(kCustomFile, passphrase());
        tree = realisticCustomDat();
        // Measured by the same serialising and enciphering that SerialiseAndEncipherOnly times;
        // the plain saves write this many bytes.
        storedSize = documentFormat::encipher(
                         documentFormat::bytesOf(documentFormat::styledText(tree)), passphrase())
                         .size();
    }
    void TearDown(const benchmark::State&) override { std::filesystem::remove_all(directory); }

protected:
    std::filesystem::path directory;
    std::size_t storedSize = 0;
};

BENCHMARK_DEFINE_F(SaveFixture, StoreSave)(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(fileOperation::writeDocConfig(kCustomFile, passphrase()));
    state.counters["bytes"] = static_cast<double>(storedSize);
}

// `bytes` written to a temporary file beside `path`, flushed and renamed over
// it; with `flushDirectory` the directory is flushed too, as the store does.
void plainSave(const std::string& bytes, const std::filesystem::path& path, bool flushDirectory) {
    // Beside the target, so that the rename stays within one file system and replaces the old file
    // in one step.
    const std::string temporary = path.string() + ".tmp";
    // O_TRUNC empties a temporary file left by an earlier run.
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    benchmark::DoNotOptimize(::write(descriptor, bytes.data(), bytes.size()));
    ::fsync(descriptor);
    ::close(descriptor);
    // Comes after the flush, so the final name is not given to data still waiting to be written.
    std::rename(temporary.c_str(), path.c_str());
    if (!flushDirectory) return;
    // Flushing the file does not cover its new name: that is an entry in the directory, which
    // needs an fsync of its own to survive a power cut.
    const int directoryDescriptor = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    ::fsync(directoryDescriptor);
    ::close(directoryDescriptor);
}

BENCHMARK_DEFINE_F(SaveFixture, PlainWriteFlushRename)(benchmark::State& state) {
    // Built before the loop, so that only the file work is timed.
    const std::string bytes(storedSize, 'x');
    for (auto _ : state) plainSave(bytes, directory / "plain.dat", false);
    state.counters["bytes"] = static_cast<double>(storedSize);
}

// The difference from PlainWriteFlushRename is the price of the directory's flush.
BENCHMARK_DEFINE_F(SaveFixture, PlainWriteFlushRenameFlushDirectory)(benchmark::State& state) {
    const std::string bytes(storedSize, 'x');
    for (auto _ : state) plainSave(bytes, directory / "plain.dat", true);
    state.counters["bytes"] = static_cast<double>(storedSize);
}

// The store's save and the plain save with the directory flushed, taken in
// turns, so that both meet the same disk: the ratio is the figure to watch.
BENCHMARK_DEFINE_F(SaveFixture, StoreSaveAgainstPlainInTurns)(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const std::string bytes(storedSize, 'x');
    Clock::duration store{};
    Clock::duration plain{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(fileOperation::writeDocConfig(kCustomFile, passphrase()));
        // One reading ends the store's turn and starts the plain one, so no time falls between
        // them.
        const Clock::time_point middle = Clock::now();
        plainSave(bytes, directory / "plain.dat", true);
        plain += Clock::now() - middle;
        store += middle - start;
    }
    // Mean per iteration: 2 seconds over 400 iterations give 5000. It is called after the loop,
    // when the iteration count is final.
    const auto microseconds = [&state](Clock::duration total) {
        return std::chrono::duration<double, std::micro>(total).count() /
               static_cast<double>(state.iterations());
    };
    state.counters["store_us"] = microseconds(store);
    state.counters["plain_us"] = microseconds(plain);
    // The iteration count cancels out, leaving total against total; above 1 the store's save is
    // the dearer.
    state.counters["ratio"] = microseconds(store) / microseconds(plain);
}

BENCHMARK_DEFINE_F(SaveFixture, SerialiseAndEncipherOnly)(benchmark::State& state) {
    // Fetched once, so finding the document is left out of the time; the passphrase is asked for
    // in each iteration, as in StoreSave.
    const Json::Value& tree = *jsonDocRoot(kCustomFile, passphrase());
    for (auto _ : state)
        benchmark::DoNotOptimize(documentFormat::encipher(
            documentFormat::bytesOf(documentFormat::styledText(tree)), passphrase()));
}

// The cipher alone on a custom.dat-sized buffer, both ways.
void BM_CipherDocument(benchmark::State& state) {
    const std::string key = passphrase();
    // 4240 is 265 blocks of 16 bytes, a whole number of AES blocks.
    std::vector<unsigned char> buffer(4240, 'x');
    AES aes(reinterpret_cast<const unsigned char*>(key.data()));
    for (auto _ : state) {
        aes.Cipher(buffer.data(), buffer.size());
        // Undoes the line before on the same buffer, so each iteration starts from the same bytes.
        aes.InvCipher(buffer.data(), buffer.size());
        benchmark::DoNotOptimize(buffer.data());
    }
    // Twice the buffer, as each iteration passes over it in both directions: 8480 bytes.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * 2 * buffer.size()));
}

BENCHMARK(BM_CipherDocument)->Unit(benchmark::kMicrosecond);
BENCHMARK_REGISTER_F(SaveFixture, StoreSave)->Unit(benchmark::kMicrosecond);
BENCHMARK_REGISTER_F(SaveFixture, PlainWriteFlushRename)->Unit(benchmark::kMicrosecond);
BENCHMARK_REGISTER_F(SaveFixture, PlainWriteFlushRenameFlushDirectory)
    ->Unit(benchmark::kMicrosecond);
// The time shown per iteration is both saves together, so read the counters instead. The longer
// minimum time evens out the disk's uneven flushes.
BENCHMARK_REGISTER_F(SaveFixture, StoreSaveAgainstPlainInTurns)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);
BENCHMARK_REGISTER_F(SaveFixture, SerialiseAndEncipherOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
