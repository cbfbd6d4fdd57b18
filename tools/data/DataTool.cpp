/*
 * Converts between JSON text and the stored form of a document, and picks single values out of a
 * stored one. Reading goes from the file through deciphered text to a Json::Value tree; writing
 * goes from a tree to text, which must parse back to an equal tree before any of it is put out.
 * The helpers print their own errors and hand back an empty optional, so the public operations
 * only have to turn that into an exit status. Diagnostics go to standard error, which leaves
 * standard output to the JSON.
 */
#include "DataTool.h"

#include <json/reader.h>
#include <json/writer.h>

#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "stage/base/FileUtils.h"
#include "storage/DocumentFile.h"
#include "storage/DocumentFormat.h"
#include "storage/DocumentMember.h"

namespace dataTool {

namespace {

constexpr int kFailure = 1;
// Kept apart from kFailure so that a caller can tell a value that is not there from a file that
// could not be read or written.
constexpr int kAbsent = 2;

std::optional<std::string> readFile(const std::string& path) {
    std::optional<std::string> contents = stage::FileUtils::readWholeFile(path);
    if (!contents) std::fprintf(stderr, "baccarat-data: cannot read %s\n", path.c_str());
    return contents;
}

std::optional<Json::Value> parsed(const std::string& path, const std::string& text) {
    std::string error;
    std::optional<Json::Value> tree = documentFormat::parseDocument(text, &error);
    if (!tree)
        std::fprintf(stderr, "baccarat-data: %s is not a JSON document:\n%s\n", path.c_str(),
                     error.c_str());
    return tree;
}

void noteRepairs(const std::string& path, const documentFormat::TextRepairs& repairs) {
    for (const std::string& place : repairs.repaired)
        std::fprintf(stderr, "baccarat-data: %s: %s: modified UTF-8 read as UTF-8\n", path.c_str(),
                     place.c_str());
    for (const std::string& place : repairs.replaced)
        std::fprintf(stderr, "baccarat-data: %s: %s: text that is no UTF-8 replaced\n",
                     path.c_str(), place.c_str());
}

// The document of a stored file, deciphered with `passphrase`, read as the
// game reads it (text repaired, an unclosed last comment kept).
std::optional<Json::Value> storedDocument(const std::string& path, const std::string& passphrase) {
    const std::optional<std::string> stored = readFile(path);
    if (!stored) return std::nullopt;
    // Deciphering reports no error at this point: a wrong passphrase shows only when the resulting
    // text fails to parse, hence the hint printed below.
    const std::string text =
        documentFormat::documentText(documentFormat::bytesOf(*stored), passphrase);
    std::string error;
    documentFormat::TextRepairs repairs;
    std::optional<Json::Value> tree = documentFormat::readStoredDocument(text, repairs, &error);
    if (!tree) {
        std::fprintf(stderr, "baccarat-data: %s is not a JSON document:\n%s\n", path.c_str(),
                     error.c_str());
        if (!passphrase.empty())
            std::fprintf(stderr, "baccarat-data: (is it stored under another passphrase?)\n");
        return std::nullopt;
    }
    // Repairs are reported only for a document that parsed, and they do not change the exit
    // status.
    noteRepairs(path, repairs);
    return tree;
}

// `text`, written for `tree`, when it reads back as the same tree; otherwise
// nothing, said on standard error: the tool never writes what it cannot read.
std::optional<std::string> readingBack(const Json::Value& tree, std::string text) {
    Json::Value again;
    bool same = false;
    try {
        // Json::Value equality compares the values and not the comments attached to them.
        // Json::Reader throws when the nesting passes its limit, so the catch turns that case into
        // a failed check instead of letting it end the program.
        same = Json::Reader().parse(text, again, true) && again == tree;
    } catch (const std::exception&) {
        same = false;
    }
    if (same) return text;
    std::fprintf(stderr, "baccarat-data: the text written would not read back as it is\n");
    return std::nullopt;
}

// Member `key` of an object, or element `key` of an array when it is a number.
Json::Value memberOrElement(const Json::Value& members, const std::string& key) {
    const bool isIndex = !key.empty() && key.find_first_not_of("0123456789") == std::string::npos;
    // With nine digits at most, the largest index is 999999999, which fits a 32-bit ArrayIndex and
    // cannot make std::stoul throw. For an array of 3 elements, key "2" gives the last one and "3"
    // gives null, which printSection reports as absent. In an object, a key such as "2" is looked
    // up as a member name instead.
    if (members.isArray() && isIndex && key.size() < 10) {
        const auto index = static_cast<Json::ArrayIndex>(std::stoul(key));
        return index < members.size() ? members[index] : Json::Value();
    }
    return documentMember::memberCopy(members, key);
}

// The styled layout with Chinese left readable instead of escaped; packing it
// again gives the same stored bytes.
std::string readableText(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "   ";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value) + "\n";
}

int writeText(const Json::Value& tree, const std::string& output) {
    // The check comes before the output is touched, so a text that fails it leaves an existing
    // output file as it was.
    const std::optional<std::string> checked = readingBack(tree, readableText(tree));
    if (!checked) return kFailure;
    const std::string& text = *checked;
    if (output.empty()) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        return 0;
    }
    if (documentFile::replace(output, documentFormat::bytesOf(text))) return 0;
    std::fprintf(stderr, "baccarat-data: cannot write %s\n", output.c_str());
    return kFailure;
}

}  // namespace

int encode(const std::string& input, const std::string& output, const std::string& passphrase) {
    const std::optional<std::string> text = readFile(input);
    if (!text) return kFailure;
    const std::optional<Json::Value> tree = parsed(input, *text);
    if (!tree) return kFailure;
    // Checked while still plain text, before enciphering, so the stored bytes are made only from
    // text known to parse back.
    const std::optional<std::string> styled = readingBack(*tree, documentFormat::styledText(*tree));
    if (!styled) return kFailure;
    const documentFormat::Bytes stored =
        documentFormat::encipher(documentFormat::bytesOf(*styled), passphrase);
    if (documentFile::replace(output, stored)) return 0;
    std::fprintf(stderr, "baccarat-data: cannot write %s\n", output.c_str());
    return kFailure;
}

int decode(const std::string& input, const std::string& output, const std::string& passphrase) {
    const std::optional<Json::Value> tree = storedDocument(input, passphrase);
    if (!tree) return kFailure;
    return writeText(*tree, output);
}

int printSection(const std::string& input, const std::string& section, const std::string& key,
                 const std::string& passphrase) {
    std::optional<Json::Value> tree = storedDocument(input, passphrase);
    if (!tree) return kFailure;
    const Json::Value& members = (*tree)[section];
    const Json::Value value = key.empty() ? members : memberOrElement(members, key);
    // A value stored as an explicit null counts as absent too. For section "a" and key "b" the
    // message names "a/b"; without a key it names just "a".
    if (value.isNull()) {
        std::fprintf(stderr, "baccarat-data: %s has no %s%s%s\n", input.c_str(), section.c_str(),
                     key.empty() ? "" : "/", key.c_str());
        return kAbsent;
    }
    return writeText(value, "");
}

}  // namespace dataTool
