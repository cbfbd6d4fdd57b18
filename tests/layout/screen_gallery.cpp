// Pictures of every screen for looking at the whole game at once: walks the
// screens of the layout check at one size and language and saves each as
// OUT_DIR/<screen>.png.
//
// Usage: screen_gallery OUT_DIR WIDTHxHEIGHT en|zh
#include <cstdio>
#include <string>

#include "ScreenWalk.h"

using namespace gametest;

namespace {

int usage() {
    std::fprintf(stderr, "usage: screen_gallery OUT_DIR WIDTHxHEIGHT en|zh\n");
    return 2;
}

bool shoot(const Screen& screen, ScreenSize size, const std::string& language,
           const std::string& folder) {
    ScreenOnStage on(size, language);
    if (!screen.show(on)) {
        std::fprintf(stderr, "%s did not open\n", screen.name);
        return false;
    }
    // One more frame draws what the last step changed.
    on.game().frames(1);
    return on.game().driver().savePng(folder + "/" + screen.name + ".png");
}

}  // namespace

int main(int argc, char** argv) {
    ScreenSize size{};
    if (argc != 4 || std::sscanf(argv[2], "%dx%d", &size.width, &size.height) != 2 ||
        size.width <= 0 || size.height <= 0)
        return usage();
    const std::string language = argv[3];
    if (language != "en" && language != "zh") return usage();
    bool allShot = true;
    for (const auto* screens : {&menuScreens(), &tableScreens()}) {
        for (const Screen& screen : *screens) allShot = shoot(screen, size, language, argv[1]) && allShot;
    }
    return allShot ? 0 : 1;
}
