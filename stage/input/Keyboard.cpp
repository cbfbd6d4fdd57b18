/*
 * Passes keys to two replaceable handlers and text to one focused receiver, dropping whatever has
 * no taker. A back key counts as taken once its handler has run, while an ordinary key press
 * returns the handler's own answer.
 */
#include "stage/input/Keyboard.h"

#include <utility>

namespace stage {

Keyboard& Keyboard::shared() {
    static Keyboard keyboard;
    return keyboard;
}

void Keyboard::setBackHandler(std::function<void()> handler) {
    backHandler = std::move(handler);
}

bool Keyboard::back() {
    if (!backHandler) return false;
    // A copy: the handler may install another while it runs.
    const std::function<void()> handler = backHandler;
    handler();
    return true;
}

void Keyboard::setKeyHandler(std::function<bool(const KeyPress&)> handler) {
    keyHandler = std::move(handler);
}

bool Keyboard::press(const KeyPress& key) {
    if (!keyHandler) return false;
    const std::function<bool(const KeyPress&)> handler = keyHandler;
    return handler(key);
}

void Keyboard::attach(TextReceiver* receiver) {
    focused = receiver;
}

void Keyboard::detach(TextReceiver* receiver) {
    // A field that has already lost the focus to another must not clear the newer one's.
    if (focused == receiver) focused = nullptr;
}

void Keyboard::typeText(const std::string& text) {
    if (focused && !text.empty()) focused->insertText(text);
}

void Keyboard::deleteBackward() {
    if (focused) focused->deleteBackward();
}

void Keyboard::submitText() {
    if (focused) focused->submitText();
}

void Keyboard::composeText(const std::string& text) {
    // Unlike typed text, an empty string is passed on, because it tells the field that composing
    // is over.
    if (focused) focused->composeText(text);
}

}  // namespace stage
