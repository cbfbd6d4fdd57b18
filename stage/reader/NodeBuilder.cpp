/*
 * Turns parsed descriptions into live nodes, depth first. A node is created, given its kind's
 * properties and then the common ones; its children are built against the resulting size, and
 * after that it is offered to the owner and told that it is loaded. The first fault is stored with
 * its place, and null or false travels back up to buildRoot, which hands the text out. buildRoot
 * also sets the binding that setUp dereferences, so nothing may be set up before it.
 */
#include "stage/reader/NodeBuilder.h"

#include "stage/nodes/MenuItem.h"
#include "stage/nodes/ScrollView.h"
#include "stage/reader/NodeKinds.h"
#include "stage/reader/NodeParser.h"

namespace stage {

NodeBuilder::NodeBuilder(SceneReader& reader, std::vector<std::string> openFiles)
    : reader(reader), openFiles(std::move(openFiles)) {}

RefPtr<Node> NodeBuilder::buildRoot(const NodeDescription& root, Size parentSize,
                                    std::string& faultOut) {
    NodeLoader* loader = nullptr;
    RefPtr<Node> node =
        root.kind == NodeKind::SubFile ? buildSubFile(root, parentSize) : create(root, loader);
    if (node) {
        // The owner is the root itself when it names a class, otherwise null. This has to come
        // before setUp, which resolves selectors and offers members through the binding.
        binding.emplace(root.className.empty() ? nullptr : node.get(), reader.getFileName(),
                        reader.unboundNames);
        if (root.kind != NodeKind::SubFile && !setUp(*node, root, parentSize, loader))
            node = nullptr;
    }
    if (!node) faultOut = fault;
    return node;
}

RefPtr<Node> NodeBuilder::build(const NodeDescription& description, Size parentSize) {
    if (description.kind == NodeKind::SubFile) return buildSubFile(description, parentSize);
    NodeLoader* loader = nullptr;
    RefPtr<Node> node = create(description, loader);
    if (!node || !setUp(*node, description, parentSize, loader)) return nullptr;
    return node;
}

RefPtr<Node> NodeBuilder::buildSubFile(const NodeDescription& description, Size parentSize) {
    std::string subFault;
    RefPtr<Node> root = reader.readSubFile(description.subFile, parentSize, openFiles, subFault);
    if (!root) return fail(description, subFault);
    // Unlike setUp, this passes the properties without kind defaults, so the embedded root keeps
    // its own value wherever the embedding node gives none.
    applyCommonProperties(*root, description.common, parentSize);
    if (!description.id.empty()) nodesById[description.id] = PlacedNode{root.get(), parentSize};
    // The binding is still empty while a root that is itself an embedded file is being built.
    if (!description.member.empty() && binding) binding->offerMember(description.member, root);
    return root;
}

RefPtr<Node> NodeBuilder::create(const NodeDescription& description, NodeLoader*& loader) {
    if (!description.className.empty()) return createCustom(description, loader);
    std::string error;
    RefPtr<Node> node = makeNodeOfKind(description, error);
    return node ? node : fail(description, error);
}

RefPtr<Node> NodeBuilder::createCustom(const NodeDescription& description, NodeLoader*& loader) {
    const std::string& name = description.className;
    loader = reader.getLoaderLibrary().findLoader(name);
    if (loader == nullptr)
        return fail(description, "no loader is registered for the class \"" + name + "\"");
    RefPtr<Node> node = loader->createNode();
    if (!node) return fail(description, "the loader of the class \"" + name + "\" made no node");
    // Has to pass before the kind's properties are set, since applyKindProperties casts the node
    // to the declared kind without a check.
    if (!isNodeOfKind(*node, description.kind)) {
        return fail(description, "the class \"" + name + "\" does not make a " +
                                     kindName(description.kind) + " node");
    }
    loader->onNodeCreated(node, reader);
    return node;
}

bool NodeBuilder::setUp(Node& node, const NodeDescription& description, Size parentSize,
                        NodeLoader* loader) {
    std::string error;
    if (!applyKindProperties(node, description, parentSize, error))
        return noteFault(description, error);
    applyCommonProperties(node, withKindDefaults(description), parentSize);
    // The cast relies on the parser: "selector" is accepted on menuItemImage nodes alone, and
    // those cannot name a class.
    if (!description.item.selector.empty()) {
        static_cast<MenuItem&>(node).setCallback(
            binding->resolveMenuSelector(description.item.selector));
    }
    if (!description.id.empty()) nodesById[description.id] = PlacedNode{&node, parentSize};
    // Children come first, so nodeLoaded runs on a node whose whole subtree is in place.
    if (!buildChildren(node, description)) return false;
    if (!description.member.empty()) binding->offerMember(description.member, &node);
    if (auto* listener = dynamic_cast<NodeLoadedListener*>(&node))
        listener->nodeLoaded(&node, loader);
    return true;
}

bool NodeBuilder::buildChildren(Node& node, const NodeDescription& description) {
    // The declared kind is tested too, because a custom class declared as a plain node may derive
    // from ScrollView and then takes ordinary children. front() relies on completeKind, which
    // gives a scroll view without content an empty one.
    if (auto* view = dynamic_cast<ScrollView*>(&node);
        view && description.kind == NodeKind::ScrollView) {
        RefPtr<Node> content = build(description.children.front(), view->getViewSize());
        if (content) view->setContainer(content);
        return content != nullptr;
    }
    const Size size = node.getContentSize();
    for (const NodeDescription& child : description.children) {
        RefPtr<Node> built = build(child, size);
        if (!built) return false;
        // For an embedded file the z order may come from its own root, so it is read from the node
        // and not from the description.
        node.addChild(built, built->getZOrder());
    }
    return true;
}

bool NodeBuilder::noteFault(const NodeDescription& description, const std::string& error) {
    fault = describePlace(description) + ": " + error;
    return false;
}

RefPtr<Node> NodeBuilder::fail(const NodeDescription& description, const std::string& error) {
    noteFault(description, error);
    return nullptr;
}

}  // namespace stage
