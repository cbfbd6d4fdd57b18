// Reading a scene file into nodes: kinds and properties, members, selectors,
// node-loaded reports, sub-files with their own owners and managers, and the
// names left unbound.
#include <gtest/gtest.h>

#include <algorithm>

#include "ReaderTestSupport.h"
#include "stage/application/Director.h"
#include "stage/base/TextRef.h"
#include "stage/drawing/SpriteFrameCache.h"
#include "stage/drawing/TextureCache.h"
#include "stage/nodes/Label.h"
#include "stage/nodes/Menu.h"
#include "stage/nodes/MenuItem.h"
#include "stage/nodes/Sprite.h"
#include "stage/reader/Pictures.h"

namespace stage {
namespace {

std::string replaced(std::string name, const std::string& from, const std::string& to) {
    const auto at = name.find(from);
    if (at != std::string::npos) name.replace(at, from.size(), to);
    return name;
}

class SceneReaderTest : public ReaderTest {
protected:
    void SetUp() override {
        ReaderTest::SetUp();
        root = read("owner.ccbi");
        ASSERT_TRUE(root);
        owner = dynamic_cast<RecordingLayer*>(root.get());
        ASSERT_NE(owner, nullptr);
    }

    RecordingLayer& panel() const {
        return static_cast<RecordingLayer&>(*owner->members.at("panel"));
    }

    RefPtr<Node> root;
    RecordingLayer* owner = nullptr;
};

TEST_F(SceneReaderTest, MembersGoToTheRootClassOfTheDeclaringFile) {
    for (const char* name :
         {"chip", "title", "info_localize", "menu", "play", "dead", "panel", "inner"}) {
        EXPECT_EQ(owner->count(std::string("member:") + name), 1) << name;
    }
    EXPECT_EQ(owner->members.size(), 8u);
    EXPECT_NE(dynamic_cast<Sprite*>(owner->members.at("chip").get()), nullptr);
    EXPECT_EQ(static_cast<Label&>(*owner->members.at("info_localize")).getString(), "你好");
    EXPECT_NE(dynamic_cast<MenuItemImage*>(owner->members.at("play").get()), nullptr);
    // The embedded file's root stands in the outer tree, bound by the outer member name.
    EXPECT_EQ(panel().className, "TestPanel");
    EXPECT_EQ(panel().getParent(), root.get());
    // Its own members went to it, not to the outer owner, even where names repeat.
    EXPECT_EQ(panel().members.count("win"), 1u);
    EXPECT_EQ(panel().members.count("chip"), 1u);
    EXPECT_NE(panel().members.at("chip"), owner->members.at("chip"));
    // An inline custom class is not an owner: it hears of nothing but its own loading.
    const auto& inner = static_cast<RecordingLayer&>(*owner->members.at("inner"));
    EXPECT_EQ(inner.events, std::vector<std::string>{"loaded"});
}

TEST_F(SceneReaderTest, EveryNodeIsToldOnceItIsLoaded) {
    // The root hears after every member of its file was bound.
    ASSERT_FALSE(owner->events.empty());
    EXPECT_EQ(owner->events.back(), "loaded");
    EXPECT_EQ(owner->count("loaded"), 1);
    EXPECT_EQ(owner->loadedBy, library->findLoader("TestOwner"));
    EXPECT_EQ(panel().count("loaded"), 1);
    EXPECT_EQ(panel().loadedBy, library->findLoader("TestPanel"));
}

TEST_F(SceneReaderTest, LoadersHandEachNodeTheReaderOfItsOwnFile) {
    EXPECT_EQ(owner->ownerReader.get(), reader.get());
    EXPECT_EQ(static_cast<RecordingLayer&>(*owner->members.at("inner")).ownerReader.get(),
              reader.get());
    ASSERT_EQ(reader->getSubFileReaders().size(), 1u);
    SceneReader* panelReader = reader->getSubFileReaders()[0];
    EXPECT_EQ(panel().ownerReader.get(), panelReader);
    EXPECT_EQ(panelReader->getFileName(), "panel.ccbi");
    EXPECT_EQ(panelReader->getAnimationManager()->getRootNode(), &panel());
}

TEST_F(SceneReaderTest, ButtonsCallTheHandlersTheirSelectorsResolveTo) {
    auto& play = static_cast<MenuItem&>(*owner->members.at("play"));
    auto& dead = static_cast<MenuItem&>(*owner->members.at("dead"));
    EXPECT_EQ(owner->count("resolved:playClick:"), 1);
    play.activate();
    EXPECT_EQ(owner->count("pressed:playClick:"), 1);
    EXPECT_FALSE(dead.isEnabled());
    dead.setEnabled(true);
    dead.activate();  // unresolved: no handler, nothing happens
    EXPECT_EQ(owner->count("pressed:nobody:"), 0);

    // And through a real touch on the running scene.
    runInScene(root);
    driver->tap(play.convertToWorldSpace({20, 10}));
    driver->step();
    EXPECT_EQ(owner->count("pressed:playClick:"), 2);
}

TEST_F(SceneReaderTest, NamesNoClassTookAreListedWithTheirFiles) {
    std::vector<std::string> unbound;
    for (const UnboundName& name : reader->getUnboundNames()) {
        unbound.push_back(name.fileName + "/" + std::to_string(static_cast<int>(name.kind)) + "/" +
                          name.name);
    }
    std::sort(unbound.begin(), unbound.end());
    const std::vector<std::string> expected = {
        "owner.ccbi/0/stray",    // member the owner refused
        "owner.ccbi/1/nobody:",  // selector it does not know
        "owner.ccbi/2/nobody:",  // call-back it does not know
    };
    EXPECT_EQ(unbound, expected);
}

TEST_F(SceneReaderTest, PicturesKeepTheirNamesAsUserObjects) {
    EXPECT_EQ(pictureNameOf(*owner->members.at("chip")), "chip.png");
    auto& title = static_cast<Sprite&>(*owner->members.at("title"));
    EXPECT_EQ(pictureNameOf(title), "title_zh.png");
    EXPECT_NE(dynamic_cast<TextRef*>(title.getUserObject()), nullptr);
    EXPECT_EQ(title.getContentSize(), Size(16, 16));  // the frame from the file's sheet
    auto& play = static_cast<MenuItemSprite&>(*owner->members.at("play"));
    EXPECT_EQ(pictureNameOf(*play.getNormalImage()), "button.png");
    EXPECT_EQ(pictureNameOf(*play.getSelectedImage()), "title_en.png");
    EXPECT_EQ(play.getContentSize(), Size(40, 20));
}

TEST_F(SceneReaderTest, PropertiesAndKindDefaults) {
    auto& chip = *owner->members.at("chip");
    EXPECT_EQ(chip.getPosition(), Vec2(100, 50));
    EXPECT_EQ(chip.getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(chip.getTag(), 1);
    EXPECT_EQ(owner->members.at("title")->getPosition(), Vec2(240, 300));
    EXPECT_EQ(root->getContentSize(), Size(480, 320));  // a layer takes its parent's size
    EXPECT_EQ(root->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(owner->members.at("menu")->getContentSize(), Size(480, 320));
    // The embedding node's properties override the embedded root's own.
    EXPECT_EQ(panel().getZOrder(), 5);
    EXPECT_FLOAT_EQ(panel().getScaleX(), 0.5f);  // not overridden: the panel file's own
    EXPECT_EQ(panel().getContentSize(), Size(100, 80));
}

TEST_F(SceneReaderTest, EachFileHasItsOwnTimelines) {
    const std::vector<std::string> outer = {"intro", "jump", "blink", "loop"};
    EXPECT_EQ(reader->getAnimationManager()->getTimelineNames(), outer);
    AnimationManager& panelManager = *panel().ownerReader->getAnimationManager();
    EXPECT_EQ(panelManager.getTimelineNames(), std::vector<std::string>{"show panel"});
    EXPECT_FALSE(reader->getAnimationManager()->runTimeline("show panel"));
    EXPECT_TRUE(logged({"no timeline named \"show panel\""}));
    // The panel's auto-play timeline started once the whole tree was built (so
    // after the embedding node placed it), relative to the outer root's size.
    EXPECT_EQ(panelManager.getRunningTimeline(), "show panel");
    EXPECT_EQ(panel().getPosition(), Vec2(480, 0));

    runInScene(root);
    driver->step(0.5f);
    EXPECT_EQ(panel().getPosition(), Vec2(380, 0));
    EXPECT_EQ(panel().count("called:shown:"), 1);
    EXPECT_EQ(owner->count("called:shown:"), 0);
}

TEST_F(ReaderTest, AFileIsReadIntoASceneWithTheWindowAsParent) {
    Director::shared().getView().setDesignResolutionSize(568, 320, ResolutionPolicy::ShowAll);
    reader = SceneReader::create(*library);
    RefPtr<Scene> scene = reader->readScene("relative.ccbi");
    ASSERT_TRUE(scene);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_EQ(scene->getChildren()[0]->getChildByTag(1)->getPosition(), Vec2(548, 160));
}

TEST_F(ReaderTest, AFileWithoutOwnerBindsNothing) {
    ASSERT_TRUE(read("relative.ccbi"));
    ASSERT_EQ(reader->getUnboundNames().size(), 1u);
    const UnboundName& name = reader->getUnboundNames()[0];
    EXPECT_EQ(name.kind, UnboundName::Kind::Member);
    EXPECT_EQ(name.fileName, "relative.ccbi");
    EXPECT_EQ(name.name, "band");
}

// A choice of names reads another sheet in place of a listed one and shows its
// frames, only where that sheet and frame exist; pictures keep the file's names.
TEST_F(ReaderTest, AChoiceOfNamesReadsTheChosenSheetAndFrames) {
    const struct {
        const char* label;
        NameChoice choice;
        const char* sheetRead;
        const char* sheetLeft;
        Size shown;
    } cases[] = {
        {"no choice", nullptr, "words_zh.png", "words_en.png", {16, 16}},
        {"English",
         [](const std::string& name) { return replaced(name, "_zh", "_en"); },
         "words_en.png",
         "words_zh.png",
         {12, 8}},
        {"a language not in the bundle",
         [](const std::string& name) { return replaced(name, "_zh", "_fr"); },
         "words_zh.png",
         "words_en.png",
         {16, 16}},
    };
    for (const auto& c : cases) {
        SpriteFrameCache::shared().removeSpriteFrames();
        TextureCache::shared().removeAllTextures();
        setNameChoice(c.choice);
        reader = SceneReader::create(*library);
        const RefPtr<Node> root = reader->readNodeTree("words.ccbi", {480, 320});
        setNameChoice(nullptr);
        ASSERT_TRUE(root) << c.label;
        EXPECT_NE(TextureCache::shared().textureForKey(c.sheetRead), nullptr) << c.label;
        EXPECT_EQ(TextureCache::shared().textureForKey(c.sheetLeft), nullptr) << c.label;
        auto& word = static_cast<Sprite&>(*root->getChildren()[0]);
        EXPECT_EQ(word.getContentSize(), c.shown) << c.label;
        EXPECT_EQ(pictureNameOf(word), "word_zh.png") << c.label;
        auto& button = static_cast<MenuItemSprite&>(*root->getChildren()[1]->getChildren()[0]);
        EXPECT_EQ(button.getNormalImage()->getContentSize(), c.shown) << c.label;
        EXPECT_EQ(pictureNameOf(*button.getNormalImage()), "word_zh.png") << c.label;
    }
}

TEST_F(ReaderTest, AReaderReadsOneFile) {
    ASSERT_TRUE(read("relative.ccbi"));
    EXPECT_FALSE(reader->readNodeTree("relative.ccbi", {480, 320}));
    EXPECT_TRUE(logged({"scene file \"relative.ccbi\"", "already read"}));
}

}  // namespace
}  // namespace stage
