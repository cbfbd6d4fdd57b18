#include "storage/DocumentCache.h"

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
    std::optional<Json::Value> parsed = documentFormat::parseDocument(text.empty() ? "{}" : text);
    if (!parsed) {
        moveAside(path, "does not parse (damaged, or under another key)");
        return;
    }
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

Json::Value& documentTree(const std::string& file, const std::string& passphrase) {
    TreeCache& cache = docCache();
    if (cache.access(file, passphrase)) loadDocTree(cache.tree, file, passphrase);
    return cache.tree;
}

bool keepAside(const std::string& file, const char* reason) {
    const std::size_t before = keptAsideNames().size();
    moveAside(documentPath(file), reason);
    TreeCache& cache = docCache();
    if (cache.lastFile == file) cache.tree = Json::Value(Json::objectValue);
    return keptAsideNames().size() > before;
}

std::vector<std::string> takeKeptAside() {
    std::vector<std::string> names;
    names.swap(keptAsideNames());
    return names;
}

}  // namespace documentCache
