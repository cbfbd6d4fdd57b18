#include "FuzzSupport.h"

#include <cstdlib>
#include <fstream>

#include "scratch/ScratchDirectory.h"
#include "stage/base/Log.h"
#include "storage/DocumentFormat.h"
#include "storage/GameData.h"

namespace fuzz {
const std::string& scratchDirectory() {
    static const ScratchDirectory directory("baccarat-fuzz");
    if (directory.path().empty()) std::abort();
    return directory.path();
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
    return (data[0] & 1) != 0 ? std::string(rest) : storedDocument(rest);
}

std::string sourceBundle() {
    return BACCARAT_SOURCE_DIR "/assets/Resources/";
}

}  // namespace fuzz
