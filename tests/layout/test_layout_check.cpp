// The layout check itself, on small fixtures: it sees a label covered by a
// picture drawn after it (and only then), whatever draws the picture later;
// and a control whose tap target is less than 40 device pixels either way.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameStage.h"
#include "LabelLayout.h"
#include "TapLayout.h"
#include "stage/application/Director.h"
#include "stage/input/TapTarget.h"
#include "stage/nodes/Label.h"
#include "stage/nodes/Layer.h"
#include "stage/nodes/Menu.h"
#include "stage/nodes/MenuItem.h"
#include "stage/nodes/Scene.h"
#include "stage/nodes/ScrollView.h"
#include "stage/nodes/Sprite.h"

using namespace gametest;

namespace {

// A scene with a figure "4,400" at (240, 160) and a chip's picture placed by a case.
struct Fixture {
    const char* what;
    // Adds the picture to the scene, around the label.
    std::function<void(stage::Scene&, stage::Label&)> place;
    bool covered;
};

stage::RefPtr<stage::Sprite> chipAt(float x, float y) {
    stage::RefPtr<stage::Sprite> chip = stage::Sprite::create("sjeton-100.png");
    chip->setScale(0.25f);
    chip->setPosition({x, y});
    return chip;
}

const std::vector<Fixture> kFixtures = {
    {"a chip added after the label, on it",
     [](stage::Scene& scene, stage::Label&) { scene.addChild(chipAt(240, 160)); }, true},
    {"a chip on it at a higher z-order, added first",
     [](stage::Scene& scene, stage::Label& label) {
         label.removeFromParent(false);
         scene.addChild(chipAt(240, 160), 3);
         scene.addChild(&label, 1);
     },
     true},
    {"a colour plate over it",
     [](stage::Scene& scene, stage::Label&) {
         stage::RefPtr<stage::LayerColor> plate = stage::LayerColor::create({0, 0, 0, 255}, 60, 20);
         plate->setPosition({220, 150});
         scene.addChild(plate);
     },
     true},
    {"a chip under it, drawn before",
     [](stage::Scene& scene, stage::Label&) { scene.addChild(chipAt(240, 160), -1); }, false},
    {"a chip beside it",
     [](stage::Scene& scene, stage::Label&) { scene.addChild(chipAt(300, 160)); }, false},
    {"a hidden chip on it",
     [](stage::Scene& scene, stage::Label&) {
         stage::RefPtr<stage::Sprite> chip = chipAt(240, 160);
         chip->setVisible(false);
         scene.addChild(chip);
     },
     false},
    {"a chip on it, scrolled out of its view",
     [](stage::Scene& scene, stage::Label&) {
         stage::RefPtr<stage::ScrollView> view = stage::ScrollView::create({40, 40});
         view->setPosition({0, 0});
         view->getContainer()->addChild(chipAt(240, 160));
         scene.addChild(view);
     },
     false},
    {"the label's own plate, drawn before it",
     [](stage::Scene&, stage::Label& label) {
         stage::RefPtr<stage::Sprite> plate = chipAt(0, 0);
         label.addChild(plate, -1);
     },
     false},
};

class CoveredLabels : public ::testing::TestWithParam<Fixture> {};

TEST_P(CoveredLabels, AreSeenWhenAPictureIsDrawnOverThem) {
    GameStage game(480, 320, "en");
    stage::RefPtr<stage::Scene> scene = stage::Scene::create();
    stage::RefPtr<stage::Label> label = stage::Label::create("4,400", "", 12);
    label->setPosition({240, 160});
    scene->addChild(label);
    GetParam().place(*scene, *label);
    stage::Director::shared().runWithScene(scene);
    game.frames(1);
    const std::vector<std::string> faults = coveredLabelFaults(scene.get());
    EXPECT_EQ(!faults.empty(), GetParam().covered) << GetParam().what;
    if (GetParam().covered) {
        const std::vector<std::string> all = layoutFaults(scene.get(), {480, 320});
        EXPECT_FALSE(all.empty()) << "the layout check reports it";
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, CoveredLabels, ::testing::ValuesIn(kFixtures));

// A button of `width` x `height` points in a menu of a running scene, at a
// least tap size of `leastPoints`; whether the check finds it too small.
struct TapFixture {
    const char* what;
    float width, height;
    float leastPoints;  // 0: the target is the button's own box
    bool hidden;
    bool tooSmall;
};

const TapFixture kTapFixtures[] = {
    {"30 x 30, its own box", 30, 30, 0, false, true},
    {"60 x 20, its own box: too low", 60, 20, 0, false, true},
    {"20 x 60, its own box: too narrow", 20, 60, 0, false, true},
    {"40 x 40, its own box", 40, 40, 0, false, false},
    {"30 x 30 grown to 40", 30, 30, 40, false, false},
    {"30 x 30 grown to 35", 30, 30, 35, false, true},
    {"a hidden 10 x 10", 10, 10, 0, true, false},
};

class SmallControls : public ::testing::TestWithParam<TapFixture> {};

TEST_P(SmallControls, AreSeenByTheirTapTarget) {
    const TapFixture& c = GetParam();
    GameStage game(480, 320, "en");  // a point is a device pixel
    const float kept = stage::leastTapPoints();
    stage::setLeastTapPoints(c.leastPoints);
    stage::RefPtr<stage::Scene> scene = stage::Scene::create();
    stage::RefPtr<stage::Menu> menu = stage::Menu::create();
    stage::RefPtr<stage::Sprite> picture = stage::Sprite::create("sjeton-100.png");
    stage::RefPtr<stage::MenuItemSprite> button =
        stage::MenuItemSprite::create(picture.get(), nullptr, nullptr, {});
    button->setContentSize({c.width, c.height});
    button->setPosition({240, 160});
    button->setVisible(!c.hidden);
    menu->addChild(button);
    scene->addChild(menu);
    stage::Director::shared().runWithScene(scene);
    game.frames(1);
    EXPECT_EQ(!smallButtonFaults(scene.get()).empty(), c.tooSmall) << c.what;
    // The same box as a place hit-tested by hand.
    stage::RefPtr<stage::Node> place = stage::Node::create();
    place->setContentSize({c.width, c.height});
    scene->addChild(place);
    // (A place tested by hand is measured whether shown or not.)
    EXPECT_EQ(!smallPlaceFaults({{"a place", place.get()}}).empty(), c.tooSmall || c.hidden)
        << c.what;
    stage::setLeastTapPoints(kept);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SmallControls, ::testing::ValuesIn(kTapFixtures),
                         [](const ::testing::TestParamInfo<TapFixture>& info) {
                             return "case" + std::to_string(info.index);
                         });

}  // namespace
