/*
 * Turns JSON trees into stored bytes and back. On the way in, documentText() drops the clear
 * block, deciphers and trims the padding, and parseDocument() then parses the text and refuses a
 * tree holding text the writer would alter. On the way out, styledText() and bytesOf() make the
 * bytes that encipher() pads and enciphers. Both directions must use the same passphrase, and an
 * empty one makes the cipher steps pass bytes through. Nothing is kept between calls.
 */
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
    // The length test comes first because the iterator 16 before the end exists only in a vector
    // of at least 16 bytes.
    return stored.size() >= kBlock && stored.size() % kBlock == 0 &&
           std::all_of(stored.end() - kBlock, stored.end(), [](unsigned char b) { return b == 0; });
}

// Bytes 0x80 to 0xBF continue a sequence.
bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Length of the valid sequence starting at `at`, or 0.
std::size_t sequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // range of the second byte
    // 0xC0 and 0xC1 are left out: they could only encode values below 0x80, which take one byte.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF
    } else {
        return 0;
    }
    // The length test must precede byte(1), which would otherwise read past a cut sequence. E2 82
    // AC passes with length 3; E0 80 80 fails because 80 is below the low bound A0.
    if (at + length > text.size() || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (!isContinuation(byte(k))) return 0;
    }
    return length;
}

// Searches depth first and returns the first place found, with `place` growing by a step per
// level: the third element of root member "list" is "list/[2]".
std::optional<std::string> unwritableIn(const Json::Value& value, const std::string& place) {
    const auto below = [&place](const std::string& step) {
        std::string path = place;
        if (!path.empty()) path += '/';
        path += step;
        return path;
    };
    if (value.isString()) {
        const char* begin = nullptr;
        const char* end = nullptr;
        value.getString(&begin, &end);
        if (!isValidUtf8(std::string_view(begin, static_cast<std::size_t>(end - begin))))
            return (place.empty() ? "the root" : place) + ": text that is not valid UTF-8";
    } else if (value.isArray()) {
        for (Json::ArrayIndex i = 0; i < value.size(); ++i) {
            std::string index = "[";
            index += std::to_string(i);
            index += ']';
            if (auto found = unwritableIn(value[i], below(index))) return found;
        }
    } else if (value.isObject()) {
        for (auto member = value.begin(); member != value.end(); ++member) {
            const std::string name = member.name();
            if (name.find('\0') != std::string::npos)
                return below(name.substr(0, name.find('\0'))) +
                       "\\u0000...: a member name holding NUL";
            if (!isValidUtf8(name)) return below(name) + ": a member name that is not valid UTF-8";
            if (auto found = unwritableIn(*member, below(name))) return found;
        }
    }
    return std::nullopt;
}

// Line of byte `offset` in `text`, counted from 1.
std::size_t lineOf(const std::string& text, std::size_t offset) {
    return 1 + static_cast<std::size_t>(std::count(
                   text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

// The reader keeps a comment after the root value to write it back, but drops
// one that is never closed, so such a text would not survive a save. What
// follows the comments (the padding of a stored file) is left unread.
std::optional<std::string> unclosedTrailingComment(const std::string& text, std::size_t from) {
    std::size_t at = from;
    while (at < text.size()) {
        const char c = text[at];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            ++at;
        } else if (text.compare(at, 2, "//") == 0) {
            at = text.find('\n', at);
            if (at == std::string::npos) return std::nullopt;
        } else if (text.compare(at, 2, "/*") == 0) {
            const std::size_t close = text.find("*/", at + 2);
            if (close == std::string::npos)
                return "line " + std::to_string(lineOf(text, at)) +
                       ": a comment after the root value that is never closed";
            at = close + 2;
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace

bool isValidUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = sequenceLength(text, at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

std::optional<std::string> unwritablePlace(const Json::Value& tree) {
    return unwritableIn(tree, "");
}

Bytes encipher(const Bytes& text, const std::string& passphrase) {
    if (passphrase.empty()) return text;
    // The division rounds down and one block is added: 20 bytes of text take 32, and 32 take 48,
    // whose last 16 stay zero.
    Bytes stored(kBlock * (text.size() / kBlock + 1), 0);
    std::copy(text.begin(), text.end(), stored.begin());
    // Length 0 would mean "up to the terminator"; an empty text has no block to encipher.
    if (!text.empty()) AES(fileKey(passphrase).data()).Cipher(stored.data(), text.size());
    return stored;
}

Bytes decipher(const Bytes& stored, const std::string& passphrase) {
    Bytes plain = stored;
    if (passphrase.empty()) return plain;
    // Rounds down to whole blocks: of 40 stored bytes, 32 are deciphered and the last 8 stay as
    // they were.
    AES(fileKey(passphrase).data()).InvCipher(plain.data(), plain.size() / kBlock * kBlock);
    return plain;
}

std::string documentText(const Bytes& stored, const std::string& passphrase) {
    if (passphrase.empty()) return std::string(stored.begin(), stored.end());
    Bytes body = stored;
    // The clear block has to go before deciphering, which would turn its zeros into other bytes
    // that the trimming below could not recognise as padding.
    if (endsWithClearBlock(body)) body.resize(body.size() - kBlock);
    const Bytes plain = decipher(body, passphrase);
    const auto end =
        std::find_if(plain.rbegin(), plain.rend(), [](unsigned char b) { return b != 0; });
    // base() of the reverse iterator points just past the last nonzero byte; with nothing but
    // zeros it equals begin() and the text is empty.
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
    // The parse succeeds on an array or a bare value as well, and neither has members to look up.
    if (problem.empty() && !root.isObject()) problem = "the root value is not an object";
    // Only a root that parsed has a meaningful end offset, so these checks wait until no problem
    // is known. If both find something, the unwritable place is the one reported.
    if (problem.empty()) {
        const std::optional<std::string> unclosed =
            unclosedTrailingComment(text, static_cast<std::size_t>(root.getOffsetLimit()));
        const std::optional<std::string> unwritable = unwritablePlace(root);
        if (unclosed) problem = *unclosed;
        if (unwritable) problem = *unwritable;
    }
    if (problem.empty()) return root;
    if (error != nullptr) *error = problem;
    return std::nullopt;
}

std::string styledText(const Json::Value& tree) {
    // Checks nothing itself: text put into a tree after parseDocument() has not been through
    // unwritablePlace().
    return Json::StyledWriter().write(tree);
}

Bytes bytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

}  // namespace documentFormat
