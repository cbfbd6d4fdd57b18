// What a custom class of a scene file may implement to hear from the reader.
// The custom class at the root of a file is the file's owner: the reader
// offers it every member, selector and call-back name the file declares,
// with `target` the owner itself. A class implements the interfaces it needs
// (the game's scene-class base implements all three).
#pragma once

#include <functional>
#include <string>

#include "stage/nodes/MenuItem.h"

namespace stage {

class Node;
class NodeLoader;
class Ref;

// The handler of a button, called with the pressed menu item.
using MenuHandler = MenuCallback;
// The handler of a call-back keyframe, called with the root node of the file.
using CallbackHandler = std::function<void(Node* sender)>;

class MemberAssigner {
public:
    // Offers the node the file names `memberName`. Returns true when the
    // class keeps it; false leaves the name unbound (which is not a fault).
    virtual bool assignMember(Ref* target, const std::string& memberName, Node* node) = 0;

protected:
    ~MemberAssigner() = default;
};

class SelectorResolver {
public:
    // The handler for the button selector `selectorName` ("playClick:"), or
    // an empty handler when the class has none of that name.
    virtual MenuHandler resolveMenuSelector(Ref* target, const std::string& selectorName) = 0;

    // The handler for the call-back keyframe `callbackName`, or empty.
    virtual CallbackHandler resolveCallback(Ref* target, const std::string& callbackName) = 0;

protected:
    ~SelectorResolver() = default;
};

class NodeLoadedListener {
public:
    // Called once the node's properties, children and member are set, with
    // the loader that made it.
    virtual void nodeLoaded(Node* node, NodeLoader* loader) = 0;

protected:
    ~NodeLoadedListener() = default;
};

}  // namespace stage
