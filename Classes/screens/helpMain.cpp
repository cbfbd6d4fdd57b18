#include "screens/helpMain.h"

#include <algorithm>

#include "audio/PokerAudio.h"
#include "frame/BindingConvention.h"
#include "frame/CCBMyReader.h"
#include "frame/TouchHelpers.h"
#include "stage/application/Director.h"

bool helpMain::onAssignVariable(stage::Ref* target, const std::string& memberName,
                                stage::Node* node) {
    if (target != this) return false;
    return bindMember(memberName, "content", node, content, CCB_BIND_SITE);
}

stage::MenuHandler helpMain::onResolveMenuItemSelector(stage::Ref* target,
                                                       const std::string& selectorName) {
    if (target != this) return {};
    return findSelector<helpMain>(this, selectorName,
                                  {{"helpRulesClick:", &helpMain::helpRulesClick},
                                   {"helpIntroClick:", &helpMain::helpIntroClick},
                                   {"helpOperClick:", &helpMain::helpOperClick},
                                   {"close:", &helpMain::close}});
}

void helpMain::afterLoadFromCCB() {
    setTouchPriority(kModalPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    disableTouchMenu(this, stage::Director::shared().getRunningScene());
    setcontent(kIntroPage);
}

bool helpMain::onTouchBegan(stage::Touch&) {
    return false;
}

void helpMain::showPage(const char* fileName) {
    playerEffect(kClickSound, false);
    setcontent(fileName);
}

void helpMain::helpIntroClick(stage::Ref*) {
    showPage(kIntroPage);
}

void helpMain::helpRulesClick(stage::Ref*) {
    showPage(kRulesPage);
}

void helpMain::helpOperClick(stage::Ref*) {
    showPage(kOperPage);
}

void helpMain::close(stage::Ref*) {
    stage::RefPtr<helpMain> keep(this);
    playerEffect(kClickSound, false);
    restoreTouchMenu(this, stage::Director::shared().getRunningScene());
    removeFromParent(true);
}

void helpMain::setcontent(const std::string& fileName) {
    if (!content) return;
    const stage::Size view = content->getViewSize();
    stage::RefPtr<stage::Node> page = CCBMyReader::nodeFromAutoFile(fileName);
    if (!page) page = stage::Node::create();
    content->setContainer(page);
    stage::Size size =
        page->getChildren().empty() ? stage::Size{} : page->getChildren()[0]->getContentSize();
    size.height = std::max(size.height, view.height);
    content->setContentSize(size);
    content->setContentOffset({0, view.height - size.height}, false);
}
