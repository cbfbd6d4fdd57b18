/*
 * Creates a uniquely named directory on construction and deletes it with its contents on
 * destruction; an empty path marks failure.
 */
#include "sim/TemporaryDataDirectory.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

std::string defaultParent() {
    if (access("/dev/shm", W_OK | X_OK) == 0) return "/dev/shm";
    const char* tmp = std::getenv("TMPDIR");
    return tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
}

}  // namespace

TemporaryDataDirectory::TemporaryDataDirectory(const std::string& parent) {
    std::string base = parent.empty() ? defaultParent() : parent;
    std::string pattern = base + "/baccarat-sim-XXXXXX";
    // mkdtemp overwrites the X characters in place, so it needs a writable, null-terminated
    // buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) != nullptr) directory = std::string(name.data()) + "/";
}

TemporaryDataDirectory::~TemporaryDataDirectory() {
    if (directory.empty()) return;
    // With an error code, a failed removal doesn't throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
}
