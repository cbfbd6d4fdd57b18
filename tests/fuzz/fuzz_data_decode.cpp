// baccarat-data's decode of a stored document, then the round trip a
// designer makes: the decoded text packed again must decode to the same text.
//
// Input: byte 0 bit 0 set: the rest is the stored bytes as they are (else the
// rest is a document's text, stored enciphered); bit 1 set: the document is
// decoded as plain text (empty passphrase) instead.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "DataTool.h"
#include "FuzzSupport.h"
#include "stage/base/FileUtils.h"
#include "storage/GameData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool plain = (data[0] & 2) != 0;
    const std::string& passphrase = plain ? std::string() : gamedata::passphrase();
    const std::string stored = plain
                                   ? std::string(reinterpret_cast<const char*>(data + 1), size - 1)
                                   : fuzz::storedFromInput(data, size);
    const std::string dir = fuzz::scratchDirectory();
    fuzz::writeFile(dir + "input.dat", stored);
    if (dataTool::decode(dir + "input.dat", dir + "decoded.json", passphrase) != 0) return 0;
    if (dataTool::encode(dir + "decoded.json", dir + "packed.dat", passphrase) != 0) return 0;
    if (dataTool::decode(dir + "packed.dat", dir + "again.json", passphrase) != 0) {
        std::fprintf(stderr, "the packed document does not decode\n");
        std::abort();
    }
    if (stage::FileUtils::readWholeFile(dir + "decoded.json") !=
        stage::FileUtils::readWholeFile(dir + "again.json")) {
        std::fprintf(stderr, "the packed document decodes to another text\n");
        std::abort();
    }
    return 0;
}
