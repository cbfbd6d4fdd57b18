// A loader makes the node of one custom class named in scene files. The game
// registers one per scene class in the loader library (LoaderLibrary.h); the
// reader asks it for a node wherever a file says "class": "<name>".
#pragma once

#include "stage/base/Ref.h"
#include "stage/nodes/Node.h"

namespace stage {

class SceneReader;

class NodeLoader : public Ref {
public:
    // A new node of the class, or null when none can be made (the file then
    // fails to load). The node must be of the kind the file declares.
    virtual RefPtr<Node> createNode() = 0;

    // Called right after createNode, before the file's properties are set,
    // with the reader of the file that declares the node: the place to keep
    // that reader (and with it the file's animation manager). Does nothing by
    // default.
    virtual void onNodeCreated(Node* node, SceneReader& reader);
};

}  // namespace stage
