#include "DesktopSetup.h"

#include <filesystem>

#include "stage/base/DeviceLanguage.h"
#include "stage/base/FileUtils.h"
#include "storage/Localisation.h"

namespace desktop {

namespace {

constexpr char kInstalledBundle[] = "share/baccarat";
constexpr char kIconName[] = "com.vexmoor.baccarat.png";
// The installed bundle is told from the build tree's by the data file it holds.
constexpr char kBundleMark[] = "config.dat";

// The stage hands out the bundle root and the writable path as full paths, so
// a relative directory given on the command line is taken from the working
// directory now, before anything is looked up in it.
std::string fromWorkingDirectory(const std::string& directory) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(directory, error);
    return error ? directory : absolute.lexically_normal().string();
}

}  // namespace

std::string resourcesDirFor(const std::string& program) {
    const std::filesystem::path directory = std::filesystem::path(program).parent_path();
    const std::filesystem::path installed =
        (directory / ".." / kInstalledBundle).lexically_normal();
    if (stage::FileUtils::isFileExist((installed / kBundleMark).string()))
        return installed.string();
    return (directory / ".." / ".." / "Resources").lexically_normal().string();
}

std::string defaultResourcesDir() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "Resources";
    return resourcesDirFor(program.string());
}

std::string windowIconFor(const std::string& bundleRoot) {
    const std::filesystem::path icons = std::filesystem::path(bundleRoot) / ".." / "icons";
    return (icons / "hicolor" / "64x64" / "apps" / kIconName).lexically_normal().string();
}

void configureFiles(const DesktopOptions& options) {
    stage::FileUtils& files = stage::FileUtils::shared();
    files.setBundleRoot(fromWorkingDirectory(options.resourcesDir.empty() ? defaultResourcesDir()
                                                                          : options.resourcesDir));
    files.setAppName("baccarat");
    if (!options.dataDir.empty()) files.setWritablePath(fromWorkingDirectory(options.dataDir));
    if (!options.language.empty()) stage::setDeviceLanguage(options.language);
}

stage::DriverOptions driverOptionsFor(const DesktopOptions& options) {
    stage::DriverOptions driver;
    driver.width = options.width;
    driver.height = options.height;
    driver.headless = options.headless;
    driver.openAudioDevice = (!options.headless || options.sound) && !options.mute;
    driver.title = TRANS("皇家百家乐");
    driver.resizable = true;
    return driver;
}

}  // namespace desktop
