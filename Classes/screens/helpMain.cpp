/*
 * Loads one help page at a time into a scroll view and matches the tabs, the view's height and the
 * scroll hint to it. A tab click passes through showPage, which adds the sound, to setcontent,
 * where the page is loaded and fitted before it becomes the view's container. Fitting starts from
 * fullView, saved on loading before a page has changed the view. The touch switch-off on loading
 * is undone only in close, so the pop-up should be dismissed through it.
 */
#include "screens/helpMain.h"

#include <algorithm>

#include "audio/PokerAudio.h"
#include "frame/CCBMyReader.h"
#include "frame/TouchHelpers.h"
#include "screens/HelpPageFlow.h"
#include "stage/application/Director.h"

namespace {

// Tabs of the pages not shown are dimmed to this grey.
constexpr unsigned char kOtherTabShade = 150;
constexpr float kShownTabScale = 1.08f;

}  // namespace

const MemberTable<helpMain>& helpMain::memberTable() {
    static const MemberTable<helpMain> members(CCB_BIND_SITE,
                                               {{"content", &helpMain::content},
                                                {"introTab", &helpMain::introTab},
                                                {"rulesTab", &helpMain::rulesTab},
                                                {"operTab", &helpMain::operTab},
                                                {"scrollHint_localize", &helpMain::scrollHint}});
    return members;
}

const SelectorTable<helpMain>& helpMain::selectorTable() {
    static const SelectorTable<helpMain> selectors{{"helpRulesClick:", &helpMain::helpRulesClick},
                                                   {"helpIntroClick:", &helpMain::helpIntroClick},
                                                   {"helpOperClick:", &helpMain::helpOperClick},
                                                   {"close:", &helpMain::close}};
    return selectors;
}

void helpMain::afterLoadFromCCB() {
    setTouchPriority(kModalPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    disableTouchMenu(this, stage::Director::shared().getRunningScene());
    if (content) {
        fullView = stage::Rect(content->getPositionX(), content->getPositionY(),
                               content->getViewSize().width, content->getViewSize().height);
        content->setScrollHandler([this](stage::ScrollView&) { showScrollHint(); });
    }
    // Called directly rather than through showPage, so opening makes no click.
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
    // Holds the pop-up until the function ends, as removal may release its last other reference.
    stage::RefPtr<helpMain> keep(this);
    playerEffect(kClickSound, false);
    restoreTouchMenu(this, stage::Director::shared().getRunningScene());
    removeFromParent(true);
}

stage::MenuItem* helpMain::tabOf(const std::string& fileName) const {
    if (fileName == kIntroPage) return introTab.get();
    if (fileName == kRulesPage) return rulesTab.get();
    if (fileName == kOperPage) return operTab.get();
    return nullptr;
}

void helpMain::markTab(const std::string& fileName) {
    for (stage::MenuItem* tab : {introTab.get(), rulesTab.get(), operTab.get()}) {
        if (!tab) continue;
        // For an unknown page name tabOf gives null, which matches no tab here, so all of them are
        // dimmed.
        const bool shown = tab == tabOf(fileName);
        const unsigned char shade = shown ? 255 : kOtherTabShade;
        tab->setColor({shade, shade, shade});
        tab->setScale(shown ? kShownTabScale : 1.0f);
    }
}

void helpMain::fitViewToLines(stage::Node* page) {
    if (fullView.size.height <= 0) return;
    stage::Node* sheet = page->getChildren().empty() ? nullptr : page->getChildren()[0].get();
    helpflow::flowPage(sheet);
    const float height = helpflow::wholeLinesHeight(sheet, fullView.size.height);
    content->setViewSize({fullView.size.width, height});
    // Shortening the view must not move its top edge, so the bottom rises instead: with y 40 and
    // height 200, a fitted height of 190 puts the view at y 50.
    content->setPosition(fullView.origin.x, fullView.getMaxY() - height);
}

void helpMain::showScrollHint() {
    if (!scrollHint || !content) return;
    // The offset is negative while part of the page lies below the view and 0 at its end; the
    // margin of 1 ignores tiny remainders.
    scrollHint->setVisible(content->getContentOffset().y < -1);
}

void helpMain::setcontent(const std::string& fileName) {
    if (!content) return;
    markTab(fileName);
    stage::RefPtr<stage::Node> page = CCBMyReader::nodeFromAutoFile(fileName);
    // An empty node stands in for a page that fails to load, so the previous page does not stay
    // under the new tab.
    if (!page) page = stage::Node::create();
    fitViewToLines(page.get());
    // Read after the fit, which may have changed the height.
    const stage::Size view = content->getViewSize();
    content->setContainer(page);
    stage::Size size =
        page->getChildren().empty() ? stage::Size{} : page->getChildren()[0]->getContentSize();
    // A page shorter than the view is counted as equally high, which makes the offset below 0 and
    // hides the hint.
    size.height = std::max(size.height, view.height);
    content->setContentSize(size);
    // Puts the page's top at the view's top: a view of 190 and a page of 500 give -310.
    content->setContentOffset({0, view.height - size.height}, false);
    showScrollHint();
}
