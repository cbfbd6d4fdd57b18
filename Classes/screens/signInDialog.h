// The desktop host's sign-in ("signInDialog.ccbi"): a modal pop-up where the
// player types a name (SDL text input, so an input method can compose
// Chinese) or picks one of the players kept on this device, the guest first.
// OK (or Enter) signs in with the typed name, refusing an empty or reserved
// one with a message; a picked row signs in at once. Either goes through the
// host's loadUser call-back, as a phone's sign-in does, then the dialog
// closes and welcomes the player. Cancel (or the back key) just closes.
#pragma once

#include <string>
#include <vector>

#include "bridge/LocalPlayers.h"
#include "frame/SceneClass.h"
#include "stage/input/Keyboard.h"
#include "stage/nodes/Label.h"
#include "stage/nodes/Menu.h"
#include "stage/nodes/MenuItem.h"

class signInDialog : public SceneClass<signInDialog>, public stage::TextReceiver {
    friend SceneClass<signInDialog>;

public:
    // Rows of players shown; the others can still be typed.
    static constexpr int kShownPlayers = 5;
    // Half a blink of the caret, in seconds.
    static constexpr float kCaretBlinkSeconds = 0.5f;
    // How long a refusal or the welcome stays.
    static constexpr float kMessageSeconds = 2.0f;

    // Modal over the scene beneath; the players' rows; the keyboard's focus.
    void afterLoadFromCCB() override;
    // Claims every touch.
    bool onTouchBegan(stage::Touch& touch) override;
    void onExit() override;

    // The typed name: whole characters, at most kMaxPlayerNameCharacters.
    void insertText(const std::string& text) override;
    void deleteBackward() override;
    // Enter: as OK.
    void submitText() override;
    void composeText(const std::string& text) override;

    // Click; signs in with the typed name, or says why it cannot.
    void okClick(stage::Ref* sender);
    // Click; closes.
    void cancelClick(stage::Ref* sender);

    const std::string& getTypedName() const { return typed; }
    // The players' rows, in the order shown, with the identifiers they sign in.
    const std::vector<stage::MenuItem*>& getPlayerRows() const { return rows; }
    const std::vector<std::string>& getRowIdentifiers() const { return rowIds; }

private:
    signInDialog() = default;
    static const MemberTable<signInDialog>& memberTable();
    static const SelectorTable<signInDialog>& selectorTable();

    void addPlayerRows();
    // The row of `player` (highlighted when `current`) that signs it in; null without its picture.
    stage::RefPtr<stage::MenuItemSprite> playerRow(const LocalPlayer& player, bool current);
    void signInAs(const std::string& id, const std::string& name);
    void close();
    void showField();
    void blinkCaret(float dt);

    stage::RefPtr<stage::Label> nameText;   // "nameText": the typed name and the caret
    stage::RefPtr<stage::Menu> playerMenu;  // "playerMenu": the rows go here, top down
    std::vector<stage::MenuItem*> rows;     // children of playerMenu
    std::vector<std::string> rowIds;
    std::string typed;
    std::string composing;  // the input method's text not typed yet
    bool caretShown = true;
};

using signInDialogLoader = CCBClassLoader<signInDialog>;
