// Keys and typed text. The driver hands over the back key (Esc on a
// desktop, the back button of a phone) and what the user types: SDL's text
// input delivers whole characters, so an input method can compose Chinese.
// The back key goes to the one handler the game installs; typed text and the
// editing keys go to the text field that has the focus; the keys that move
// and press the menus' focus ring go to it (MenuFocus.h), and the others, as
// key presses, to the one key handler the game installs. Main thread only.
#pragma once

#include <functional>
#include <string>

namespace stage {

// A text field that can take the keyboard's focus.
class TextReceiver {
public:
    virtual ~TextReceiver() = default;
    // Whole characters typed (UTF-8).
    virtual void insertText(const std::string& text) = 0;
    // Backspace: the character before the caret goes.
    virtual void deleteBackward() = 0;
    // Return or Enter.
    virtual void submitText() = 0;
    // What the input method is composing, not typed yet; empty when it is done.
    virtual void composeText(const std::string& text) { (void)text; }
};

// A key that is neither typing nor the back key.
enum class Key {
    Tab,
    Enter,
    Space,
    Up,
    Down,
    Left,
    Right,
    PageUp,
    PageDown,
    Backspace,
    F1,
    Character
};

struct KeyPress {
    Key key = Key::Character;
    char character = 0;  // Key::Character: the key's lower-case letter or digit
    bool shift = false;
};

class Keyboard {
public:
    static Keyboard& shared();

    // What other keys do (empty: nothing); the handler tells whether it took the key.
    void setKeyHandler(std::function<bool(const KeyPress&)> handler);
    // A key pressed; false when no handler took it.
    bool press(const KeyPress& key);

    // What the back key does (empty: nothing).
    void setBackHandler(std::function<void()> handler);
    // The back key was pressed; false when no handler took it.
    bool back();

    // Gives the focus to `receiver` (not held: it must detach before it goes).
    void attach(TextReceiver* receiver);
    // Takes the focus from `receiver` if it has it.
    void detach(TextReceiver* receiver);
    // The field with the focus, or null: the driver asks the platform for text
    // input (an on-screen keyboard, an input method) while there is one.
    TextReceiver* focus() const { return focused; }

    // From the driver: to the field with the focus, if any.
    void typeText(const std::string& text);
    void deleteBackward();
    void submitText();
    void composeText(const std::string& text);

private:
    Keyboard() = default;

    std::function<void()> backHandler;
    std::function<bool(const KeyPress&)> keyHandler;
    TextReceiver* focused = nullptr;
};

}  // namespace stage
