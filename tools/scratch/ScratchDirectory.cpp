/*
 * Ties a directory's life to one string: a non-empty slashed means this object owns the directory
 * and must remove it, an empty one means it owns nothing.
 */
#include "scratch/ScratchDirectory.h"

#include <stdlib.h>

#include <system_error>
#include <utility>

namespace {

std::filesystem::path systemTemporaryDirectory() {
    // The error_code form reports failure without throwing, so the fallback can be used.
    std::error_code error;
    const std::filesystem::path parent = std::filesystem::temp_directory_path(error);
    return error ? std::filesystem::path("/tmp") : parent;
}

}  // namespace

ScratchDirectory::ScratchDirectory(const std::string& prefix)
    : ScratchDirectory(prefix, systemTemporaryDirectory()) {}

ScratchDirectory::ScratchDirectory(const std::string& prefix, const std::filesystem::path& parent) {
    std::string pattern = (parent / prefix).string() + "-XXXXXX";
    // mkdtemp writes the chosen name over the X's in pattern itself. On failure slashed stays
    // empty, and the destructor has nothing to remove.
    if (mkdtemp(pattern.data()) != nullptr) slashed = pattern + "/";
}

ScratchDirectory::~ScratchDirectory() {
    remove();
}

ScratchDirectory::ScratchDirectory(ScratchDirectory&& other) noexcept
    : slashed(std::exchange(other.slashed, {})) {}

ScratchDirectory& ScratchDirectory::operator=(ScratchDirectory&& other) noexcept {
    if (this != &other) {
        // The directory held so far goes first, or its name would be lost. The self-move test
        // keeps an object from deleting its own directory.
        remove();
        slashed = std::exchange(other.slashed, {});
    }
    return *this;
}

std::filesystem::path ScratchDirectory::directory() const {
    if (slashed.empty()) return {};
    return std::filesystem::path(slashed.substr(0, slashed.size() - 1));
}

void ScratchDirectory::remove() {
    if (slashed.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(slashed, ignored);
    slashed.clear();
}
