// A bundle of small scene files and a translation table made for the frame
// tests, with a custom class that records what it is given, and frames of a
// blank texture added to the sprite-frame cache under chosen names.
#pragma once

#include <string>
#include <vector>

#include "frame/BindingConvention.h"
#include "frame/CCBCustomClass.h"
#include "frame/CCBCustomLoader.h"
#include "stage/drawing/SpriteFrame.h"
#include "stage/nodes/Label.h"
#include "stage/nodes/Menu.h"

// The scratch bundle's root (made once per process).
const std::string& scratchBundle();

// Adds frames of a new blank texture under `names`; returns them in order.
std::vector<stage::SpriteFrame*> addBlankFrames(const std::vector<std::string>& names);

class TestPanel : public CCBCustomClass {
public:
    static stage::RefPtr<TestPanel> create() { return stage::RefPtr<TestPanel>(new TestPanel()); }
    static void registerLoader();

    bool onAssignVariable(stage::Ref* target, const std::string& memberName,
                          stage::Node* node) override {
        if (target != this) return false;
        return bindMember(memberName, "info_localize", node, localized, CCB_BIND_SITE) ||
               bindMember(memberName, "info_zh", node, infoZh, CCB_BIND_SITE) ||
               bindMember(memberName, "info_en", node, infoEn, CCB_BIND_SITE) ||
               bindMember(memberName, "buttons", node, buttons, CCB_BIND_SITE);
    }
    void afterLoadFromCCB() override { ++afterLoadCalls; }

    stage::RefPtr<stage::Label> localized;
    stage::RefPtr<stage::Label> infoZh;
    stage::RefPtr<stage::Label> infoEn;
    stage::RefPtr<stage::Menu> buttons;
    int afterLoadCalls = 0;

private:
    TestPanel() = default;
};
