// The busy indicator: a bar over its "progressSolid" picture that fills 4 %
// a frame and starts again from empty, endlessly. No screen shows it; a scene
// file may use it as its root or as a child.
#pragma once

#include "frame/SceneClass.h"
#include "screens/CCMyProgressTimer.h"
#include "stage/nodes/Sprite.h"

class UIProcess : public SceneClass<UIProcess> {
    friend SceneClass<UIProcess>;

public:
    void afterLoadFromCCB() override;
    void update(float dt) override;

    CCMyProgressTimer* getFillBar() const { return fillBar; }

private:
    UIProcess() = default;
    static const MemberTable<UIProcess>& memberTable();

    CCMyProgressTimer* fillBar = nullptr;
    stage::RefPtr<stage::Sprite> progressSolid;
    float percent = 0;
};

using UIProcessLoader = CCBClassLoader<UIProcess>;
