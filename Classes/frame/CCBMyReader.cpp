/*
 * Loads scene files and puts the result on screen as a new scene, a pop-up layer or a node under a
 * given parent. Each load uses a fresh reader, then autoSetProperty shades the buttons, swaps in
 * English pictures where needed and runs the custom classes' hooks. A file that fails to load is
 * logged by the loading functions; the show functions also pass its name to a handler registered
 * by the game, and what is on screen stays.
 */
#include "frame/CCBMyReader.h"

#include "frame/CCBCustomClass.h"
#include "stage/actions/IntervalActions.h"
#include "stage/application/Director.h"
#include "stage/base/Log.h"
#include "stage/base/TextRef.h"
#include "stage/drawing/SpriteFrameCache.h"
#include "stage/nodes/MenuItem.h"
#include "stage/nodes/TransitionFade.h"
#include "stage/reader/Pictures.h"
#include "stage/reader/SceneReader.h"
#include "storage/Localisation.h"
#include "storage/PictureNames.h"
#include "storage/fileOperation.h"

namespace {

constexpr float kSceneFadeSeconds = 0.5f;
constexpr float kPopInSeconds = 0.3f;

void logMissingScene(const std::string& name) {
    stage::log("scene \"%s\" is not available; the running scene stays", name.c_str());
}

// Held inside a function so that it exists from its first use, whatever the order of start-up.
// Until a handler is set it is empty, and tellUnavailable does nothing.
CCBMyReader::UnavailableSceneHandler& unavailableSceneHandler() {
    static CCBMyReader::UnavailableSceneHandler handler;
    return handler;
}

// Not again while telling: the message panel itself is a file that may be missing.
void tellUnavailable(const std::string& name) {
    static bool telling = false;
    if (telling || !unavailableSceneHandler()) return;
    telling = true;
    unavailableSceneHandler()(name);
    telling = false;
}

// Scene files name the Chinese pictures and sheets; on other devices the English
// ones are read in their place, so a sheet of one language only is decoded.
stage::RefPtr<stage::SceneReader> newReader() {
    // The static's initialiser runs once, on the first call, so the name choice is in place before
    // any reader is created here. The comma expression only gives it a value to hold.
    static const bool choosing = (stage::setNameChoice(nameForDevice), true);
    (void)choosing;
    return stage::SceneReader::create();
}

void shade(stage::Node* image) {
    if (image)
        image->setColor(
            {CCBMyReader::kButtonShade, CCBMyReader::kButtonShade, CCBMyReader::kButtonShade});
}

}  // namespace

stage::RefPtr<stage::Scene> CCBMyReader::sceneWithAutoFile(const std::string& name) {
    stage::RefPtr<stage::SceneReader> reader = newReader();
    stage::RefPtr<stage::Scene> scene = reader->readScene(fileOperation::getInterfaceFile(name));
    if (!scene) {
        logMissingScene(name);
        return nullptr;
    }
    // The file's own root is taken to be the scene's first child. Hooks reach a root and its
    // direct children, so starting from the scene itself would stop one level short.
    if (!scene->getChildren().empty()) autoSetProperty(scene->getChildren().front());
    return scene;
}

stage::RefPtr<stage::Node> CCBMyReader::nodeFromAutoFile(const std::string& name) {
    return nodeFromAutoFile(name, stage::Director::shared().getWinSize());
}

stage::RefPtr<stage::Node> CCBMyReader::nodeFromAutoFile(const std::string& name,
                                                         stage::Size size) {
    stage::RefPtr<stage::SceneReader> reader = newReader();
    stage::RefPtr<stage::Node> root =
        reader->readNodeTree(fileOperation::getInterfaceFile(name), size);
    if (!root) {
        logMissingScene(name);
        return nullptr;
    }
    autoSetProperty(root);
    return root;
}

stage::RefPtr<stage::Scene> CCBMyReader::showScence(const std::string& name) {
    // The fade shows a picture of the screen left, so its sheets go before the new ones load.
    stage::Director::shared().holdRunningScenePicture();
    stage::RefPtr<stage::Scene> scene = sceneWithAutoFile(name);
    if (scene) {
        // The director gets the transition, but the caller gets the loaded scene inside it.
        stage::Director::shared().replaceScene(
            stage::TransitionFade::create(kSceneFadeSeconds, scene));
    } else {
        tellUnavailable(name);
    }
    return scene;
}

void CCBMyReader::setUnavailableSceneHandler(UnavailableSceneHandler handler) {
    unavailableSceneHandler() = std::move(handler);
}

stage::Node* CCBMyReader::showLayer(const std::string& name, ActionType action) {
    stage::Scene* running = stage::Director::shared().getRunningScene();
    // Tested before loading, so without a running scene no file is read and no failure is
    // reported.
    if (!running) return nullptr;
    stage::RefPtr<stage::Node> layer = nodeFromAutoFile(name);
    if (!layer) {
        tellUnavailable(name);
        return nullptr;
    }
    // From here the running scene's hold on its child keeps the layer alive; the local reference
    // ends with this function and the returned pointer owns nothing. Pop-ups from showLayer and
    // showNode share one tag, so the tag marks their kind and not a single node.
    running->addChild(layer, kPopUpZOrder, kPopUpTag);
    // Action 0 grows the layer from nothing to full size in 0.3 seconds; any other action shows it
    // at once.
    if (action == 0) {
        layer->setScale(0);
        layer->runAction(stage::ScaleTo::create(kPopInSeconds, 1));
    }
    return layer;
}

stage::Node* CCBMyReader::showNode(const std::string& name, stage::Vec2 position,
                                   stage::Node* parent) {
    if (!parent) return nullptr;
    stage::RefPtr<stage::Node> node = nodeFromAutoFile(name);
    if (!node) {
        tellUnavailable(name);
        return nullptr;
    }
    node->setPosition(position);
    parent->addChild(node, kPopUpZOrder, kPopUpTag);
    return node;
}

// Shading and translation cover the whole tree before any hook runs, so a hook sees the finished
// pictures and its own changes are not overwritten. Nodes that a hook adds get neither. The
// children are copied after the root's hook, so children it adds still get their own hook, and the
// copy's references keep a child alive even if a sibling's hook removes it.
void CCBMyReader::autoSetProperty(stage::Node* root) {
    if (!root) return;
    setAllButtonColor(root);
    autoTranslate(root);
    if (auto* custom = dynamic_cast<CCBCustomClass*>(root)) custom->afterLoadFromCCB();
    // A hook may change the children; walk a copy.
    const std::vector<stage::RefPtr<stage::Node>> children = root->getChildren();
    for (const stage::RefPtr<stage::Node>& child : children) {
        if (auto* custom = dynamic_cast<CCBCustomClass*>(child.get())) custom->afterLoadFromCCB();
    }
}

void CCBMyReader::setAllButtonColor(stage::Node* root) {
    if (!root) return;
    setButtonColor(root);
    for (const stage::RefPtr<stage::Node>& child : root->getChildren()) setAllButtonColor(child);
}

// The normal picture keeps its colour, so only the pressed and disabled states are tinted. Nodes
// other than sprite menu items are passed over.
void CCBMyReader::setButtonColor(stage::Node* node) {
    auto* item = dynamic_cast<stage::MenuItemSprite*>(node);
    if (!item) return;
    shade(item->getSelectedImage());
    shade(item->getDisabledImage());
}

void CCBMyReader::autoTranslate(stage::Node* root) {
    if (!isChinese()) translateAllNode(root);
}

void CCBMyReader::translateAllNode(stage::Node* root) {
    if (!root) return;
    translateNode(root);
    for (const stage::RefPtr<stage::Node>& child : root->getChildren()) translateAllNode(child);
}

// The picture's name is read from the text kept as the sprite's user object; a sprite with none,
// or with an object of another kind, stays as it is.
void CCBMyReader::translateNode(stage::Node* node) {
    auto* sprite = dynamic_cast<stage::Sprite*>(node);
    if (!sprite) return;
    if (auto* frameName = dynamic_cast<stage::TextRef*>(sprite->getUserObject())) {
        checkAndRleaceZhToEn(sprite, frameName->getText());
    }
}

bool CCBMyReader::checkAndRleaceZhToEn(stage::Sprite* sprite, const std::string& frameName) {
    if (frameName.find("_zh") == std::string::npos) return false;
    stage::SpriteFrame* english =
        stage::SpriteFrameCache::shared().spriteFrameByName(replaceZhToEn(frameName));
    // Without an English frame in the cache the sprite keeps its Chinese picture instead of losing
    // it.
    if (!english) return false;
    sprite->setDisplayFrame(english);
    return true;
}

std::string CCBMyReader::replaceZhToEn(const std::string& name) {
    return englishVariantName(name);
}
