/*
 * Reads and writes values held by section and key in JSON documents, and the raw files under them.
 * A typed read fetches a cached tree through jsonAppRoot or jsonDocRoot and lets documentReads
 * pick the value out. A write changes the cached document tree first, then passes the whole tree
 * down the writeDocumentData overloads, which check, serialise and encipher it and replace the
 * file. The methods are static and share the trees in documentCache and one interface file
 * chooser.
 */
#include "storage/fileOperation.h"

#include <sys/stat.h>

#include <cstdio>

#include "stage/base/FileUtils.h"
#include "stage/base/Log.h"
#include "storage/DocumentBackend.h"
#include "storage/DocumentCache.h"
#include "storage/DocumentFile.h"
#include "storage/DocumentFormat.h"
#include "storage/DocumentReads.h"
#include "storage/DocumentWrites.h"

namespace {

stage::FileUtils& files() {
    return stage::FileUtils::shared();
}

bool savesGoNowhere() {
    return documentBackend::current() == documentBackend::Saves::nowhere;
}

// Built on first use, so it can be set at any point of start-up; until then it is an empty
// std::function.
fileOperation::InterfaceFileChooser& interfaceFileChooser() {
    static fileOperation::InterfaceFileChooser chooser;
    return chooser;
}

// Shared end of the single-value writeDocConfig overloads. When setMember refuses, the && skips
// the save and the file stays as it was; when only the save fails, the cached tree already holds
// the new value.
bool writeMember(const std::string& section, const std::string& key, Json::Value value,
                 const std::string& file, const std::string& passphrase) {
    Json::Value& root = *jsonDocRoot(file, passphrase);
    return documentWrites::setMember(root, section, key, std::move(value), file) &&
           fileOperation::writeDocumentData(root, file, passphrase);
}

}  // namespace

// The pointer leads into the cache, not to a copy. One tree of each kind is kept, so a call for
// another file can replace what it points at; fetch it anew rather than holding it.
Json::Value* jsonAppRoot(const std::string& file, const std::string& passphrase) {
    return &documentCache::appTree(file, passphrase);
}

bool appRootLoaded(const std::string& file) {
    return documentCache::holdsAppTree(file);
}

Json::Value* jsonDocRoot(const std::string& file, const std::string& passphrase) {
    return &documentCache::documentTree(file, passphrase);
}

// --- Files ---

fileOperation::ByteData fileOperation::readApplicationData(const std::string& name) {
    const std::optional<std::string> contents = files().getFileData(name);
    return contents ? documentFormat::bytesOf(*contents) : ByteData{};
}

fileOperation::ByteData fileOperation::readApplicationData(const std::string& name,
                                                           const std::string& passphrase) {
    return documentFormat::decipher(readApplicationData(name), passphrase);
}

fileOperation::ByteData fileOperation::readDocumentData(const std::string& name) {
    // Only the bytes of the read result are passed on, so a failed read looks the same as an empty
    // file.
    return documentFile::read(fileAppendPath(name)).bytes;
}

fileOperation::ByteData fileOperation::readDocumentData(const std::string& name,
                                                        const std::string& passphrase) {
    return documentFormat::decipher(readDocumentData(name), passphrase);
}

bool fileOperation::writeDocumentData(const ByteData& data, const std::string& name) {
    // Reports success without touching the disk. The test is repeated here because raw bytes can
    // arrive without passing through the tree overloads.
    if (savesGoNowhere()) return true;
    return documentFile::replace(fileAppendPath(name), data);
}

bool fileOperation::writeDocumentData(const ByteData& data, const std::string& name,
                                      const std::string& passphrase) {
    return writeDocumentData(documentFormat::encipher(data, passphrase), name);
}

bool fileOperation::writeDocumentData(const Json::Value& tree, const std::string& name) {
    return writeDocumentData(tree, name, "");
}

bool fileOperation::writeDocumentData(const Json::Value& tree, const std::string& name,
                                      const std::string& passphrase) {
    // Comes before the checks below, so in this mode even a tree that could not be written reports
    // success, and no copy of the original is asked for.
    if (savesGoNowhere()) return true;
    // Saved only when it reads back as it is: the old file is kept otherwise.
    if (const std::optional<std::string> place = documentFormat::unwritablePlace(tree)) {
        stage::log("Not saving %s: %s", name.c_str(), place->c_str());
        return false;
    }
    // Has to stand between the check and the write: a refused tree causes no copy, while a due
    // copy is made before the replacement overwrites the original. If it cannot be made, the save
    // is given up.
    if (!documentCache::keepOriginalIfDue(name)) return false;
    return writeDocumentData(documentFormat::bytesOf(documentFormat::styledText(tree)), name,
                             passphrase);
}

void fileOperation::deleteDocumentData(const std::string& name) {
    // The result of remove is dropped, so deleting a file that is not there passes silently. A
    // later writeDocConfig on the tree still cached creates the file again with the old values.
    std::remove(fileAppendPath(name).c_str());
}

bool fileOperation::keepDocumentAside(const std::string& name, const char* reason) {
    return documentCache::keepAside(name, reason);
}

void fileOperation::keepOriginalBeforeNextSave(const std::string& name, const std::string& reason) {
    documentCache::keepOriginalBeforeNextSave(name, reason);
}

std::vector<std::string> fileOperation::takeDocumentsCopiedAside() {
    return documentCache::takeCopiedAside();
}

std::vector<std::string> fileOperation::takeDocumentsKeptAside() {
    return documentCache::takeKeptAside();
}

std::string fileOperation::getInterfaceFile(const std::string& name) {
    const InterfaceFileChooser& chooser = interfaceFileChooser();
    // An empty std::function tests false, so the name comes back unchanged; calling it while empty
    // would throw std::bad_function_call.
    return chooser ? chooser(name) : name;
}

void fileOperation::setInterfaceFileChooser(InterfaceFileChooser chooser) {
    interfaceFileChooser() = std::move(chooser);
}

std::string fileOperation::fileAppendPath(const std::string& name) {
    // Plain joining with no separator added: the writable path must end in one, or "a.json" would
    // run into the last directory's name.
    return files().getWritablePath() + name;
}

bool fileOperation::docFileExists(const std::string& name) {
    return stage::FileUtils::isFileExist(fileAppendPath(name));
}

bool fileOperation::appFileExists(const std::string& name) {
    return files().isFileExistInBundle(name);
}

int fileOperation::getAppDate(const std::string& name) {
    struct stat status;
    // lstat describes a symbolic link itself, not its target. On Unix systems st_ctime is the last
    // change of the inode, not the creation time.
    if (::lstat(files().fullPathForFilename(name).c_str(), &status) != 0) {
        std::printf("lstat is wrong.\n");
        return 0;
    }
    return static_cast<int>(status.st_ctime);
}

// --- Reads ---

#define STORE_TYPED_READS(Name, Root, OutType)                                                 \
    bool fileOperation::Name(const std::string& section, const std::string& key, OutType* out, \
                             const std::string& file, const std::string& passphrase) {         \
        return documentReads::typed(*Root(file, passphrase), section, key, out);               \
    }
// Each line makes one overload: Root names the function that fetches the tree, OutType the type
// read. The Json::Value reads stay outside the macro because they call documentReads::value with
// an extra flag.
STORE_TYPED_READS(readAppConfig, jsonAppRoot, std::string)
STORE_TYPED_READS(readAppConfig, jsonAppRoot, int)
STORE_TYPED_READS(readAppConfig, jsonAppRoot, bool)
STORE_TYPED_READS(readAppConfig, jsonAppRoot, std::int64_t)
STORE_TYPED_READS(readAppConfig, jsonAppRoot, double)
STORE_TYPED_READS(readDocConfig, jsonDocRoot, std::string)
STORE_TYPED_READS(readDocConfig, jsonDocRoot, int)
STORE_TYPED_READS(readDocConfig, jsonDocRoot, bool)
STORE_TYPED_READS(readDocConfig, jsonDocRoot, std::int64_t)
STORE_TYPED_READS(readDocConfig, jsonDocRoot, double)
#undef STORE_TYPED_READS

bool fileOperation::readAppConfig(const std::string& section, const std::string& key,
                                  Json::Value* out, const std::string& file,
                                  const std::string& passphrase) {
    // Apart from the tree, the last flag is what separates this from the document read, which
    // passes true; an absent value gives null here and "" there.
    return documentReads::value(*jsonAppRoot(file, passphrase), section, key, out, false);
}

bool fileOperation::readDocConfig(const std::string& section, const std::string& key,
                                  Json::Value* out, const std::string& file,
                                  const std::string& passphrase) {
    return documentReads::value(*jsonDocRoot(file, passphrase), section, key, out, true);
}

std::string fileOperation::readAppConfig(const std::string& section, const std::string& key,
                                         const std::string& file, const std::string& passphrase) {
    return documentReads::text(*jsonAppRoot(file, passphrase), section, key);
}

std::string fileOperation::readDocConfig(const std::string& section, const std::string& key,
                                         const std::string& file, const std::string& passphrase) {
    return documentReads::text(*jsonDocRoot(file, passphrase), section, key);
}

Json::Value fileOperation::readAppSection(const std::string& section, const std::string& key,
                                          const std::string& file, const std::string& passphrase) {
    return documentReads::sectionCopy(*jsonAppRoot(file, passphrase), section, key);
}

Json::Value fileOperation::readDocSection(const std::string& section, const std::string& key,
                                          const std::string& file, const std::string& passphrase) {
    return documentReads::sectionCopy(*jsonDocRoot(file, passphrase), section, key);
}

// --- Writes: the cached document tree changed in place, then saved whole ---

bool fileOperation::writeDocConfig(const std::string& section, const std::string& key,
                                   const std::string& value, const std::string& file,
                                   const std::string& passphrase) {
    return writeMember(section, key, Json::Value(value), file, passphrase);
}

// Without this overload a string literal would convert to bool sooner than to std::string, and
// true would be saved. A null pointer is stored as an empty text, since Json::Value cannot be
// built from one.
bool fileOperation::writeDocConfig(const std::string& section, const std::string& key,
                                   const char* value, const std::string& file,
                                   const std::string& passphrase) {
    return writeMember(section, key, Json::Value(value != nullptr ? value : ""), file, passphrase);
}

bool fileOperation::writeDocConfig(const std::string& section, const std::string& key, int value,
                                   const std::string& file, const std::string& passphrase) {
    return writeMember(section, key, Json::Value(value), file, passphrase);
}

bool fileOperation::writeDocConfig(const std::string& section, const std::string& key, bool value,
                                   const std::string& file, const std::string& passphrase) {
    return writeMember(section, key, Json::Value(value), file, passphrase);
}

bool fileOperation::writeDocConfig(const std::string& section, const std::string& key,
                                   std::int64_t value, const std::string& file,
                                   const std::string& passphrase) {
    // std::int64_t and Json::Int64 may be different types of the same width; without the cast the
    // choice of Json::Value constructor could be ambiguous.
    return writeMember(section, key, Json::Value(static_cast<Json::Int64>(value)), file,
                       passphrase);
}

bool fileOperation::writeDocConfig(const std::string& section, const std::string& key, double value,
                                   const std::string& file, const std::string& passphrase) {
    return writeMember(section, key, Json::Value(value), file, passphrase);
}

bool fileOperation::writeDocConfig(const std::string& section, const std::string& key,
                                   Json::Value value, const std::string& file,
                                   const std::string& passphrase) {
    // The value is moved away only on the path that returns here, so it is still whole when
    // setSection gets it below.
    if (!key.empty()) return writeMember(section, key, std::move(value), file, passphrase);
    Json::Value& root = *jsonDocRoot(file, passphrase);
    return documentWrites::setSection(root, section, std::move(value)) &&
           writeDocumentData(root, file, passphrase);
}

bool fileOperation::writeDocConfig(const std::string& section1, const Json::Value& value1,
                                   const std::string& section2, const Json::Value& value2,
                                   const std::string& file, const std::string& passphrase) {
    Json::Value& root = *jsonDocRoot(file, passphrase);
    // Both sections change in memory before the single save. If the second is refused, the first
    // has already changed in the cached tree, but this call writes nothing.
    return documentWrites::setSection(root, section1, value1) &&
           documentWrites::setSection(root, section2, value2) &&
           writeDocumentData(root, file, passphrase);
}

bool fileOperation::writeDocConfig(const std::string& file, const std::string& passphrase) {
    // Serves callers that have edited the tree through jsonDocRoot themselves.
    return writeDocumentData(*jsonDocRoot(file, passphrase), file, passphrase);
}
