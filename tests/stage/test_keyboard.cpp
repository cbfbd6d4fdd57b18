// Keys and typed text from the driver's events to the keyboard: the back key
// to its handler, text and editing keys to the field with the focus only, and
// nothing lost or misdelivered when the focus moves or a handler replaces
// itself.
#include <gtest/gtest.h>

#include <cstring>

#include "StageFixture.h"
#include "stage/input/Keyboard.h"

namespace stage::testing {
namespace {

// A field that writes down what reaches it.
struct Field : TextReceiver {
    std::string log;
    void insertText(const std::string& text) override { log += "[" + text + "]"; }
    void deleteBackward() override { log += "<"; }
    void submitText() override { log += "!"; }
    void composeText(const std::string& text) override { log += "{" + text + "}"; }
};

class KeyboardTest : public StageTest {
protected:
    void TearDown() override {
        Keyboard::shared().setBackHandler(nullptr);
        Keyboard::shared().detach(&first);
        Keyboard::shared().detach(&second);
        StageTest::TearDown();
    }
    void key(SDL_Keycode code, Uint16 modifiers = KMOD_NONE, Uint8 repeat = 0) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = code;
        event.key.keysym.mod = modifiers;
        event.key.repeat = repeat;
        driver->handleEvent(event);
    }
    void text(Uint32 type, const char* utf8) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_TEXTINPUT) std::strcpy(event.text.text, utf8);
        if (type == SDL_TEXTEDITING) std::strcpy(event.edit.text, utf8);
        driver->handleEvent(event);
    }
    Field first, second;
};

TEST_F(KeyboardTest, TextAndEditingKeysReachOnlyTheFieldWithTheFocus) {
    text(SDL_TEXTINPUT, "lost");  // no field yet: dropped
    Keyboard::shared().attach(&first);
    text(SDL_TEXTEDITING, "ni");
    text(SDL_TEXTINPUT, "你");
    key(SDLK_BACKSPACE);
    key(SDLK_BACKSPACE, KMOD_NONE, 1);  // a held Backspace keeps deleting
    key(SDLK_RETURN);
    key(SDLK_KP_ENTER);
    key(SDLK_RETURN, KMOD_NONE, 1);  // a held Enter submits once
    EXPECT_EQ(first.log, "{ni}[你]<<!!");

    Keyboard::shared().attach(&second);
    Keyboard::shared().detach(&first);  // not the focus any more: no change
    text(SDL_TEXTINPUT, "b");
    EXPECT_EQ(second.log, "[b]");
    EXPECT_EQ(first.log, "{ni}[你]<<!!");
    Keyboard::shared().detach(&second);
    text(SDL_TEXTINPUT, "c");
    EXPECT_EQ(second.log, "[b]");
}

TEST_F(KeyboardTest, EscAndThePhonesBackButtonAreTheBackKeyOncePerPress) {
    int backs = 0;
    EXPECT_FALSE(Keyboard::shared().back());  // no handler
    Keyboard::shared().setBackHandler([&] { ++backs; });
    key(SDLK_ESCAPE);
    key(SDLK_AC_BACK);
    key(SDLK_ESCAPE, KMOD_NONE, 1);  // held: no more
    EXPECT_EQ(backs, 2);
    // A handler may put another in its place while it runs.
    Keyboard::shared().setBackHandler([&] {
        ++backs;
        Keyboard::shared().setBackHandler(nullptr);
    });
    key(SDLK_ESCAPE);
    key(SDLK_ESCAPE);
    EXPECT_EQ(backs, 3);
}

}  // namespace
}  // namespace stage::testing
