// Pictures of every screen for looking at the whole game at once: walks the
// screens of the layout check at one size and language and saves each as
// OUT_DIR/NN-<screen>.png, numbered in the order a player meets them.
//
// Usage: screen_gallery OUT_DIR WIDTHxHEIGHT en|zh
#include <cstdio>
#include <filesystem>
#include <string>

#include "ScreenWalk.h"

using namespace gametest;

namespace {

int usage() {
    std::fprintf(stderr, "usage: screen_gallery OUT_DIR WIDTHxHEIGHT en|zh\n");
    return 2;
}

bool shoot(const Screen& screen, int number, ScreenSize size, const std::string& language,
           const std::string& folder) {
    ScreenOnStage on(size, language);
    if (!screen.show(on)) {
        std::fprintf(stderr, "%s did not open\n", screen.name);
        return false;
    }
    // One more frame draws what the last step changed.
    on.game().frames(1);
    std::string prefix = std::to_string(number);
    if (prefix.size() < 2) prefix.insert(prefix.begin(), '0');
    prefix += '-';
    return on.game().driver().savePng(folder + "/" + prefix + screen.name + ".png");
}

}  // namespace

int main(int argc, char** argv) {
    ScreenSize size{};
    if (argc != 4 || std::sscanf(argv[2], "%dx%d", &size.width, &size.height) != 2 ||
        size.width <= 0 || size.height <= 0)
        return usage();
    const std::string language = argv[3];
    if (language != "en" && language != "zh") return usage();
    std::error_code error;
    std::filesystem::create_directories(argv[1], error);
    bool allShot = true;
    int number = 0;
    for (const auto* screens : {&menuScreens(), &tableScreens(), &scorePanelScreens()}) {
        for (const Screen& screen : *screens)
            allShot = shoot(screen, ++number, size, language, argv[1]) && allShot;
    }
    return allShot ? 0 : 1;
}
