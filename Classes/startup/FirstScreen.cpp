#include "startup/FirstScreen.h"

#include <string>
#include <vector>

#include "stage/application/Director.h"
#include "stage/drawing/TextureCache.h"
#include "storage/Localisation.h"

namespace {

// The worded ones named as the Chinese (the device's language is chosen here).
const char* const kFirstScreenPictures[] = {"mainBackground.png", "menu.png", "menu_zh.png",
                                            "buttons.png",        "rank.png", "notices.png"};

}  // namespace

void decodeFirstScreen() {
    std::vector<std::string> pictures;
    for (const char* picture : kFirstScreenPictures) pictures.push_back(nameForDevice(picture));
    stage::Director::shared().getTextureCache().decodeAhead(pictures);
}
