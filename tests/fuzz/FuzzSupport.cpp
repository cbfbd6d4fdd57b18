/*
 * Gives fuzz targets a scratch directory removed at exit, a way to silence the log, and input
 * turned into stored documents. Bytes can go in raw or enciphered with the game's passphrase, so a
 * target reaches both the deciphering and what lies behind it.
 */
#include "FuzzSupport.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "stage/base/Log.h"
#include "storage/DocumentFormat.h"
#include "storage/GameData.h"

namespace fuzz {
namespace {

std::string makeScratchDirectory() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "baccarat-fuzz-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, so it needs the string's own buffer.
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    // Static because the exit handler captures nothing and runs long after this function has
    // returned.
    static std::string made;
    made = pattern;
    std::atexit([] { std::filesystem::remove_all(made); });
    return pattern + "/";
}

}  // namespace

const std::string& scratchDirectory() {
    static const std::string directory = makeScratchDirectory();
    return directory;
}

void writeFile(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void quietLog() {
    if (std::getenv("BACCARAT_FUZZ_LOG") != nullptr) return;
    stage::setLogSink([](std::string_view) {});
}

std::string storedDocument(std::string_view text) {
    const auto stored = documentFormat::encipher(documentFormat::bytesOf(std::string(text)),
                                                 gamedata::passphrase());
    return std::string(stored.begin(), stored.end());
}

std::string storedFromInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return {};
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    // The first byte's low bit chooses the form: 1 passes the rest raw, 0 enciphers it first.
    return (data[0] & 1) != 0 ? std::string(rest) : storedDocument(rest);
}

std::string sourceBundle() {
    return BACCARAT_SOURCE_DIR "/assets/Resources/";
}

}  // namespace fuzz
