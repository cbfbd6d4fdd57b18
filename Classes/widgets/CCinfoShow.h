// Pop-up messages: a panel with one text in the middle of the screen that
// fades in, stays for a given time and removes itself. "showInfo.ccbi" is the
// plain look, "showInfoGreat.ccbi" the festive one; both have a CCinfoShow
// root and an "info" label whose parent gives the text area. Callers
// translate the text first.
#pragma once

#include <string>

#include "frame/SceneClass.h"
#include "stage/nodes/Label.h"

class CCinfoShow : public SceneClass<CCinfoShow> {
    friend SceneClass<CCinfoShow>;

public:
    static constexpr float kFadeInSeconds = 0.3f;
    // Width the text keeps clear inside its area.
    static constexpr float kTextMargin = 16;
    // The smallest size a long text is shrunk to.
    static constexpr float kSmallestFontSize = 9;

    // Puts `text` into the panel, wrapping inside the area of the label's
    // parent, in a smaller font when it has more lines than the area holds.
    void show(const std::string& text);
    // Removes the panel from its parent, with clean-up.
    void callBack();
    // The text shown, as given to show().
    const std::string& shownText() const;
    // The scene file the panel came from (its look).
    const std::string& getSceneFile() const { return sceneFile; }
    void setSceneFile(const std::string& file) { sceneFile = file; }

private:
    CCinfoShow() = default;
    static const MemberTable<CCinfoShow>& memberTable();

    stage::RefPtr<stage::Label> info;  // "info": the message
    std::string sceneFile;             // "showInfo.ccbi" or "showInfoGreat.ccbi"
};

using CCinfoShowLoader = CCBClassLoader<CCinfoShow>;

// Shows `text` for `seconds` after a 0.3 s fade-in over `parent` (none: the
// topmost child of the running scene), at the centre of the design area in
// the parent's space. The message showing, if any, goes at once; when it
// says the same over the same parent it stays in sight and its time starts over.
void ShowMessage(stage::Node* parent, std::string text, float seconds);
// The same with the festive panel.
void ShowMessageGreat(stage::Node* parent, std::string text, float seconds);
// Removes the message showing, if any.
void HideMessages();
