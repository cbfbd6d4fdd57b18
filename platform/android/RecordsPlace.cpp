/*
 * Empties the old records folder into `home` one regular file at a time. It returns `home`
 * whatever happens, so a failed move costs a log line and not the start.
 */
#include "RecordsPlace.h"

#include <filesystem>
#include <system_error>

#include "stage/base/Log.h"

namespace android {

namespace {

void moveUp(const std::filesystem::path& file, const std::filesystem::path& home) {
    const std::filesystem::path target = home / file.filename();
    std::error_code error;
    // On POSIX, rename silently replaces an existing target, so this test is what protects the
    // file already in `home`.
    if (std::filesystem::exists(target, error)) {
        stage::log("android: %s stays where it is: %s is there already", file.c_str(),
                   target.c_str());
        return;
    }
    std::filesystem::rename(file, target, error);
    if (error) stage::log("android: cannot move %s up: %s", file.c_str(), error.message().c_str());
}

}  // namespace

std::string recordsDirectory(const std::string& home) {
    const std::filesystem::path old = std::filesystem::path(home) / kOldRecordsFolder;
    std::error_code error;
    if (!std::filesystem::is_directory(old, error)) return home;
    for (const auto& entry : std::filesystem::directory_iterator(old, error)) {
        if (entry.is_regular_file(error)) moveUp(entry.path(), home);
    }
    // A file left behind or a subfolder makes this fail; the error is dropped and the next call
    // tries again.
    std::filesystem::remove(old, error);  // only when empty
    return home;
}

}  // namespace android
