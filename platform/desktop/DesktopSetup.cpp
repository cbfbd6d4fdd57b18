#include "DesktopSetup.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "stage/base/DeviceLanguage.h"
#include "stage/base/FileUtils.h"
#include "storage/Localisation.h"

namespace desktop {

namespace {

constexpr char kInstalledBundle[] = "share/games/baccarat";
constexpr char kDesktopId[] = "com.vexmoor.baccarat";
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

// The program file running, when the system tells.
std::optional<std::string> runningProgram() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    return program.string();
}

// Whether the program in `directory` is an installed one, with its bundle in
// share/games beside it, rather than the build tree's.
bool isInstalled(const std::filesystem::path& directory) {
    return stage::FileUtils::isFileExist(
        (directory / ".." / kInstalledBundle / kBundleMark).lexically_normal().string());
}

}  // namespace

std::string resourcesDirFor(const std::string& program) {
    const std::filesystem::path directory = std::filesystem::path(program).parent_path();
    const std::filesystem::path bundle = isInstalled(directory)
                                             ? directory / ".." / kInstalledBundle
                                             : directory / ".." / ".." / "Resources";
    return bundle.lexically_normal().string();
}

std::string defaultResourcesDir() {
    const std::optional<std::string> program = runningProgram();
    return program ? resourcesDirFor(*program) : "Resources";
}

std::string windowIconFor(const std::string& program) {
    const std::filesystem::path directory = std::filesystem::path(program).parent_path();
    const std::filesystem::path icons = isInstalled(directory)
                                            ? directory / ".." / "share" / "icons"
                                            : directory / ".." / ".." / "icons";
    return (icons / "hicolor" / "64x64" / "apps" / kIconName).lexically_normal().string();
}

std::string defaultWindowIcon() {
    const std::optional<std::string> program = runningProgram();
    return program ? windowIconFor(*program) : "";
}

void nameTheWindowClass() {
    // SDL reads these when it opens the window; a user's own choice stays.
    setenv("SDL_VIDEO_X11_WMCLASS", kDesktopId, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", kDesktopId, 0);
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
    driver.title = TRANS("银月牌局");
    driver.resizable = true;
    return driver;
}

}  // namespace desktop
