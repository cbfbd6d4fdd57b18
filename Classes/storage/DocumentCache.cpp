#include "storage/DocumentCache.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "stage/base/FileUtils.h"
#include "stage/base/Log.h"
#include "storage/DocumentFile.h"
#include "storage/DocumentFormat.h"
#include "storage/StoreNotices.h"

namespace {

stage::FileUtils& files() {
    return stage::FileUtils::shared();
}

std::string documentPath(const std::string& file) {
    return files().getWritablePath() + file;
}

struct TreeCache {
    Json::Value tree;
    std::string lastFile;
    std::string lastCode;

    // True when `file` must be (re)loaded; records the access either way.
    bool access(const std::string& file, const std::string& passphrase) {
        const bool reload = lastFile.empty() || lastFile != file;
        lastFile = file;
        lastCode = passphrase;
        return reload;
    }
};

TreeCache& appCache() {
    static TreeCache cache;
    return cache;
}

TreeCache& docCache() {
    static TreeCache cache;
    return cache;
}

std::vector<std::string>& keptAsideNames() {
    static std::vector<std::string> names;
    return names;
}

std::vector<std::string>& copiedAsideNames() {
    static std::vector<std::string> names;
    return names;
}

// Documents whose original is copied aside before their next save, with why.
std::map<std::string, std::string>& originalsDue() {
    static std::map<std::string, std::string> due;
    return due;
}

void logRepairs(const std::string& file, const documentFormat::TextRepairs& repairs) {
    for (const std::string& place : repairs.repaired)
        stage::log("%s: %s: modified UTF-8 read as UTF-8", file.c_str(), place.c_str());
    for (const std::string& place : repairs.replaced)
        stage::log("%s: %s: text that is no UTF-8 replaced", file.c_str(), place.c_str());
}

void moveAside(const std::string& path, const char* reason) {
    if (std::optional<std::string> aside = documentFile::keepAside(path, reason)) {
        keptAsideNames().push_back(std::move(*aside));
    }
}

// False when the file is missing or does not parse; the tree is then left as it was.
bool loadAppTree(Json::Value& tree, const std::string& file, const std::string& passphrase) {
    const std::optional<std::string> contents = files().getFileData(file);
    const std::string text = documentFormat::documentText(
        contents ? documentFormat::bytesOf(*contents) : documentFormat::Bytes{}, passphrase);
    std::optional<Json::Value> parsed = documentFormat::parseDocument(text);
    if (!parsed) {
        stage::log("App data %s is missing or does not parse", file.c_str());
        return false;
    }
    tree = std::move(*parsed);
    return true;
}

// A missing or empty file is an empty document. A file that cannot be read or
// parsed is kept aside before any save could replace it; the tree then keeps
// what it held (an unreadable file reads as empty). What is no record at all
// (a FIFO, a device, a huge file) stays where it is, unread and never
// overwritten, and the player is told; the tree starts empty.
void loadDocTree(Json::Value& tree, const std::string& file, const std::string& passphrase) {
    const std::string path = documentPath(file);
    if (!stage::FileUtils::isFileExist(path)) {
        tree = Json::Value(Json::objectValue);
        return;
    }
    const documentFile::Contents stored = documentFile::read(path);
    if (stored.fault != documentFile::ReadFault::none) {
        if (stored.fault == documentFile::ReadFault::notARecord) {
            documentFile::leaveAsItIs(path, "is not a regular file of at most 4 MiB");
            storeNotices::post(storeNotices::Kind::recordLeftUnread, path);
        } else {
            moveAside(path, "cannot be read");
        }
        tree = Json::Value(Json::objectValue);
        return;
    }
    const std::string text = documentFormat::documentText(stored.bytes, passphrase);
    documentFormat::TextRepairs repairs;
    std::optional<Json::Value> parsed =
        documentFormat::readStoredDocument(text.empty() ? "{}" : text, repairs);
    if (!parsed) {
        moveAside(path, "does not parse (damaged, or under another key)");
        return;
    }
    logRepairs(file, repairs);
    if (!repairs.replaced.empty())
        documentCache::keepOriginalBeforeNextSave(file, "holds text that is no UTF-8");
    tree = std::move(*parsed);
}

}  // namespace

namespace documentCache {

Json::Value& appTree(const std::string& file, const std::string& passphrase) {
    TreeCache& cache = appCache();
    // A failed load is not remembered: asked again, the file is read again, so a
    // read made before the bundle was in place does not cost the run its data.
    if (cache.access(file, passphrase) && !loadAppTree(cache.tree, file, passphrase)) {
        cache.lastFile.clear();
    }
    return cache.tree;
}

bool holdsAppTree(const std::string& file) {
    return appCache().lastFile == file;
}

Json::Value& documentTree(const std::string& file, const std::string& passphrase) {
    TreeCache& cache = docCache();
    if (cache.access(file, passphrase)) loadDocTree(cache.tree, file, passphrase);
    return cache.tree;
}

bool keepAside(const std::string& file, const char* reason) {
    originalsDue().erase(file);
    const std::size_t before = keptAsideNames().size();
    moveAside(documentPath(file), reason);
    TreeCache& cache = docCache();
    if (cache.lastFile == file) cache.tree = Json::Value(Json::objectValue);
    return keptAsideNames().size() > before;
}

void keepOriginalBeforeNextSave(const std::string& file, const std::string& reason) {
    originalsDue().emplace(file, reason);
}

bool keepOriginalIfDue(const std::string& file) {
    const auto due = originalsDue().find(file);
    if (due == originalsDue().end()) return true;
    const std::string path = documentPath(file);
    if (stage::FileUtils::isFileExist(path)) {
        std::optional<std::string> copy = documentFile::keepCopyAside(path, due->second.c_str());
        if (!copy) return false;
        copiedAsideNames().push_back(std::move(*copy));
    }
    originalsDue().erase(due);
    return true;
}

std::vector<std::string> takeKeptAside() {
    std::vector<std::string> names;
    names.swap(keptAsideNames());
    return names;
}

std::vector<std::string> takeCopiedAside() {
    std::vector<std::string> names;
    names.swap(copiedAsideNames());
    return names;
}

}  // namespace documentCache
