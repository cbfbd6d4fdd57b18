// The loading bar between the main menu and the table ("progressBar.ccbi"):
// it fills 4 % a frame, whatever the frame time, tells a step call-back every
// new percentage (4, 8, ..., 100, then 104), and on the 26th frame shows its
// target scene; when that cannot be opened, it removes itself and enables the
// menus of the screen beneath again.
#pragma once

#include <functional>
#include <string>

#include "frame/SceneClass.h"
#include "screens/CCMyProgressTimer.h"
#include "stage/nodes/Sprite.h"

// Percent added every frame.
inline constexpr float kProgressStep = 4;

class CCMyProgressBar : public SceneClass<CCMyProgressBar> {
    friend SceneClass<CCMyProgressBar>;

public:
    // Called with the step call-back's target and the new percentage.
    using TickCallback = std::function<void(stage::Ref* target, float percent)>;

    // Clears the call-back and the bar, hides the picture, starts the frames.
    void afterLoadFromCCB() override;
    void update(float dt) override;

    // The scene file shown when the bar is full.
    void setShowScence(const std::string& name) { targetScene = name; }
    // The step call-back: `callback` of `target` (not held).
    template <typename T>
    void setTickCallback(T* target, void (T::*callback)(float)) {
        tickTarget = target;
        tickCallback = [callback](stage::Ref* t, float percent) {
            (static_cast<T*>(t)->*callback)(percent);
        };
    }

    CCMyProgressTimer* getFillBar() const { return fillBar; }

private:
    CCMyProgressBar() = default;
    static const MemberTable<CCMyProgressBar>& memberTable();

    std::string targetScene;
    stage::Ref* tickTarget = nullptr;  // not held
    TickCallback tickCallback;
    CCMyProgressTimer* fillBar = nullptr;        // a child of this layer once made
    stage::RefPtr<stage::Sprite> progressSolid;  // "progressSolid": the full bar's picture
    float percent = 0;
};

using CCMyProgressBarLoader = CCBClassLoader<CCMyProgressBar>;
