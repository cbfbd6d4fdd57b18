/*
 * Launches the application delegate on a headless stage, keeps hold of the main menu it brings up,
 * and drives it by taps and frames. After the launch, each press and each frame the notices under
 * the menu are compared with those seen before, which builds a history of when each came and went.
 */
#include "MenuRun.h"

#include <json/value.h>

#include <algorithm>

#include "PlayerRecord.h"
#include "control/BaccaratControl.h"
#include "control/GameClock.h"
#include "stage/application/Director.h"
#include "stage/base/TextRef.h"
#include "storage/GameData.h"
#include "storage/fileOperation.h"
#include "widgets/CCinfoShow.h"

namespace gametest {

void startGiftCountdown(int secondsLeft) {
    int wait = 0;
    fileOperation::readAppConfig(gamedata::System::kSection, gamedata::System::kGiftWait, &wait,
                                 gamedata::kConfigFile, gamedata::passphrase());
    // Stores a start time in the past so that start plus wait falls secondsLeft from now. With a
    // wait of 600 and 10 seconds left, the stored time is 590 seconds ago.
    fileOperation::writeDocConfig(gamedata::UserInfo::kSection, gamedata::UserInfo::kGiftTime,
                                  GameClock::now() - (wait - secondsLeft), gamedata::kCustomFile,
                                  gamedata::passphrase());
}

MenuRun::MenuRun(int width, int height, const std::string& language,
                 const std::function<void()>& prepare)
    : stage(std::make_unique<GameStage>(width, height, language)) {
    prepare();
    stage->driver().launch(delegate);
    stage::Scene* scene = stage::Director::shared().getRunningScene();
    if (scene && !scene->getChildren().empty())
        mainMenu = dynamic_cast<CCmainInterface*>(scene->getChildren()[0].get());
    watchNotices();
}

stage::MenuItemSprite* MenuRun::button(const std::string& frameName) const {
    // Buttons are recognised by the frame name kept as a text object on their normal picture;
    // items without one are passed over.
    for (stage::MenuItemSprite* item : findAll<stage::MenuItemSprite>(mainMenu.get())) {
        auto* name = dynamic_cast<stage::TextRef*>(item->getNormalImage()->getUserObject());
        if (name && name->getText() == frameName) return item;
    }
    return nullptr;
}

void MenuRun::press(const std::string& frameName) {
    // An unknown name taps nothing and reports nothing, so a test that needs the button should
    // check button() first.
    if (stage::MenuItemSprite* item = button(frameName)) stage->tapNode(item);
    watchNotices();
}

void MenuRun::frames(int count) {
    for (int i = 0; i < count; ++i) {
        // Second k of the clock starts with frame 60 k.
        if (++frameNumber % 60 == 0) GameClock::advance(1);
        stage->frames(1);
        watchNotices();
    }
}

// Panels are told apart by address. Pointers in onScreen are only compared, never followed,
// because a panel may be gone by the next look.
void MenuRun::watchNotices() {
    const std::vector<CCinfoShow*> now = findAll<CCinfoShow>(mainMenu.get());
    auto shown = [&](stage::Node* panel) {
        return std::any_of(onScreen.begin(), onScreen.end(),
                           [&](const auto& entry) { return entry.first == panel; });
    };
    for (CCinfoShow* panel : now) {
        if (shown(panel)) continue;
        // The index is taken before the push below, so it points at the notice about to be added.
        // An index stays valid when seen grows, where a pointer might not.
        onScreen.push_back({panel, seen.size()});
        seen.push_back({panel->bound<stage::Label>("info")
                            ? panel->bound<stage::Label>("info")->getString()
                            : "",
                        frameNumber});
    }
    std::erase_if(onScreen, [&](const auto& entry) {
        if (std::find(now.begin(), now.end(), entry.first) != now.end()) return false;
        // The first look that misses the panel sets this; until then it stays at -1.
        seen[entry.second].goneAt = frameNumber;
        return true;
    });
}

}  // namespace gametest
