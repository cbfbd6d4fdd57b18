// A bundle of small scene files and a translation table made for the frame
// tests, with a custom class that records what it is given, and frames of a
// blank texture added to the sprite-frame cache under chosen names.
#pragma once

#include <string>
#include <vector>

#include "frame/SceneClass.h"
#include "stage/drawing/SpriteFrame.h"
#include "stage/nodes/Label.h"
#include "stage/nodes/Menu.h"

// The scratch bundle's root (made once per process).
const std::string& scratchBundle();

// Adds frames of a new blank texture under `names`; returns them in order.
std::vector<stage::SpriteFrame*> addBlankFrames(const std::vector<std::string>& names);

class TestPanel : public SceneClass<TestPanel> {
    friend SceneClass<TestPanel>;

public:
    static void registerLoader();

    void afterLoadFromCCB() override { ++afterLoadCalls; }

    stage::RefPtr<stage::Label> localized;
    stage::RefPtr<stage::Label> infoZh;
    stage::RefPtr<stage::Label> infoEn;
    stage::RefPtr<stage::Menu> buttons;
    int afterLoadCalls = 0;

private:
    TestPanel() = default;
    static const MemberTable<TestPanel>& memberTable() {
        static const MemberTable<TestPanel> members(CCB_BIND_SITE,
                                                    {{"info_localize", &TestPanel::localized},
                                                     {"info_zh", &TestPanel::infoZh},
                                                     {"info_en", &TestPanel::infoEn},
                                                     {"buttons", &TestPanel::buttons}});
        return members;
    }
};
