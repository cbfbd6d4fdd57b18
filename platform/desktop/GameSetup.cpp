#include "GameSetup.h"

#include <filesystem>

#include "stage/base/DeviceLanguage.h"
#include "stage/base/FileUtils.h"

namespace desktop {

namespace {

// The stage hands out the bundle root and the writable path as full paths, so
// a relative directory given on the command line is taken from the working
// directory now, before anything is looked up in it.
std::string fromWorkingDirectory(const std::string& directory) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(directory, error);
    return error ? directory : absolute.lexically_normal().string();
}

}  // namespace

std::string defaultResourcesDir() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "Resources";
    return (program.parent_path() / ".." / ".." / "Resources").lexically_normal().string();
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
    driver.openAudioDevice = !options.headless;
    driver.title = "Baccarat";
    driver.resizable = true;
    return driver;
}

}  // namespace desktop
