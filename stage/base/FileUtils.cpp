/*
 * Resolves names to paths under the bundle root and the player's writable directory, and wraps the
 * POSIX calls that test, create and read files. Bundle reads go through fullPathForFilename and
 * then readWholeFile. The shared instance holds the settings, and paths are worked out from them
 * on each call, so a changed setting counts from the next call on.
 */
#include "stage/base/FileUtils.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "stage/base/Log.h"

namespace stage {

namespace {

std::string withTrailingSeparator(std::string directory) {
    // An empty directory stays empty rather than becoming "/"; setWritablePath relies on this, as
    // an empty override selects the default.
    if (!directory.empty() && directory.back() != '/') directory += '/';
    return directory;
}

std::string defaultDataHome() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative or empty XDG_DATA_HOME is ignored, as the XDG base directory specification asks.
    if (dataHome != nullptr && dataHome[0] == '/') return withTrailingSeparator(dataHome);
    return withTrailingSeparator(FileUtils::homeDirectory()) + ".local/share/";
}

}  // namespace

FileUtils& FileUtils::shared() {
    static FileUtils instance;
    return instance;
}

void FileUtils::setBundleRoot(const std::string& directory) {
    bundleRoot = withTrailingSeparator(directory.empty() ? "./" : directory);
}

void FileUtils::setSearchResolutionsOrder(const std::vector<std::string>& directories) {
    resolutionOrder = directories;
}

void FileUtils::setAppName(const std::string& name) {
    appName = name;
}

void FileUtils::setWritablePath(const std::string& directory) {
    writablePathOverride = withTrailingSeparator(directory);
}

std::string FileUtils::getWritablePath() const {
    const std::string path = writablePathOverride.empty()
                                 ? defaultDataHome() + withTrailingSeparator(appName)
                                 : writablePathOverride;
    // Every save asks for the path: the directory is made once, not per save.
    if (path == madeWritablePath) return path;
    // Only a success is remembered, so a failed attempt is repeated on the next call; the path is
    // returned in both cases. A new override differs from the remembered path and is made in turn.
    if (makeDirectories(path)) {
        madeWritablePath = path;
    } else {
        log("FileUtils: cannot create the writable directory %s", path.c_str());
    }
    return path;
}

bool FileUtils::makeDirectories(const std::string& path) {
    const std::string directory = withTrailingSeparator(path);
    // Starting at 1 skips the root slash. For "/a/b" the added trailing slash yields the prefixes
    // "/a" and "/a/b", parents first, since mkdir makes one level at a time.
    for (std::size_t slash = directory.find('/', 1); slash != std::string::npos;
         slash = directory.find('/', slash + 1)) {
        const std::string prefix = directory.substr(0, slash);
        if (::mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    return true;
}

std::string FileUtils::homeDirectory() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return home;
    // Started without HOME (env -i, some service managers): the player's data
    // still belongs in the home directory, not in a /tmp that is wiped.
    std::vector<char> buffer(16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    // getpwuid_r also returns 0 when the account has no entry, leaving found null, so both are
    // tested. pw_dir points into buffer; the return copies it into a string before the buffer
    // goes.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr && found->pw_dir[0] == '/')
        return found->pw_dir;
    return "/tmp";
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty() || filename.front() == '/') return filename;
    for (const std::string& directory : resolutionOrder) {
        const std::string candidate = bundleRoot + withTrailingSeparator(directory) + filename;
        if (isFileExist(candidate)) return candidate;
    }
    // The path at the root is returned untested, so a missing file shows only when the caller
    // opens it.
    return bundleRoot + filename;
}

bool FileUtils::isFileExist(const std::string& fullPath) {
    struct stat status;
    return !fullPath.empty() && ::stat(fullPath.c_str(), &status) == 0;
}

bool FileUtils::isPathTaken(const std::string& fullPath) {
    struct stat status;
    return !fullPath.empty() && ::lstat(fullPath.c_str(), &status) == 0;
}

int FileUtils::createNewFile(const std::string& fullPath) {
    // O_EXCL makes the existence test and the creation one step, leaving no gap between them.
    // O_CLOEXEC keeps the descriptor out of programs started through exec.
    return ::open(fullPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
}

bool FileUtils::isFileExistInBundle(const std::string& relativeName) const {
    if (relativeName.empty()) return false;
    return isFileExist(relativeName.front() == '/' ? relativeName : bundleRoot + relativeName);
}

std::optional<std::string> FileUtils::readWholeFile(const std::string& fullPath) {
    std::FILE* file = std::fopen(fullPath.c_str(), "rb");
    if (file == nullptr) return std::nullopt;
    std::string contents;
    char chunk[16384];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) contents.append(chunk, got);
    // fread returns 0 at the end of the file and on an error alike; ferror tells them apart and
    // has to be asked before fclose. A partial read is dropped, while an empty file gives an empty
    // string.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return contents;
}

std::optional<std::string> FileUtils::getFileData(const std::string& filename) const {
    return readWholeFile(fullPathForFilename(filename));
}

}  // namespace stage
