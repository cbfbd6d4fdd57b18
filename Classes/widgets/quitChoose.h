// The modal question dialog with OK and Cancel ("quitChoose.ccbi"): the code
// that shows it plugs in what each button does. While open it claims every
// touch at priority -128, so nothing underneath reacts; its own menu,
// registered after it, still works. Either button plays the click, runs its
// call-back (if set) and then closes the dialog. infoMessage,
// chooseMatchAlert, matchRetry and gameWin are the same dialog under other
// class names.
#pragma once

#include <functional>
#include <string>

#include "frame/SceneClass.h"
#include "stage/nodes/Label.h"

class quitChoose : public SceneClass<quitChoose> {
    friend SceneClass<quitChoose>;

public:
    // A button's action: called with the call-back target and argument.
    using DialogCallback = std::function<void(stage::Ref* target, stage::Ref* argument)>;

    // `operation` of T as a dialog call-back.
    template <typename T>
    static DialogCallback callbackOf(void (T::*operation)(stage::Ref*)) {
        return [operation](stage::Ref* target, stage::Ref* argument) {
            (static_cast<T*>(target)->*operation)(argument);
        };
    }

    // Clears the call-backs and the argument; takes touches at -128, swallowing.
    void afterLoadFromCCB() override;
    // Claims every touch.
    bool onTouchBegan(stage::Touch& touch) override;

    void okClick(stage::Ref* sender);
    void cancelClick(stage::Ref* sender);

    // The question asked: `chinese` in the Chinese text, `english` in the English one.
    void setQuestion(const std::string& chinese, const std::string& english);

    DialogCallback okCallback;               // what OK does; none after loading
    DialogCallback cancelCallback;           // what Cancel does; none after loading
    stage::Ref* callbackTarget = nullptr;    // receiver of both, not held
    stage::Ref* callbackArgument = nullptr;  // passed to them, not held

protected:
    quitChoose() = default;

private:
    static const MemberTable<quitChoose>& memberTable();
    static const SelectorTable<quitChoose>& selectorTable();

    void close(DialogCallback callback);

    stage::RefPtr<stage::Label> infoZh;  // "info_zh": the question in Chinese
    stage::RefPtr<stage::Label> infoEn;  // "info_en": the question in English
};

// The same dialog under the other class names scene files may use.
#define QUIT_CHOOSE_VARIANT(Name)                                                       \
    class Name : public quitChoose {                                                    \
    public:                                                                             \
        static stage::RefPtr<Name> create() { return stage::RefPtr<Name>(new Name()); } \
                                                                                        \
    private:                                                                            \
        Name() = default;                                                               \
    }
QUIT_CHOOSE_VARIANT(infoMessage);
QUIT_CHOOSE_VARIANT(chooseMatchAlert);
QUIT_CHOOSE_VARIANT(matchRetry);
QUIT_CHOOSE_VARIANT(gameWin);
#undef QUIT_CHOOSE_VARIANT

using quitChooseLoader = CCBClassLoader<quitChoose>;
using infoMessageLoader = CCBClassLoader<infoMessage>;
using chooseMatchAlertLoader = CCBClassLoader<chooseMatchAlert>;
using matchRetryLoader = CCBClassLoader<matchRetry>;
using gameWinLoader = CCBClassLoader<gameWin>;
