// A scratch directory: made fresh as "<prefix>-XXXXXX" (under the system's
// temporary directory unless a parent is given) and removed, with everything
// in it, when the object goes.
// The one way tests, benchmarks and tools get a place of their own on disk.
#pragma once

#include <filesystem>
#include <string>

class ScratchDirectory {
public:
    // No directory.
    ScratchDirectory() = default;
    // A new directory "<prefix>-XXXXXX"; path() is empty when it could not be made.
    explicit ScratchDirectory(const std::string& prefix);
    // The same under `parent`.
    ScratchDirectory(const std::string& prefix, const std::filesystem::path& parent);
    ~ScratchDirectory();
    ScratchDirectory(ScratchDirectory&& other) noexcept;
    ScratchDirectory& operator=(ScratchDirectory&& other) noexcept;
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    // The directory ending in '/'; empty when there is none.
    const std::string& path() const { return slashed; }
    // The directory without the trailing '/'; empty when there is none.
    std::filesystem::path directory() const;

private:
    void remove();

    std::string slashed;
};
