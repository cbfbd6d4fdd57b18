// The engine's file utilities: the bundle root given at start-up, an ordered
// list of resolution directories searched before it, the player's writable
// directory, full paths, existence tests and whole-file reads. Plain POSIX, no
// SDL. All paths are UTF-8; directory paths handed out end in '/'.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace stage {

class FileUtils {
public:
    // The process-wide instance, created on first use.
    static FileUtils& shared();

    // The bundle root (the desktop build's Resources folder). A missing trailing
    // '/' is added. Relative names are looked up under it.
    void setBundleRoot(const std::string& directory);
    const std::string& getBundleRoot() const { return bundleRoot; }

    // Directories (relative to the bundle root) searched in order before the
    // bundle root itself; replaces any earlier list.
    void setSearchResolutionsOrder(const std::vector<std::string>& directories);
    const std::vector<std::string>& getSearchResolutionsOrder() const { return resolutionOrder; }

    // The application name used for the default writable directory.
    void setAppName(const std::string& name);

    // Overrides the writable directory (command line, tests); an empty path
    // goes back to the default. A missing trailing '/' is added.
    void setWritablePath(const std::string& directory);

    // The writable directory, ending in '/': the override, else
    // $XDG_DATA_HOME/<app>/ (absolute only), else ~/.local/share/<app>/.
    // Created when missing; once made, the same directory is not made again
    // (a save that finds it gone makes it with makeDirectories).
    std::string getWritablePath() const;

    // mkdir -p of `path` (a trailing '/' is fine); an existing directory is
    // success. False when a part cannot be made.
    static bool makeDirectories(const std::string& path);

    // The user's home directory: $HOME, else the home of the account in the
    // user database; "/tmp" only when neither is known.
    static std::string homeDirectory();

    // Absolute names are returned as they are. A relative name is looked up in
    // each resolution directory, then at the bundle root; the first existing
    // path is returned, else the path it would have at the bundle root.
    std::string fullPathForFilename(const std::string& filename) const;

    // Whether a file (or directory) exists at this full path.
    static bool isFileExist(const std::string& fullPath);

    // Whether `relativeName` exists directly under the bundle root, without
    // the resolution directories.
    bool isFileExistInBundle(const std::string& relativeName) const;

    // Whether anything stands at this full path, a link that leads nowhere included.
    static bool isPathTaken(const std::string& fullPath);

    // Creates a new file at a full path and opens it for writing: never an
    // existing file, and never through a symbolic link (O_CREAT | O_EXCL |
    // O_NOFOLLOW), so a link planted at a predictable name cannot send the
    // bytes elsewhere. The descriptor, owned by the caller; -1 (errno set) when
    // anything stands there or it cannot be created.
    static int createNewFile(const std::string& fullPath);

    // The whole content of the file at a full path; nothing when it is missing
    // or cannot be read.
    static std::optional<std::string> readWholeFile(const std::string& fullPath);

    // The whole content of a bundle file, found through fullPathForFilename.
    std::optional<std::string> getFileData(const std::string& filename) const;

private:
    FileUtils() = default;

    std::string bundleRoot = "./";
    std::vector<std::string> resolutionOrder;
    std::string appName = "baccarat";
    std::string writablePathOverride;
    mutable std::string madeWritablePath;  // the writable directory last made sure of
};

}  // namespace stage
