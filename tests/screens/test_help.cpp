// The help pop-up: it opens on the introduction at its top, the tabs load
// their pages afresh at their tops, a short page fills the view, the pages
// drag in the scroll view and are English on English devices, and nothing
// beneath reacts until the help is closed. The shown page's tab stands out,
// a hint shows while the page goes on below the view, and a page's texts
// stand one even gap apart.
#include <gtest/gtest.h>

#include <algorithm>

#include "PopUpRun.h"
#include "audio/PokerAudio.h"
#include "screens/HelpPageFlow.h"
#include "screens/helpMain.h"
#include "screens/helpPages.h"
#include "stage/nodes/Label.h"
#include "stage/nodes/ScrollView.h"
#include "stage/reader/Pictures.h"

using namespace gametest;

namespace {

// Drives the help pop-up headless, running each test once in "zh" and once in "en". SetUp opens a
// fresh pop-up; a test then presses a button found by its picture's name, or hands a page file
// straight to setcontent, and reads the result back from the scroll view bound as "content". Most
// checks rest on that view's vertical offset: it is the view's height minus the page's height at
// the page's top and 0 at its end, so going down a page raises it.
class Help : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        run = std::make_unique<PopUpRun>(1136, 640, GetParam());
        help = run->open<helpMain>("helpMain.ccbi");
        // A failed ASSERT in SetUp also skips the test's body, so the tests use the pop-up and its
        // view without checking them again.
        ASSERT_NE(help, nullptr);
        ASSERT_NE(help->bound<stage::ScrollView>("content"), nullptr);
    }
    // Looked up anew at each call, because loading a page puts another node here. Don't keep the
    // result across a setcontent or a tab press.
    stage::Node* page() const { return help->bound<stage::ScrollView>("content")->getContainer(); }
    // Whether the page's top is at the top of the view.
    bool atTop() const {
        // A 900-point page in a 600-point view is at its top at 600 - 900 = -300. The comparison
        // is exact, so even a small drift counts as not at the top.
        const stage::ScrollView* view = help->bound<stage::ScrollView>("content");
        return view->getContentOffset().y ==
               view->getViewSize().height - view->getContentSize().height;
    }
    stage::MenuItemSprite* button(const std::string& frame) const {
        // The names ending in _zh find the buttons in the English run too. The first match is
        // returned, and null when no button has the picture.
        for (stage::MenuItemSprite* item : findAll<stage::MenuItemSprite>(help)) {
            if (stage::pictureNameOf(*item->getNormalImage()) == frame) return item;
        }
        return nullptr;
    }
    void press(const std::string& frame) {
        stage::MenuItemSprite* item = button(frame);
        // A failed ASSERT returns from this helper alone; the calling test goes on to its next
        // check.
        ASSERT_NE(item, nullptr) << frame;
        run->game().tapNode(item);
    }

    // Members are destroyed in reverse order, so the reference to the pop-up is let go before the
    // run it was opened in.
    std::unique_ptr<PopUpRun> run;
    stage::RefPtr<helpMain> help;
};

TEST_P(Help, OpensOnTheIntroductionAtItsTop) {
    EXPECT_NE(dynamic_cast<helpIntro*>(page()), nullptr);
    EXPECT_GT(help->bound<stage::ScrollView>("content")->getContentSize().height,
              help->bound<stage::ScrollView>("content")->getViewSize().height);
    EXPECT_TRUE(atTop());
}

struct Tab {
    const char* frame;
    bool (*isPage)(stage::Node*);
};
// The rules tab comes twice in a row, so pressing the tab of the page already shown must load it
// again too.
const Tab kTabs[] = {
    {"btnHelpRules_zh.png", [](stage::Node* n) { return dynamic_cast<helpRules*>(n) != nullptr; }},
    {"btnHelpRules_zh.png", [](stage::Node* n) { return dynamic_cast<helpRules*>(n) != nullptr; }},
    {"btnHelpOper_zh.png", [](stage::Node* n) { return dynamic_cast<helpOper*>(n) != nullptr; }},
    {"btnHelpIntro_zh.png", [](stage::Node* n) { return dynamic_cast<helpIntro*>(n) != nullptr; }},
};

TEST_P(Help, EachTabClicksAndShowsItsPageAfreshAtItsTop) {
    for (const Tab& tab : kTabs) {
        SCOPED_TRACE(tab.frame);
        // Scroll the page shown down a little first.
        help->bound<stage::ScrollView>("content")->setContentOffset(
            help->bound<stage::ScrollView>("content")->getContentOffset() + stage::Vec2(0, 40));
        // Without this, a page that had not moved would make the atTop() check after the press
        // prove nothing.
        ASSERT_FALSE(atTop());
        // Kept for comparing addresses alone; the old page may be gone once the tab is pressed.
        const stage::Node* before = page();
        stage::AudioEngine::shared().clearRecord();
        press(tab.frame);
        EXPECT_EQ(effectsPlayed(kClickSound), 1);
        EXPECT_TRUE(tab.isPage(page()));
        EXPECT_NE(page(), before) << "loaded again";
        EXPECT_TRUE(atTop());
        EXPECT_GE(help->bound<stage::ScrollView>("content")->getContentSize().height,
                  help->bound<stage::ScrollView>("content")->getViewSize().height);
    }
}

TEST_P(Help, TheShownPagesTabStandsOutAndAHintShowsWhileThePageGoesOn) {
    for (const char* file : {helpMain::kRulesPage, helpMain::kOperPage, helpMain::kIntroPage}) {
        SCOPED_TRACE(file);
        help->setcontent(file);
        const std::pair<const char*, const char*> tabs[] = {{helpMain::kRulesPage, "rulesTab"},
                                                            {helpMain::kOperPage, "operTab"},
                                                            {helpMain::kIntroPage, "introTab"}};
        for (const auto& [other, tabMember] : tabs) {
            const stage::MenuItem* tab = help->bound<stage::MenuItem>(tabMember);
            ASSERT_NE(tab, nullptr);
            // This compares pointers, not text. It works because both lists take their names from
            // the same helpMain constants; an equal string from elsewhere might not match.
            EXPECT_EQ(tab->getColor().r, other == file ? 255 : 150) << other;
        }
        ASSERT_NE(help->bound<stage::Label>("scrollHint_localize"), nullptr);
        EXPECT_TRUE(help->bound<stage::Label>("scrollHint_localize")->isVisible());
        // No frame is run before the next check, so the hint has to follow the offset at once.
        help->bound<stage::ScrollView>("content")->setContentOffset({0, 0});  // scrolled to its end
        EXPECT_FALSE(help->bound<stage::Label>("scrollHint_localize")->isVisible());
    }
    // Such a page is stretched to the view's height, so its top and its end share the offset 0 and
    // nothing is left below.
    help->setcontent("showInfo.ccbi");  // shorter than the view
    EXPECT_FALSE(help->bound<stage::Label>("scrollHint_localize")->isVisible());
}

TEST_P(Help, APagesTextsStandOneEvenGapApart) {
    for (const char* file : {helpMain::kRulesPage, helpMain::kOperPage, helpMain::kIntroPage}) {
        SCOPED_TRACE(file);
        help->setcontent(file);
        const stage::Node* sheet = page()->getChildren().front().get();
        std::vector<stage::Rect> boxes;
        for (const auto& child : sheet->getChildren()) {
            // Backdrop and pictures are left out. The gaps below come out right only if the sheet
            // holds its texts from top to bottom.
            if (dynamic_cast<stage::Label*>(child.get())) boxes.push_back(child->getBoundingBox());
        }
        ASSERT_GE(boxes.size(), 3u);
        // Y grows upwards: if one text's bottom is at 500 and the next one's top at 480, the gap
        // is 20.
        for (size_t i = 1; i < boxes.size(); ++i)
            EXPECT_NEAR(boxes[i - 1].getMinY() - boxes[i].getMaxY(), helpflow::kParagraphGap, 0.01);
        // The page ends as far below its last text as it starts above its first.
        EXPECT_NEAR(boxes.back().getMinY(),
                    sheet->getContentSize().height - boxes.front().getMaxY(), 0.01);
    }
}

// The roads' small marks stay beside their texts, whatever the language made
// of the texts' lengths, and are never stretched like the page's backdrop.
TEST_P(Help, PicturesStayBesideTheirTexts) {
    help->setcontent(helpMain::kOperPage);
    const stage::Node* sheet = page()->getChildren().front().get();
    // The latest text passed in the sheet's order; a picture is measured against the text that
    // comes before it.
    const stage::Label* text = nullptr;
    int pictures = 0;
    for (const auto& child : sheet->getChildren()) {
        if (auto* label = dynamic_cast<const stage::Label*>(child.get())) {
            text = label;
            continue;
        }
        if (!text) continue;  // the backdrop
        ++pictures;
        const stage::Rect box = child->getBoundingBox();
        const stage::Rect beside = text->getBoundingBox();
        EXPECT_LE(box.getMaxX(), beside.getMinX()) << pictures;
        EXPECT_LE(box.getMaxY(), beside.getMaxY()) << pictures;
        // With the text's top at 400, the picture must lie between 376 and 400.
        EXPECT_GE(box.getMinY(), beside.getMaxY() - 24) << pictures << ": by its text's first line";
        EXPECT_LT(box.size.height, 24) << pictures;
    }
    // Keeps the test from passing when the loop met no pictures at all.
    EXPECT_EQ(pictures, 7);
}

TEST_P(Help, TheMouseWheelScrollsThePage) {
    help->setcontent(helpMain::kOperPage);
    stage::ScrollView* view = help->bound<stage::ScrollView>("content");
    const float top = view->getContentOffset().y;
    const stage::Vec2 centre =
        view->convertToWorldSpace({view->getViewSize().width / 2, view->getViewSize().height / 2});
    EXPECT_TRUE(run->game().driver().wheel(centre, -2));  // down the page
    EXPECT_FLOAT_EQ(view->getContentOffset().y, top + 2 * stage::ScrollView::kWheelStep);
    // Five steps back after two down would overshoot the top by three, so this shows the offset
    // being held there.
    run->game().driver().wheel(centre, 5);  // back up, no further than its top
    EXPECT_FLOAT_EQ(view->getContentOffset().y, top);
}

TEST_P(Help, APageDragsInTheView) {
    stage::ScrollView* view = help->bound<stage::ScrollView>("content");
    const stage::Vec2 start = view->getContentOffset();
    const stage::Vec2 inside =
        view->convertToWorldSpace({view->getViewSize().width / 2, view->getViewSize().height / 2});
    stage::Driver& driver = run->game().driver();
    driver.touchDown(inside);
    // The drag goes upwards because a page at its top can only move that way.
    driver.touchMove(inside + stage::Vec2(0, 30));
    driver.touchMove(inside + stage::Vec2(0, 60));
    driver.touchUp(inside + stage::Vec2(0, 60));
    EXPECT_GT(view->getContentOffset().y, start.y);
    EXPECT_EQ(view->getContentOffset().x, 0);
}

TEST_P(Help, APageShorterThanTheViewTakesTheViewsHeightWithItsTopAtTheTop) {
    help->setcontent("showInfo.ccbi");  // its first child is a 72-point panel
    const stage::ScrollView* view = help->bound<stage::ScrollView>("content");
    // Equal heights put the top at offset 0, which the last check expects.
    EXPECT_FLOAT_EQ(view->getContentSize().height, view->getViewSize().height);
    EXPECT_FLOAT_EQ(view->getContentSize().width, 280);
    EXPECT_EQ(view->getContentOffset().y, 0);
}

TEST_P(Help, NothingBeneathReactsUntilTheHelpCloses) {
    run->tapUnderneath();
    EXPECT_EQ(run->under()->presses, 0);
    EXPECT_EQ(run->under()->touches, 0);
    stage::AudioEngine::shared().clearRecord();
    press("btnClose.png");
    EXPECT_EQ(effectsPlayed(kClickSound), 1);
    // The pop-up can still be asked for its parent because the fixture holds a reference to it.
    EXPECT_EQ(help->getParent(), nullptr);
    // The same tap now arrives, which shows that the earlier zeros came from the open help and not
    // from a tap that missed.
    run->tapUnderneath();
    EXPECT_EQ(run->under()->presses, 1);
    EXPECT_EQ(run->under()->touches, 1);
}

TEST_P(Help, PagesSpeakTheDevicesLanguage) {
    // GetParam() is a plain char pointer, so it is wrapped in a string to compare the text.
    const bool english = std::string(GetParam()) == "en";
    std::vector<stage::Label*> labels = findAll<stage::Label>(page());
    ASSERT_FALSE(labels.empty());
    for (stage::Label* label : labels) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass as ASCII
        // without the cast. In the "zh" run each label needs at least one such byte, so a label of
        // digits alone would fail.
        const bool ascii = std::all_of(label->getString().begin(), label->getString().end(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        EXPECT_EQ(ascii, english) << label->getString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Help, ::testing::Values("zh", "en"));

}  // namespace
