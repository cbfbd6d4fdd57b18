// Loading scene files by scene name ("desktop" or "desktop.ccbi"): the device
// variant is chosen, the file read with the shared loader library, and the
// automatic properties applied: button tint, the English frame swap on
// non-Chinese devices, and the after-load hooks of the root and of its
// direct children. A scene that is not in the bundle (or cannot be read)
// gives null and a log line naming it; the running scene is left as it is.
#pragma once

#include <functional>
#include <string>

#include "stage/nodes/Node.h"
#include "stage/nodes/Scene.h"
#include "stage/nodes/Sprite.h"

// How a pop-up layer appears: 0 grows it from nothing in 0.3 s, anything
// else shows it at once.
using ActionType = int;

class CCBMyReader {
public:
    // Z-order and tag of pop-ups and of nodes shown with showNode.
    static constexpr int kPopUpZOrder = 100;
    static constexpr int kPopUpTag = 100;
    // Tint of pressed and disabled button images.
    static constexpr unsigned char kButtonShade = 100;

    // A new scene holding the file's root; properties applied to the root.
    static stage::RefPtr<stage::Scene> sceneWithAutoFile(const std::string& name);
    // The file's root with the window size as the parent size.
    static stage::RefPtr<stage::Node> nodeFromAutoFile(const std::string& name);
    // The file's root, relative positions and sizes taken from `size`.
    static stage::RefPtr<stage::Node> nodeFromAutoFile(const std::string& name, stage::Size size);

    // sceneWithAutoFile, then replaces the running scene through a 0.5 s fade
    // through black. Returns the new scene, or null (nothing replaced).
    static stage::RefPtr<stage::Scene> showScence(const std::string& name);
    // nodeFromAutoFile added to the running scene at z-order 100, tag 100;
    // action 0 grows it from scale 0 to 1 in 0.3 s. Null when not loaded.
    static stage::Node* showLayer(const std::string& name, ActionType action);
    // nodeFromAutoFile placed at `position` in `parent` at z-order 100, tag 100.
    static stage::Node* showNode(const std::string& name, stage::Vec2 position,
                                 stage::Node* parent);

    // Called with the scene name when showScence, showLayer or showNode cannot
    // load a file, after the log line, so the game can tell the player (not
    // again for a file the handler itself fails to show); empty: nothing.
    using UnavailableSceneHandler = std::function<void(const std::string& name)>;
    static void setUnavailableSceneHandler(UnavailableSceneHandler handler);

    static void autoSetProperty(stage::Node* root);

    // Darkens the selected and disabled images of image buttons: of one node,
    // of a whole tree.
    static void setAllButtonColor(stage::Node* root);
    static void setButtonColor(stage::Node* node);

    // English frames for "_zh" sprites: only on non-Chinese devices / of a
    // whole tree / of one node.
    static void autoTranslate(stage::Node* root);
    static void translateAllNode(stage::Node* root);
    static void translateNode(stage::Node* node);
    // Shows the cached frame named like `frameName` with its first "_zh" as
    // "_en"; true when the sprite was changed.
    static bool checkAndRleaceZhToEn(stage::Sprite* sprite, const std::string& frameName);
    // `name` with its first "_zh" replaced by "_en" (englishVariantName).
    static std::string replaceZhToEn(const std::string& name);
};
