/*
 * Converts between stored bytes, document text and JSON trees. On the way in, documentText()
 * deciphers and strips the padding, and the text then goes to one of two readers: parseDocument()
 * rejects what could not be written back, while readStoredDocument() repairs it and reports each
 * place. On the way out, styledText() and encipher() do the reverse. Both readers share
 * parsedRoot(), which also settles comments, and the UTF-8 check decides both what is rejected and
 * what is repaired. An empty passphrase means plain text throughout.
 */
#include "storage/DocumentFormat.h"

#include <json/reader.h>
#include <json/writer.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <exception>

#include "stage/base/ModifiedUtf8.h"
#include "storage/AES.h"

namespace documentFormat {

namespace {

// Serves as both the cipher's block size and its key length, which are equal in AES-128.
constexpr std::size_t kBlock = 16;

// The first 16 bytes of the passphrase; a shorter one is zero-filled.
std::array<unsigned char, kBlock> fileKey(const std::string& passphrase) {
    std::array<unsigned char, kBlock> key{};
    std::copy_n(passphrase.begin(), std::min(passphrase.size(), kBlock), key.begin());
    return key;
}

// encipher() leaves such a block in clear when the text length is a multiple of 16: 16 bytes of
// text are stored as one ciphered block and 16 zeros.
bool endsWithClearBlock(const Bytes& stored) {
    return stored.size() >= kBlock && stored.size() % kBlock == 0 &&
           std::all_of(stored.end() - kBlock, stored.end(), [](unsigned char b) { return b == 0; });
}

// Bytes 0x80 to 0xBF continue a sequence.
bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Length of the valid sequence starting at `at`, or 0.
std::size_t sequenceLength(std::string_view text, std::size_t at) {
    // The cast keeps bytes from 0x80 up from turning negative where char is signed. The caller
    // must keep at + k inside the text.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // range of the second byte
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII characters.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 9F BF would spell U+07FF, which fits in two bytes, so the second byte must be at
        // least A0.
        if (lead == 0xE0) low = 0xA0;   // overlong
        // ED A0 80 would spell U+D800, the first surrogate, so the second byte stops at 9F.
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF
    } else {
        return 0;
    }
    // The length test has to come first: for a lone C3 at the end of the text, at + 2 exceeds the
    // size and byte(1) is not read.
    if (at + length > text.size() || byte(1) < low || byte(1) > high) return 0;
    // The second byte has already passed its narrower range; the third and fourth may be any
    // continuation byte.
    for (std::size_t k = 2; k < length; ++k) {
        if (!isContinuation(byte(k))) return 0;
    }
    return length;
}

// The path of member or [index] `step` below `place`.
std::string below(const std::string& place, const std::string& step) {
    // Steps are joined by slashes with none in front, so a nested value reads like
    // "players/[2]/name".
    std::string path = place;
    if (!path.empty()) path += '/';
    path += step;
    return path;
}

std::string indexStep(Json::ArrayIndex index) {
    // Built step by step: GCC 12 warns falsely about "[" + std::to_string(...).
    std::string step = "[";
    step += std::to_string(index);
    step += ']';
    return step;
}

// Walks the tree depth first and stops at the first offending place. Numbers, booleans and null
// have no text and pass.
std::optional<std::string> unwritableIn(const Json::Value& value, const std::string& place) {
    if (value.isString()) {
        const char* begin = nullptr;
        const char* end = nullptr;
        // The range form gives the true length, so text after an embedded NUL is checked as well.
        value.getString(&begin, &end);
        if (!isValidUtf8(std::string_view(begin, static_cast<std::size_t>(end - begin))))
            return (place.empty() ? "the root" : place) + ": text that is not valid UTF-8";
    } else if (value.isArray()) {
        for (Json::ArrayIndex i = 0; i < value.size(); ++i) {
            if (auto found = unwritableIn(value[i], below(place, indexStep(i)))) return found;
        }
    } else if (value.isObject()) {
        for (auto member = value.begin(); member != value.end(); ++member) {
            const std::string name = member.name();
            // NUL is valid UTF-8 and would pass the next test, so names are searched for it
            // separately.
            if (name.find('\0') != std::string::npos)
                return below(place, name.substr(0, name.find('\0'))) +
                       "\\u0000...: a member name holding NUL";
            if (!isValidUtf8(name))
                return below(place, name) + ": a member name that is not valid UTF-8";
            if (auto found = unwritableIn(*member, below(place, name))) return found;
        }
    }
    return std::nullopt;
}

// Line of byte `offset` in `text`, counted from 1.
std::size_t lineOf(const std::string& text, std::size_t offset) {
    return 1 + static_cast<std::size_t>(std::count(
                   text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

// Where a comment after the root value that is never closed begins: the
// reader keeps the other comments there to write them back, but drops this
// one. What follows the comments (the padding of a stored file) is left unread.
std::optional<std::size_t> unclosedTrailingComment(const std::string& text, std::size_t from) {
    std::size_t at = from;
    while (at < text.size()) {
        const char c = text[at];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            ++at;
        } else if (text.compare(at, 2, "//") == 0) {
            at = text.find('\n', at);
            // A line comment may end with the text, so this one counts as closed.
            if (at == std::string::npos) return std::nullopt;
        } else if (text.compare(at, 2, "/*") == 0) {
            const std::size_t close = text.find("*/", at + 2);
            if (close == std::string::npos) return at;
            at = close + 2;
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Parses `text` into `root` with comments; the reason when it is no object.
std::string parsedRoot(const std::string& text, Json::Value& root) {
    Json::Reader reader;
    std::string problem;
    // Both ways of failing, an error return and an exception, end up in the one message, so
    // callers need only test whether it is empty.
    try {
        if (!reader.parse(text, root, true)) problem = reader.getFormattedErrorMessages();
    } catch (const std::exception& thrown) {
        // The reader throws on absurd nesting; such a file is as damaged as any other.
        problem = thrown.what();
    }
    // Runs only after a clean parse, so the reader's own message is not overwritten. A text such
    // as "[1]" parses but is refused here.
    if (problem.empty() && !root.isObject()) problem = "the root value is not an object";
    if (problem.empty()) settleComments(root);
    return problem;
}

constexpr Json::CommentPlacement kPlacements[] = {Json::commentBefore, Json::commentAfterOnSameLine,
                                                  Json::commentAfter};

bool endsInBlank(const std::string& comment) {
    return !comment.empty() && (comment.back() == ' ' || comment.back() == '\t');
}

// Lets styledText() skip copying the tree when no comment in it needs trimming.
bool holdsUnsettledComment(const Json::Value& value) {
    for (const Json::CommentPlacement placement : kPlacements) {
        if (value.hasComment(placement) && endsInBlank(value.getComment(placement))) return true;
    }
    if (!value.isArray() && !value.isObject()) return false;
    for (const Json::Value& child : value) {
        if (holdsUnsettledComment(child)) return true;
    }
    return false;
}

// The unclosed comment `comment` after the root, blanks and line ends at its
// end dropped, follows the root's other comments there.
void keepAsLastComment(Json::Value& root, std::string comment) {
    while (!comment.empty() && std::isspace(static_cast<unsigned char>(comment.back())) != 0)
        comment.pop_back();
    // setComment() replaces what is there, so the earlier comments are put in front first.
    if (root.hasComment(Json::commentAfter))
        comment = root.getComment(Json::commentAfter) + "\n" + comment;
    root.setComment(comment, Json::commentAfter);
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

std::size_t replacementsIn(std::string_view text) {
    std::size_t count = 0;
    // The search resumes behind each match, three bytes on.
    for (std::size_t at = text.find(kReplacement); at != std::string_view::npos;
         at = text.find(kReplacement, at + kReplacement.size())) {
        ++count;
    }
    return count;
}

// `text`, which is no valid UTF-8 (or, as a member name, holds NUL), as
// UTF-8; true in `exact` when it was modified UTF-8 and nothing was lost.
std::string repairedText(std::string_view text, bool memberName, bool& exact) {
    std::string repaired = stage::modifiedUtf8ToUtf8(text);
    // Replacement characters already in the text are no loss, so the counts are compared: one
    // before and one after is exact, one before and two after means that something was replaced.
    exact = replacementsIn(repaired) == replacementsIn(text);
    // Has to follow the conversion: modified UTF-8 spells NUL as C0 80, so a name may hold a real
    // NUL only afterwards.
    if (memberName) {
        // The writer cuts a member name at NUL.
        for (std::size_t at = repaired.find('\0'); at != std::string::npos;
             at = repaired.find('\0', at)) {
            repaired.replace(at, 1, kReplacement);
            exact = false;
        }
    }
    return repaired;
}

bool needsRepair(std::string_view text, bool memberName) {
    // NUL counts against member names alone; in a string value it is kept.
    return !isValidUtf8(text) || (memberName && text.find('\0') != std::string_view::npos);
}

void noteRepair(TextRepairs& repairs, const std::string& place, bool exact) {
    (exact ? repairs.repaired : repairs.replaced).push_back(place);
}

// Repairs the tree in place. In an object the names are settled first and the values visited
// afterwards, so each reported path uses names that exist in the repaired tree.
void repairTextIn(Json::Value& value, const std::string& place, TextRepairs& repairs) {
    if (value.isString()) {
        const char* begin = nullptr;
        const char* end = nullptr;
        value.getString(&begin, &end);
        // Views the value's own storage, so it must not be used after the payload is swapped
        // below.
        const std::string_view text(begin, static_cast<std::size_t>(end - begin));
        if (!needsRepair(text, false)) return;
        bool exact = false;
        Json::Value repaired(repairedText(text, false, exact));
        value.swapPayload(repaired);  // the comments stay
        noteRepair(repairs, place.empty() ? "the root" : place, exact);
    } else if (value.isArray()) {
        for (Json::ArrayIndex i = 0; i < value.size(); ++i)
            repairTextIn(value[i], below(place, indexStep(i)), repairs);
    } else if (value.isObject()) {
        // getMemberNames() returns a separate list, so members can be removed and added while it
        // is walked.
        for (const std::string& name : value.getMemberNames()) {
            if (!needsRepair(name, true)) continue;
            bool exact = false;
            std::string renamed = repairedText(name, true, exact);
            // A repaired name must not overwrite another member. If "a" is taken, the name becomes
            // "a" plus U+FFFD, with more added until it is free, and the repair no longer counts
            // as exact.
            while (value.isMember(renamed)) {
                renamed += kReplacement;
                exact = false;
            }
            Json::Value member;
            // Moves the value out under the old name, so its whole subtree survives the renaming.
            value.removeMember(name, &member);
            value[renamed] = std::move(member);
            noteRepair(repairs, below(place, renamed), exact);
        }
        // The names are fetched again because the first list still holds those from before the
        // renaming.
        for (const std::string& name : value.getMemberNames())
            repairTextIn(value[name], below(place, name), repairs);
    }
}

}  // namespace

bool isValidUtf8(std::string_view text) {
    // Steps over whole sequences, so a continuation byte is met as a lead only when it is stray,
    // and then fails. Empty text is valid.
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
    // Rounds up to the next multiple of 16 above the length, so at least one zero follows the
    // text: 15 bytes take 16, while 16 and 17 both take 32. With 17, the second block is ciphered
    // together with its padding; with 16 it stays clear.
    Bytes stored(kBlock * (text.size() / kBlock + 1), 0);
    std::copy(text.begin(), text.end(), stored.begin());
    // Length 0 would mean "up to the terminator"; an empty text has no block to encipher.
    if (!text.empty()) AES(fileKey(passphrase).data()).Cipher(stored.data(), text.size());
    return stored;
}

Bytes decipher(const Bytes& stored, const std::string& passphrase) {
    Bytes plain = stored;
    if (passphrase.empty()) return plain;
    // Only whole blocks are deciphered: of 35 bytes the first 32 are, and the last 3 are returned
    // as stored.
    AES(fileKey(passphrase).data()).InvCipher(plain.data(), plain.size() / kBlock * kBlock);
    return plain;
}

std::string documentText(const Bytes& stored, const std::string& passphrase) {
    if (passphrase.empty()) return std::string(stored.begin(), stored.end());
    Bytes body = stored;
    // A clear block was not enciphered, so deciphering it would add 16 bytes of noise behind the
    // text. At most one is dropped.
    if (endsWithClearBlock(body)) body.resize(body.size() - kBlock);
    const Bytes plain = decipher(body, passphrase);
    // Searches backwards for the last byte that is not zero; base() then points just behind it. If
    // there is none, the text is empty. Zeros at the end of the text itself go with the padding.
    const auto end =
        std::find_if(plain.rbegin(), plain.rend(), [](unsigned char b) { return b != 0; });
    return std::string(plain.begin(), end.base());
}

std::optional<Json::Value> parseDocument(const std::string& text, std::string* error) {
    Json::Value root;
    std::string problem = parsedRoot(text, root);
    if (problem.empty()) {
        // The scan starts where the root value ends in the text, which the reader recorded as an
        // offset.
        const std::optional<std::size_t> unclosed =
            unclosedTrailingComment(text, static_cast<std::size_t>(root.getOffsetLimit()));
        const std::optional<std::string> unwritable = unwritablePlace(root);
        if (unclosed)
            problem = "line " + std::to_string(lineOf(text, *unclosed)) +
                      ": a comment after the root value that is never closed";
        // When both problems are present, this one is reported, as it overwrites the message about
        // the comment.
        if (unwritable) problem = *unwritable;
    }
    if (problem.empty()) return root;
    // Written on failure only; after a success the caller's string keeps what it held.
    if (error != nullptr) *error = problem;
    return std::nullopt;
}

std::optional<Json::Value> readStoredDocument(const std::string& text, TextRepairs& repairs,
                                              std::string* error) {
    Json::Value root;
    const std::string problem = parsedRoot(text, root);
    // A text that does not parse leaves `repairs` untouched, so the caller sees entries only for a
    // tree it receives.
    if (!problem.empty()) {
        if (error != nullptr) *error = problem;
        return std::nullopt;
    }
    if (const std::optional<std::size_t> unclosed =
            unclosedTrailingComment(text, static_cast<std::size_t>(root.getOffsetLimit()))) {
        // An unclosed comment runs to the end of the text, so everything from its start is taken.
        keepAsLastComment(root, text.substr(*unclosed));
    }
    repairTextIn(root, "", repairs);
    return root;
}

std::string styledText(const Json::Value& tree) {
    if (!holdsUnsettledComment(tree)) return Json::StyledWriter().write(tree);
    // The caller's tree is const, so the trimming is done on a copy.
    Json::Value settled = tree;
    settleComments(settled);
    return Json::StyledWriter().write(settled);
}

void settleComments(Json::Value& tree) {
    for (const Json::CommentPlacement placement : kPlacements) {
        if (!tree.hasComment(placement)) continue;
        std::string comment = tree.getComment(placement);
        // Comments without blanks at the end are not set again, so a second call changes nothing.
        if (!endsInBlank(comment)) continue;
        while (endsInBlank(comment)) comment.pop_back();
        tree.setComment(comment, placement);
    }
    if (tree.isArray() || tree.isObject()) {
        // Iterates by reference, so the comments are trimmed in the tree itself and not in copies
        // of its children.
        for (Json::Value& child : tree) settleComments(child);
    }
}

Bytes bytesOf(const std::string& text) {
    // Copies by length: NUL bytes inside the text are kept and no terminator is added.
    return Bytes(text.begin(), text.end());
}

}  // namespace documentFormat
