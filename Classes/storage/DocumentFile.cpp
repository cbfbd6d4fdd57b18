/*
 * Saves, reads and sets aside whole files so that a save cut short leaves the old file in place. A
 * save goes to a temporary sibling, is flushed, renamed over the target, and then the directory
 * and the platform storage are synced. Files that must not be lost are entered in a process-wide
 * table, which replace() consults first and refuses to write over. A copy kept aside is read whole
 * and then written through the same steps as a save.
 */
#include "storage/DocumentFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>

#include "stage/base/FileUtils.h"
#include "stage/base/Log.h"
#include "stage/base/StorageSync.h"
#include "storage/StoreNotices.h"

namespace documentFile {

namespace {

// A file is told by its device, inode and last status change: one put in its
// place since is not protected, even where it reuses the inode.
struct FileIdentity {
    dev_t device;
    ino_t inode;
    // Writing, renaming or changing the mode of a file moves this time on, and utimes cannot set
    // it back.
    timespec changed;

    bool operator==(const FileIdentity& other) const {
        return device == other.device && inode == other.inode &&
               changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
    }
};

std::optional<FileIdentity> identityAt(const std::string& path) {
    struct stat status;
    // lstat describes a symbolic link itself, not its target, which matches rename(): that too
    // replaces or moves the link.
    if (::lstat(path.c_str(), &status) != 0) return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino, status.st_ctim};
}

// The files that no save may replace, by the path they were found at.
std::map<std::string, FileIdentity>& protectedFiles() {
    // Lives as long as the process. Entries are not removed; protecting the same path again
    // overwrites the identity held for it.
    static std::map<std::string, FileIdentity> files;
    return files;
}

void protect(const std::string& path) {
    if (const std::optional<FileIdentity> identity = identityAt(path))
        protectedFiles()[path] = *identity;
}

bool isProtected(const std::string& path) {
    const auto found = protectedFiles().find(path);
    // When nothing stands at the path any more, identityAt() gives nullopt, which equals no
    // identity, so a save may create the file.
    return found != protectedFiles().end() && identityAt(path) == found->second;
}

// write() may take less than it is given: of 10000 bytes it may accept 4096, and the next round
// then offers the remaining 5904. An interrupted call is repeated; a result of 0 counts as
// failure, which keeps the loop from spinning.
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
    // The slash stays, "saves/a" giving "saves/", so that the result can be compared with
    // getWritablePath(), to which file names are appended directly.
    return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

// A file left by a save that was cut short is stale: it goes before the new one is made.
int createAfresh(const std::string& path) {
    ::unlink(path.c_str());
    return stage::FileUtils::createNewFile(path);
}

bool writeFlushed(const std::string& path, const std::vector<unsigned char>& bytes) {
    int descriptor = createAfresh(path);
    // The writable directory is made once per run; one removed since is made again.
    const std::string directory = directoryOf(path);
    // Only a missing writable directory is made again. A path in any other directory, or another
    // error, fails the write.
    if (descriptor < 0 && errno == ENOENT &&
        directory == stage::FileUtils::shared().getWritablePath() &&
        stage::FileUtils::makeDirectories(directory)) {
        descriptor = stage::FileUtils::createNewFile(path);
    }
    if (descriptor < 0) return false;
    // The flush must succeed before the caller renames; otherwise the new name could reach the
    // disk ahead of the data.
    const bool written =
        writeAll(descriptor, bytes.data(), bytes.size()) && ::fsync(descriptor) == 0;
    // close() stands first so that the descriptor is released even after a failed write; its own
    // error fails the save too.
    return ::close(descriptor) == 0 && written;
}

// Makes the rename itself durable.
void syncDirectoryOf(const std::string& path) {
    const int descriptor = ::open(directoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // No failure is reported from here: the rename has already taken effect, and only its
    // durability is in question.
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
    // The first file of a second has no number, the next ends in "-2", then "-3", so two files set
    // aside within one second do not replace each other.
    for (int n = 2; stage::FileUtils::isFileExist(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}

// The whole regular file open at `descriptor`, up to kLargestDocument bytes;
// a file that grew past it since it was measured is not read either.
Contents readOpened(int descriptor) {
    struct stat status;
    // The checks use the open descriptor, so they hold for the very file that is read, even if
    // another is put at the path meanwhile.
    if (::fstat(descriptor, &status) != 0 || S_ISDIR(status.st_mode))
        return {{}, ReadFault::cannotRead};
    if (!S_ISREG(status.st_mode) || static_cast<std::size_t>(status.st_size) > kLargestDocument)
        return {{}, ReadFault::notARecord};
    Contents contents;
    unsigned char chunk[16384];
    // A file of exactly 4 MiB fills 256 chunks and passes this test once more, so that the next
    // read can return 0 and end it as complete. One byte more leaves the loop and is refused.
    while (contents.bytes.size() <= kLargestDocument) {
        const ssize_t got = ::read(descriptor, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return {{}, ReadFault::cannotRead};
        if (got == 0) return contents;
        contents.bytes.insert(contents.bytes.end(), chunk, chunk + got);
    }
    return {{}, ReadFault::notARecord};
}

}  // namespace

bool replace(const std::string& path, const std::vector<unsigned char>& bytes) {
    // This comes before anything is written, so a refused save leaves no temporary file and posts
    // no notice.
    if (isProtected(path)) {
        stage::log("Not saving %s: the file there is not to be overwritten", path.c_str());
        return false;
    }
    // Being in the same directory keeps both names on one file system, which rename() needs to
    // swap them in one step.
    const std::string temporary = path + ".saving";
    if (!writeFlushed(temporary, bytes) || ::rename(temporary.c_str(), path.c_str()) != 0) {
        stage::log("Could not save %s: %s", path.c_str(), std::strerror(errno));
        ::unlink(temporary.c_str());
        storeNotices::post(storeNotices::Kind::savesFailing, directoryOf(path));
        return false;
    }
    syncDirectoryOf(path);
    // From here on the new contents already stand at the path; false tells the caller that they
    // may not last.
    if (!stage::syncStorage()) {
        stage::log("Could not save %s: the records could not be kept", path.c_str());
        storeNotices::post(storeNotices::Kind::savesFailing, directoryOf(path));
        return false;
    }
    return true;
}

std::optional<std::string> keepAside(const std::string& path, const char* reason) {
    const std::string aside = asideName(path);
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        stage::log("%s %s and it could not be kept aside (%s); it will not be overwritten",
                   path.c_str(), reason, std::strerror(errno));
        // The file still stands at its path, so the next save would replace it; the table entry
        // makes replace() refuse.
        protect(path);
        return std::nullopt;
    }
    stage::log("%s %s; kept aside as %s", path.c_str(), reason, aside.c_str());
    return aside;
}

std::optional<std::string> keepCopyAside(const std::string& path, const char* reason) {
    const Contents original = read(path);
    const std::string aside = asideName(path);
    // A faulty read stops before replace(), so no empty copy is left to pass for the original.
    if (original.fault != ReadFault::none || !replace(aside, original.bytes)) {
        stage::log("%s %s and no copy of it could be kept aside", path.c_str(), reason);
        return std::nullopt;
    }
    stage::log("%s %s; a copy is kept aside as %s", path.c_str(), reason, aside.c_str());
    return aside;
}

Contents read(const std::string& path) {
    // Non-blocking, so that opening a FIFO does not wait for a writer.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return {{}, ReadFault::cannotRead};
    Contents contents = readOpened(descriptor);
    ::close(descriptor);
    return contents;
}

void leaveAsItIs(const std::string& path, const char* reason) {
    stage::log("%s %s; it is left as it is and will not be overwritten", path.c_str(), reason);
    protect(path);
}

}  // namespace documentFile
