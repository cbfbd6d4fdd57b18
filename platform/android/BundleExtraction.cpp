/*
 * Copies the game's assets into ordinary files under a root directory and records the finished
 * copy with a stamp file. extractBundle returns at once when the stamp matches; otherwise it
 * removes the stamp, copies the top level and then each bundle directory through copyDirectory,
 * and writes the new stamp last. The stamp therefore stands for a complete copy, which holds only
 * while that order is kept.
 */
#include "BundleExtraction.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "stage/base/FileUtils.h"
#include "stage/base/Log.h"

namespace android {
namespace {

constexpr char kStampFile[] = ".bundle-stamp";

bool writeFile(const std::filesystem::path& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    return static_cast<bool>(out);
}

bool isBundleDirectory(const std::string& name) {
    const auto& directories = bundleDirectories();
    return std::find(directories.begin(), directories.end(), name) != directories.end();
}

// Every readable file directly in `directory`; other entries (sub-directories,
// what the system keeps among the assets) are passed over.
bool copyDirectory(AssetSource& assets, const std::string& directory,
                   const std::filesystem::path& target) {
    std::error_code error;
    std::filesystem::create_directories(target, error);
    for (const std::string& name : assets.list(directory)) {
        // The top listing names directories too; these get their own pass in extractBundle, so
        // they are not tried as files here.
        if (directory.empty() && isBundleDirectory(name)) continue;
        const std::optional<std::string> content =
            assets.read(directory.empty() ? name : directory + "/" + name);
        if (!content) continue;
        if (!writeFile(target / name, *content)) {
            stage::log("android: cannot write the bundle file %s", (target / name).c_str());
            return false;
        }
    }
    return !error;
}

}  // namespace

const std::vector<std::string>& bundleDirectories() {
    static const std::vector<std::string> directories = {
        "HD", "SD", "phoneHD", "phoneSD", "interfaceiPhone", "androidSound"};
    return directories;
}

bool extractBundle(AssetSource& assets, const std::string& root, const std::string& stamp) {
    const std::filesystem::path top(root);
    const auto written = stage::FileUtils::readWholeFile((top / kStampFile).string());
    // Only the stamp is compared; the copied files themselves are not looked at again.
    if (written && *written == stamp) return true;
    std::error_code error;
    // Once the old stamp is gone, a copy that stops halfway cannot pass for the earlier build's
    // complete one.
    std::filesystem::remove(top / kStampFile, error);
    bool whole = copyDirectory(assets, "", top);
    for (const std::string& directory : bundleDirectories()) {
        // copyDirectory stands left of && so that it runs even after an earlier directory failed;
        // one failure still keeps the stamp from being written.
        whole = copyDirectory(assets, directory, top / directory) && whole;
    }
    return whole && writeFile(top / kStampFile, stamp);
}

}  // namespace android
