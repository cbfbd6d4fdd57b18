// Builds the node tree of one scene file from its description: nodes of the
// built-in kinds or of custom classes (through their loaders), their
// properties, children and embedded files, with every member and button
// selector offered to the file's owner and every node told when it is loaded.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "stage/drawing/Geometry.h"
#include "stage/nodes/Node.h"
#include "stage/reader/OwnerBinding.h"
#include "stage/reader/SceneDescription.h"
#include "stage/reader/SceneReader.h"

namespace stage {

// A node of the file with the parent size it was placed in (for relative
// keyframe values).
struct PlacedNode {
    Node* node = nullptr;
    Size parentSize;
};

class NodeBuilder {
public:
    // `openFiles`: this file and the files it is embedded in, outermost first.
    NodeBuilder(SceneReader& reader, std::vector<std::string> openFiles);

    // Builds the tree of `root`. Null, with `fault` set, on the first fault.
    RefPtr<Node> buildRoot(const NodeDescription& root, Size parentSize, std::string& fault);

    // The nodes that have an id. Valid while the tree lives.
    const std::map<std::string, PlacedNode>& getNodesById() const { return nodesById; }

    // Binds the file's names on its owner; set once the root exists.
    OwnerBinding& getBinding() { return *binding; }

private:
    RefPtr<Node> build(const NodeDescription& description, Size parentSize);
    RefPtr<Node> buildSubFile(const NodeDescription& description, Size parentSize);
    RefPtr<Node> create(const NodeDescription& description, NodeLoader*& loader);
    RefPtr<Node> createCustom(const NodeDescription& description, NodeLoader*& loader);
    bool setUp(Node& node, const NodeDescription& description, Size parentSize, NodeLoader* loader);
    bool buildChildren(Node& node, const NodeDescription& description);
    // Keeps the fault at the node's place; false, or null.
    bool noteFault(const NodeDescription& description, const std::string& error);
    RefPtr<Node> fail(const NodeDescription& description, const std::string& error);

    SceneReader& reader;
    std::vector<std::string> openFiles;
    std::optional<OwnerBinding> binding;
    std::map<std::string, PlacedNode> nodesById;
    std::string fault;
};

}  // namespace stage
