#include "storage/DocumentFormat.h"

#include <json/reader.h>
#include <json/writer.h>

#include <algorithm>
#include <array>
#include <exception>

#include "storage/AES.h"

namespace documentFormat {

namespace {

constexpr std::size_t kBlock = 16;

// The first 16 bytes of the passphrase; a shorter one is zero-filled.
std::array<unsigned char, kBlock> fileKey(const std::string& passphrase) {
    std::array<unsigned char, kBlock> key{};
    std::copy_n(passphrase.begin(), std::min(passphrase.size(), kBlock), key.begin());
    return key;
}

bool endsWithClearBlock(const Bytes& stored) {
    return stored.size() >= kBlock && stored.size() % kBlock == 0 &&
           std::all_of(stored.end() - kBlock, stored.end(), [](unsigned char b) { return b == 0; });
}

}  // namespace

Bytes encipher(const Bytes& text, const std::string& passphrase) {
    if (passphrase.empty()) return text;
    Bytes stored(kBlock * (text.size() / kBlock + 1), 0);
    std::copy(text.begin(), text.end(), stored.begin());
    // Length 0 would mean "up to the terminator"; an empty text has no block to encipher.
    if (!text.empty()) AES(fileKey(passphrase).data()).Cipher(stored.data(), text.size());
    return stored;
}

Bytes decipher(const Bytes& stored, const std::string& passphrase) {
    Bytes plain = stored;
    if (passphrase.empty()) return plain;
    AES(fileKey(passphrase).data()).InvCipher(plain.data(), plain.size() / kBlock * kBlock);
    return plain;
}

std::string documentText(const Bytes& stored, const std::string& passphrase) {
    if (passphrase.empty()) return std::string(stored.begin(), stored.end());
    Bytes body = stored;
    if (endsWithClearBlock(body)) body.resize(body.size() - kBlock);
    const Bytes plain = decipher(body, passphrase);
    const auto end =
        std::find_if(plain.rbegin(), plain.rend(), [](unsigned char b) { return b != 0; });
    return std::string(plain.begin(), end.base());
}

std::optional<Json::Value> parseDocument(const std::string& text, std::string* error) {
    Json::Value root;
    Json::Reader reader;
    std::string problem;
    try {
        if (!reader.parse(text, root, true)) problem = reader.getFormattedErrorMessages();
    } catch (const std::exception& thrown) {
        // The reader throws on absurd nesting; such a file is as damaged as any other.
        problem = thrown.what();
    }
    if (problem.empty() && !root.isObject()) problem = "the root value is not an object";
    if (problem.empty()) return root;
    if (error != nullptr) *error = problem;
    return std::nullopt;
}

std::string styledText(const Json::Value& tree) {
    return Json::StyledWriter().write(tree);
}

Bytes bytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

}  // namespace documentFormat
