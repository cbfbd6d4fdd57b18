// The help pop-up over the table ("helpMain.ccbi"): three tabs, a close
// button and a scroll view showing one page at a time, each page a scene
// file of its own loaded afresh at its top. While the help is open every menu
// and touch-enabled custom layer beneath it is switched off; closing switches
// them back on. The tab of the shown page stands out; a hint under the view
// says when the page goes on below it, and the view ends between two lines.
#pragma once

#include <string>

#include "frame/SceneClass.h"
#include "stage/nodes/Label.h"
#include "stage/nodes/MenuItem.h"
#include "stage/nodes/ScrollView.h"

class helpMain : public SceneClass<helpMain> {
    friend SceneClass<helpMain>;

public:
    // The pages the tabs show; the first is shown on opening.
    static constexpr char kIntroPage[] = "helpIntro.ccbi";
    static constexpr char kRulesPage[] = "helpRules.ccbi";
    static constexpr char kOperPage[] = "helpOper.ccbi";

    // Takes touches at -128 (claiming none), switches off the scene beneath
    // and shows the introduction.
    void afterLoadFromCCB() override;
    // Claims nothing: the help's own buttons and scroll view take the touches.
    bool onTouchBegan(stage::Touch& touch) override;

    void helpIntroClick(stage::Ref* sender);
    void helpRulesClick(stage::Ref* sender);
    void helpOperClick(stage::Ref* sender);
    // Click, switch the scene beneath back on, close.
    void close(stage::Ref* sender);

    // Shows the page `fileName` in the scroll view, its top at the view's top.
    void setcontent(const std::string& fileName);

private:
    helpMain() = default;
    static const MemberTable<helpMain>& memberTable();
    static const SelectorTable<helpMain>& selectorTable();

    // The tab of `fileName`, null for another name.
    stage::MenuItem* tabOf(const std::string& fileName) const;
    void showPage(const char* fileName);
    void markTab(const std::string& fileName);
    // Ends the view between two lines of the page that starts at its top.
    void fitViewToLines(stage::Node* page);
    void showScrollHint();

    stage::RefPtr<stage::ScrollView> content;  // "content": the view the pages scroll in
    stage::RefPtr<stage::MenuItem> introTab;   // "introTab", "rulesTab", "operTab": the tabs
    stage::RefPtr<stage::MenuItem> rulesTab;
    stage::RefPtr<stage::MenuItem> operTab;
    stage::RefPtr<stage::Label> scrollHint;  // "scrollHint_localize": more of the page below
    stage::Rect fullView;                    // the view as the file places it
};

using helpMainLoader = CCBClassLoader<helpMain>;
