/*
 * Sets up a headless stage with a plain scene whose layer and button count the touches that reach
 * them, so a test can tell whether a pop-up above lets any through. It also finds nodes on screen
 * and plays rounds through the shared controller.
 */
#include "PopUpRun.h"

#include "baccarat/BaccaratType.h"
#include "control/BaccaratControl.h"
#include "stage/drawing/SpriteFrameCache.h"

namespace gametest {

stage::RefPtr<Underneath> Underneath::create() {
    stage::RefPtr<Underneath> layer(new Underneath());
    layer->setTouchEnabled(true);
    // The callback captures a raw pointer because the layer holds the button; a counted reference
    // would make a cycle that keeps both alive.
    layer->button = stage::MenuItemImage::create(
        "btnHome.png", "btnHome.png", "", [raw = layer.get()](stage::Ref*) { ++raw->presses; });
    layer->button->setPosition(24, 24);
    layer->menu = stage::Menu::create({layer->button.get()});
    layer->addChild(layer->menu);
    return layer;
}

PopUpRun::PopUpRun(int width, int height, const std::string& language)
    : stage(std::make_unique<GameStage>(width, height, language)) {
    setVolume("effectVolume", 0.75);
    stage::SpriteFrameCache::shared().addSpriteFramesWithFile("buttons.plist");
    runningScene = stage::Scene::create();
    underneath = Underneath::create();
    runningScene->addChild(underneath);
    stage::Director::shared().runWithScene(runningScene);
    // Lets the new scene take over before the test touches anything.
    frames(1);
}

void PopUpRun::tapUnderneath() {
    stage->driver().tap(centreOf(underneath->button));
    stage->driver().tap({300, 5});
}

stage::Vec2 centreOf(stage::Node* node) {
    const stage::Rect box = node->getBoundingBox();
    const stage::Vec2 mid{box.getMidX(), box.getMidY()};
    // A bounding box is in the parent's coordinates, so the parent does the conversion, not the
    // node itself.
    return node->getParent() ? node->getParent()->convertToWorldSpace(mid) : mid;
}

void playRounds(int rounds) {
    BaccaratControl& control = BaccaratControl::shared();
    for (int round = 0; round < rounds; ++round) {
        control.clearBet(false);
        control.betJetton(BaccaratBanker, 0);
        for (int seat = 1; seat < kBaccaratSeatNum; ++seat) {
            if (control.readUserInfo(seat).isComputer) control.betJetton(seat, BaccaratPlayer, 0);
        }
        control.executeRound();
    }
}

}  // namespace gametest
