// The byte format of stored documents and its JSON side, shared by the store
// and the data tool. Enciphered form: the text zero-padded to whole 16-byte
// blocks, each block AES-128 enciphered on its own, plus one clear zero block
// when the text length is a multiple of 16 (so the stored length is always
// 16 * (n / 16 + 1)). Plain form (empty passphrase): the text as it is.
#pragma once

#include <json/value.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace documentFormat {

using Bytes = std::vector<unsigned char>;

// The stored bytes of `text` (enciphered unless the passphrase is empty).
Bytes encipher(const Bytes& text, const std::string& passphrase);

// Every whole 16-byte block deciphered, the clear tail block included, length
// kept; a partial last block is left as stored. Plain bytes when the
// passphrase is empty.
Bytes decipher(const Bytes& stored, const std::string& passphrase);

// The JSON text of stored bytes: deciphered, without the clear tail block and
// the zero padding.
std::string documentText(const Bytes& stored, const std::string& passphrase);

// Parses a document (comments kept, settled as settleComments does); the root
// must be an object. Nothing when the text does not parse, when a comment
// after the root value is not closed, or when the tree holds text the writer
// would not give back as it is (see unwritablePlace); `error`, when given,
// then says why and where.
std::optional<Json::Value> parseDocument(const std::string& text, std::string* error = nullptr);

// What reading a stored document changed in its text, each by its place.
struct TextRepairs {
    // Modified UTF-8 (a NUL as C0 80, a character beyond U+FFFF as two
    // surrogates, as a Java host hands them over) read as UTF-8: nothing lost.
    std::vector<std::string> repaired;
    // Text that was no UTF-8 of either kind, or a member name that would hold
    // NUL: each bad byte became U+FFFD (a renamed member that would meet
    // another one gets a further U+FFFD).
    std::vector<std::string> replaced;
};

// Reads a stored document as the game keeps it, where another build, a host
// or a hand edit may have written it: like parseDocument, but text that is
// not valid UTF-8 is repaired or replaced string by string (`repairs` says
// where), and a comment after the root value that is never closed is no
// damage: it stays, as the root's last comment, and is written back.
std::optional<Json::Value> readStoredDocument(const std::string& text, TextRepairs& repairs,
                                              std::string* error = nullptr);

// The styled writer's text: three spaces per level, a line feed at the end.
// It always reads back as the same tree (comments settled on a copy first
// when the tree has any that are not).
std::string styledText(const Json::Value& tree);

// Drops the blanks that end a comment. The styled writer takes a line that
// ends in a space for an indentation already made, so after such a comment
// it would put the next member name or closing brace on the comment's line.
void settleComments(Json::Value& tree);

// Where `tree` holds text that the styled writer would change: a string or a
// member name that is not valid UTF-8, or a member name holding a NUL (the
// writer cuts names there). Nothing when the whole tree is written exactly.
// The place is the path of members and [indexes], e.g. userInfo/bob/userName.
std::optional<std::string> unwritablePlace(const Json::Value& tree);

// Whether `text` is valid UTF-8: no stray or missing continuation bytes, no
// overlong forms, no encoded surrogates, nothing beyond U+10FFFF.
bool isValidUtf8(std::string_view text);

Bytes bytesOf(const std::string& text);

}  // namespace documentFormat
