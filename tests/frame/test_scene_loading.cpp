// Loading scene files by name: the variant chosen, the label rules while
// members are assigned, the English frame swap, the button tint, the
// after-load hooks of the root and its direct children only, a member of the
// wrong kind, pop-up layers, and scenes that do not exist.
#include <gtest/gtest.h>

#include "GameStage.h"
#include "ScratchBundle.h"
#include "frame/CCBMyReader.h"
#include "stage/application/Director.h"
#include "stage/base/Log.h"
#include "stage/nodes/MenuItem.h"
#include "stage/nodes/Sprite.h"
#include "stage/nodes/TransitionFade.h"

namespace {

// Runs each test on a stage set to the language given as parameter, with "zh" or "en" deciding
// what the rules for labels and frames should do.
class SceneLoading : public ::testing::TestWithParam<const char*> {
protected:
    // All of this comes before any load: the stage brings the bundle the files are read from, the
    // loader makes their custom class a TestPanel, and the frames must be in the cache for the
    // English swap to find them.
    void SetUp() override {
        game = std::make_unique<gametest::GameStage>(480, 320, GetParam(), scratchBundle());
        TestPanel::registerLoader();
        // The tests refer to these by index: 0 and 1 are the flag in Chinese and English, 2 to 4
        // the name with two language marks, and 5 has no English partner.
        frames = addBlankFrames({"flag_zh.png", "flag_en.png", "twice_zh_zh.png", "twice_en_zh.png",
                                 "twice_zh_en.png", "alone_zh.png"});
    }
    bool english() const { return std::string(GetParam()) == "en"; }
    // Gives null both when the load fails and when the root is not a TestPanel. The panel belongs
    // to `node`, so the pointer holds only until the next load or the end of the test.
    TestPanel* load(const char* name) {
        node = CCBMyReader::nodeFromAutoFile(name);
        return dynamic_cast<TestPanel*>(node.get());
    }

    std::unique_ptr<gametest::GameStage> game;
    std::vector<stage::SpriteFrame*> frames;
    // Declared after `game`, so it is released first, while the stage still exists.
    stage::RefPtr<stage::Node> node;
};

TEST_P(SceneLoading, LabelRules) {
    TestPanel* panel = load("labels.ccbi");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->localized->getString(), english() ? "Hello" : "你好");
    // The Chinese label is hidden for English, and the English one is shown even though the file
    // hides it.
    EXPECT_EQ(panel->infoZh->isVisible(), !english());
    // On a Chinese device the file's own hidden flag stands.
    EXPECT_EQ(panel->infoEn->isVisible(), english());
}

TEST_P(SceneLoading, FrameSwapOnlyForEnglishAndOnlyTheFirstZh) {
    TestPanel* panel = load("frames");
    ASSERT_NE(panel, nullptr);
    auto* flag = dynamic_cast<stage::Sprite*>(panel->getChildren()[0].get());
    auto* twice = dynamic_cast<stage::Sprite*>(panel->getChildren()[1].get());
    auto* alone = dynamic_cast<stage::Sprite*>(panel->getChildren()[2].get());
    ASSERT_TRUE(flag && twice && alone);
    EXPECT_TRUE(flag->isFrameDisplayed(frames[english() ? 1 : 0]));
    // Index 3 is "twice_en_zh.png", with the first mark replaced. "twice_zh_en.png" is in the
    // cache as well, so replacing the last mark instead would show a wrong frame and not merely
    // fail to find one.
    EXPECT_TRUE(twice->isFrameDisplayed(frames[english() ? 3 : 2]));
    // The fixture adds no "alone_en.png", so the sprite keeps its Chinese frame in either
    // language.
    EXPECT_TRUE(alone->isFrameDisplayed(frames[5]));
    // The renaming itself does not ask for the language: it gives the same answer in both runs,
    // and a name without the mark comes back unchanged.
    EXPECT_EQ(CCBMyReader::replaceZhToEn("a_zh_zh.png"), "a_en_zh.png");
    EXPECT_EQ(CCBMyReader::replaceZhToEn("plain.png"), "plain.png");
}

TEST_P(SceneLoading, PressedAndDisabledImagesAreDarker) {
    TestPanel* panel = load("frames");
    ASSERT_NE(panel, nullptr);
    auto* item = dynamic_cast<stage::MenuItemSprite*>(panel->buttons->getChildren()[0].get());
    ASSERT_NE(item, nullptr);
    const stage::Color3B shade{100, 100, 100};
    EXPECT_EQ(item->getSelectedImage()->getColor(), shade);
    EXPECT_EQ(item->getDisabledImage()->getColor(), shade);
    // White leaves a picture's colours as they are, so the tint must not spread to the normal
    // image.
    EXPECT_EQ(item->getNormalImage()->getColor(), stage::Color3B::white());
    // The button's pictures take their English frames too, and keep the tint.
    auto* selected = dynamic_cast<stage::Sprite*>(item->getSelectedImage());
    auto* normal = dynamic_cast<stage::Sprite*>(item->getNormalImage());
    ASSERT_TRUE(selected && normal);
    EXPECT_TRUE(normal->isFrameDisplayed(frames[english() ? 1 : 0]));
    EXPECT_TRUE(selected->isFrameDisplayed(frames[english() ? 1 : 0]));
}

TEST_P(SceneLoading, AfterLoadHooksOfRootAndDirectChildrenOnly) {
    TestPanel* root = load("nested");
    ASSERT_NE(root, nullptr);
    auto* child = dynamic_cast<TestPanel*>(root->getChildren()[0].get());
    // This panel sits one level deeper, inside the root's second child. It is built as a TestPanel
    // like the others, so its count of 0 means that the hook was not called, not that the class
    // was missing.
    auto* grandchild = dynamic_cast<TestPanel*>(root->getChildren()[1]->getChildren()[0].get());
    ASSERT_TRUE(child && grandchild);
    EXPECT_EQ(root->afterLoadCalls, 1);
    EXPECT_EQ(child->afterLoadCalls, 1);
    EXPECT_EQ(grandchild->afterLoadCalls, 0);
    EXPECT_NE(root->getOwnerReader(), nullptr);
}

TEST_P(SceneLoading, MemberOfTheWrongKindIsLoggedAndNotKept) {
    std::vector<std::string> lines;
    stage::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    TestPanel* panel = load("wrongKind");
    // Taken off before the assertions, because a failed ASSERT leaves the test at once and the
    // sink would go on pointing at the dead `lines`.
    stage::setLogSink(nullptr);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->infoZh, nullptr);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("info_zh"), std::string::npos);
    // The message gives the place where the table was made, here memberTable() in the header, and
    // not the place where the file was loaded.
    EXPECT_NE(lines[0].find("ScratchBundle.h"), std::string::npos);
    EXPECT_NE(lines[0].find("memberTable"), std::string::npos);
    EXPECT_NE(lines[0].find("line"), std::string::npos);
    // A refused node counts as unbound, so its name is the one entry in the reader's list.
    EXPECT_EQ(panel->getOwnerReader()->getUnboundNames().size(), 1u);
    EXPECT_EQ(panel->boundNode("info_zh"), nullptr);  // refused members are not found either
}

TEST_P(SceneLoading, BoundNodesAreFoundByTheirMemberNames) {
    TestPanel* panel = load("labels.ccbi");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->boundNode("info_localize"), panel->localized.get());
    EXPECT_EQ(panel->bound<stage::Label>("info_zh"), panel->infoZh.get());
    EXPECT_EQ(panel->bound<stage::Menu>("info_zh"), nullptr);  // there, but of another kind
    // Three member names begin with "info", but only a whole name matches.
    EXPECT_EQ(panel->boundNode("info"), nullptr);              // no such member
}

TEST_P(SceneLoading, DeviceVariantIsChosen) {
    ASSERT_NE(load("variant"), nullptr);
    // At 480 x 320 the candidates are the _iPhone variant and the plain file; the tag tells which
    // one was read.
    EXPECT_EQ(node->getTag(), 2);
}

TEST_P(SceneLoading, ShowLayerGrowsAPopUpOverTheRunningScene) {
    stage::Director& director = stage::Director::shared();
    stage::RefPtr<stage::Scene> scene = CCBMyReader::sceneWithAutoFile("plain");
    ASSERT_NE(scene, nullptr);
    // showLayer puts its layer into the running scene, so there must be one first.
    director.runWithScene(scene);
    // Action 0 makes the layer grow: it starts at scale 0 and is full size after the 19 frames run
    // below. The bounds at frame 9 only ask that it be part of the way.
    stage::Node* layer = CCBMyReader::showLayer("plain.ccbi", 0);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getParent(), scene.get());
    EXPECT_EQ(layer->getZOrder(), 100);
    EXPECT_EQ(layer->getTag(), 100);
    EXPECT_EQ(layer->getScale(), 0);
    game->frames(9);
    EXPECT_GT(layer->getScale(), 0.3f);
    EXPECT_LT(layer->getScale(), 0.8f);
    game->frames(10);
    EXPECT_FLOAT_EQ(layer->getScale(), 1);
    // Any other action shows it at once.
    stage::Node* atOnce = CCBMyReader::showLayer("plain", 1);
    ASSERT_NE(atOnce, nullptr);
    EXPECT_EQ(atOnce->getScale(), 1);
    // Having no action shows that the scale was set directly, not reached by a very short
    // animation.
    EXPECT_EQ(atOnce->getNumberOfRunningActions(), 0u);
}

TEST_P(SceneLoading, ShowScenceFadesThroughBlackInHalfASecond) {
    stage::Director& director = stage::Director::shared();
    stage::RefPtr<stage::Scene> first = CCBMyReader::sceneWithAutoFile("plain");
    director.runWithScene(first);
    stage::RefPtr<stage::Scene> next = CCBMyReader::showScence("plain.ccbi");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(dynamic_cast<TestPanel*>(next->getChildren().at(0).get())->afterLoadCalls, 1);
    // The transition takes over as the running scene on a frame, so one must pass before it can be
    // looked at.
    game->frames(1);
    auto* fade = dynamic_cast<stage::TransitionFade*>(director.getRunningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->getDuration(), 0.5f);
    EXPECT_EQ(fade->getInScene(), next.get());
    // Forty more frames outlast the half second, after which the transition has given way to the
    // scene it brought in.
    game->frames(40);
    EXPECT_EQ(director.getRunningScene(), next.get());
}

TEST_P(SceneLoading, ShowNodePlacesTheFileInItsParentAtZAndTag100) {
    stage::RefPtr<stage::Node> parent = stage::Node::create();
    stage::Node* shown = CCBMyReader::showNode("plain", {30, 40}, parent);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getParent(), parent.get());
    EXPECT_EQ(shown->getPosition(), (stage::Vec2{30, 40}));
    EXPECT_EQ(shown->getZOrder(), 100);
    EXPECT_EQ(shown->getTag(), 100);
    EXPECT_EQ(dynamic_cast<TestPanel*>(shown)->afterLoadCalls, 1);
    // Without a parent there is nothing to hold the node, so the result is null even though the
    // file exists.
    EXPECT_EQ(CCBMyReader::showNode("plain", {0, 0}, nullptr), nullptr);
}

TEST_P(SceneLoading, AMissingSceneLeavesTheRunningSceneAsItIs) {
    stage::Director& director = stage::Director::shared();
    stage::RefPtr<stage::Scene> scene = CCBMyReader::sceneWithAutoFile("plain");
    director.runWithScene(scene);
    std::vector<std::string> lines;
    stage::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(CCBMyReader::showScence("desktop.ccbi"), nullptr);
    EXPECT_EQ(CCBMyReader::showLayer("gameSetup.ccbi", 0), nullptr);
    stage::setLogSink(nullptr);
    // A scene change takes effect on a later frame, so time must pass before an unchanged running
    // scene proves anything.
    game->frames(40);
    EXPECT_EQ(director.getRunningScene(), scene.get());
    // Searches all the lines, as the two failures may log others and their order does not matter
    // here.
    bool named = false;
    for (const std::string& line : lines)
        named = named || line.find("\"desktop.ccbi\" is not available") != std::string::npos;
    EXPECT_TRUE(named);
}

// Every way of showing a file tells the game's handler when the file cannot
// load, so the player hears of it; a handler that fails to show its own
// message is not called again from inside itself.
TEST_P(SceneLoading, AFileThatCannotLoadIsToldToTheHandlerOnce) {
    stage::RefPtr<stage::Scene> scene = CCBMyReader::sceneWithAutoFile("plain");
    stage::Director::shared().runWithScene(scene);
    std::vector<std::string> told;
    CCBMyReader::setUnavailableSceneHandler([&](const std::string& name) {
        told.push_back(name);
        // This file is missing too, so the handler fails inside itself. If that called the handler
        // again, it would never end; the name's absence from `told` shows that it did not.
        CCBMyReader::showNode("missingMessage.ccbi", {}, scene);
    });
    stage::setLogSink([](std::string_view) {});
    CCBMyReader::showScence("desktop.ccbi");
    CCBMyReader::showLayer("gameSetup.ccbi", 0);
    CCBMyReader::showNode("progressBar.ccbi", {}, scene);
    // A load that succeeds must add nothing to `told`.
    EXPECT_NE(CCBMyReader::showLayer("plain", 0), nullptr);
    stage::setLogSink(nullptr);
    // The handler outlives the test unless cleared, and it refers to the local `told` and `scene`.
    CCBMyReader::setUnavailableSceneHandler(nullptr);
    EXPECT_EQ(told,
              (std::vector<std::string>{"desktop.ccbi", "gameSetup.ccbi", "progressBar.ccbi"}));
}

INSTANTIATE_TEST_SUITE_P(Languages, SceneLoading, ::testing::Values("zh", "en"));

}  // namespace
