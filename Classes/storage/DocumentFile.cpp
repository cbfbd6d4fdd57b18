#include "storage/DocumentFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <set>

#include "stage/base/FileUtils.h"
#include "stage/base/Log.h"
#include "stage/base/StorageSync.h"

namespace documentFile {

namespace {

std::set<std::string>& protectedPaths() {
    static std::set<std::string> paths;
    return paths;
}

bool writeAll(int descriptor, const unsigned char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(descriptor, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

std::string directoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

int openForWriting(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

bool writeFlushed(const std::string& path, const std::vector<unsigned char>& bytes) {
    int descriptor = openForWriting(path);
    // The writable directory is made once per run; one removed since is made again.
    const std::string directory = directoryOf(path);
    if (descriptor < 0 && errno == ENOENT &&
        directory == stage::FileUtils::shared().getWritablePath() &&
        stage::FileUtils::makeDirectories(directory)) {
        descriptor = openForWriting(path);
    }
    if (descriptor < 0) return false;
    const bool written =
        writeAll(descriptor, bytes.data(), bytes.size()) && ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && written;
}

// Makes the rename itself durable.
void syncDirectoryOf(const std::string& path) {
    const int descriptor = ::open(directoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

std::string asideName(const std::string& path) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    const std::string base = path + ".damaged-" + stamp;
    std::string name = base;
    for (int n = 2; stage::FileUtils::isFileExist(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}

}  // namespace

bool replace(const std::string& path, const std::vector<unsigned char>& bytes) {
    if (protectedPaths().count(path) != 0) {
        stage::log("Not saving %s: the damaged file there could not be kept aside", path.c_str());
        return false;
    }
    const std::string temporary = path + ".saving";
    if (!writeFlushed(temporary, bytes) || ::rename(temporary.c_str(), path.c_str()) != 0) {
        stage::log("Could not save %s: %s", path.c_str(), std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    syncDirectoryOf(path);
    if (!stage::syncStorage()) {
        stage::log("Could not save %s: the records could not be kept", path.c_str());
        return false;
    }
    return true;
}

std::optional<std::string> keepAside(const std::string& path, const char* reason) {
    const std::string aside = asideName(path);
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        stage::log("%s %s and it could not be kept aside (%s); it will not be overwritten",
                   path.c_str(), reason, std::strerror(errno));
        protectedPaths().insert(path);
        return std::nullopt;
    }
    stage::log("%s %s; kept aside as %s", path.c_str(), reason, aside.c_str());
    return aside;
}

std::optional<std::string> keepCopyAside(const std::string& path, const char* reason) {
    const std::optional<std::vector<unsigned char>> original = read(path);
    const std::string aside = asideName(path);
    if (!original || !replace(aside, *original)) {
        stage::log("%s %s and no copy of it could be kept aside", path.c_str(), reason);
        return std::nullopt;
    }
    stage::log("%s %s; a copy is kept aside as %s", path.c_str(), reason, aside.c_str());
    return aside;
}

std::optional<std::vector<unsigned char>> read(const std::string& path) {
    const std::optional<std::string> contents = stage::FileUtils::readWholeFile(path);
    if (!contents) return std::nullopt;
    return std::vector<unsigned char>(contents->begin(), contents->end());
}

}  // namespace documentFile
