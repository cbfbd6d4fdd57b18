/*
 * Brings the game up on a test stage and drives it with made-up input. The order in the
 * constructor matters: the stage opens, the desktop host is installed, the caller's preparation
 * runs, and then the delegate is launched. Keys, text and window events become SDL events for the
 * driver, while press() looks an item up by picture name and taps it.
 */
#include "DesktopRun.h"

#include <cstring>

#include "bridge/GameHost.h"
#include "stage/base/TextRef.h"
#include "stage/input/Keyboard.h"
#include "widgets/CCinfoShow.h"

namespace desktoptest {

DesktopRun::DesktopRun(const std::string& language, const std::function<void()>& prepare, int width,
                       int height)
    : stage(std::make_unique<gametest::GameStage>(width, height, language)) {
    host = std::make_unique<desktop::DesktopHost>(
        desktop::ShareOutlets{[this](const std::string& text) { clipboard.push_back(text); },
                              [this](const std::string& path) {
                                  // The path is noted even when failure is asked for; the && then
                                  // skips the writing, so no file appears.
                                  pictures.push_back(path);
                                  return !picturesFail && driver().savePngAsNewFile(path);
                              }});
    desktop::installDesktopHost(*host);
    prepare();
    driver().launch(delegate);
}

DesktopRun::~DesktopRun() {
    // The host and the keyboard handlers are global, so they are cleared before the members they
    // may refer to are destroyed.
    installGameHost(nullptr);
    stage::Keyboard::shared().setBackHandler(nullptr);
    stage::Keyboard::shared().setKeyHandler(nullptr);
}

stage::MenuItemSprite* DesktopRun::button(stage::Node* root, const std::string& frameName) {
    for (stage::MenuItemSprite* item : gametest::findAll<stage::MenuItemSprite>(root)) {
        if (!item->getNormalImage()) continue;
        // The picture's name is read from the TextRef attached to the image; items without one are
        // passed over.
        auto* name = dynamic_cast<stage::TextRef*>(item->getNormalImage()->getUserObject());
        if (name && name->getText() == frameName) return item;
    }
    return nullptr;
}

bool DesktopRun::press(const std::string& frameName) {
    stage::MenuItemSprite* item = button(stage::Director::shared().getRunningScene(), frameName);
    if (!item) return false;
    stage->tapNode(item);
    return true;
}

void DesktopRun::key(SDL_Keycode key, Uint16 modifiers) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    driver().handleEvent(event);
}

void DesktopRun::type(const std::string& text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // The event starts zeroed and the last byte is not written, so the text stays terminated;
    // longer text is cut.
    std::strncpy(event.text.text, text.c_str(), sizeof event.text.text - 1);
    driver().handleEvent(event);
}

void DesktopRun::windowEvent(Uint8 windowEvent) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = windowEvent;
    driver().handleEvent(event);
}

std::vector<std::string> DesktopRun::messages() const {
    std::vector<std::string> texts;
    for (CCinfoShow* panel :
         gametest::findAll<CCinfoShow>(stage::Director::shared().getRunningScene())) {
        if (panel->bound<stage::Label>("info"))
            texts.push_back(panel->bound<stage::Label>("info")->getString());
    }
    return texts;
}

}  // namespace desktoptest
