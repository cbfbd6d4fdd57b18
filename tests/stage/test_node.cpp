// Nodes: bounding boxes in the parent's coordinates, conversions to and from
// world space, child order by z-order and re-ordering, tags, adding and
// removing, user objects, and displayed opacity and colour.
#include <vector>

#include "StageFixture.h"
#include "stage/base/TextRef.h"
#include "stage/nodes/Node.h"

namespace stage::testing {
namespace {

// Checks node geometry, child lists, ownership and inherited opacity and colour through getters
// alone, without drawing a frame. The tests build small trees of nodes; those that need world
// space or a running state hang them in the fixture's scene, and the rest stay detached.
// Rectangles are compared field by field within 0.001, since scaling and rotation are done in
// floating point and need not land on whole numbers.
void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-3);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-3);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3);
}

class NodeTest : public StageTest {};

TEST_F(NodeTest, BoundingBoxesApplyPositionAnchorScaleAndRotation) {
    struct Case {
        Vec2 position;
        Vec2 anchor;
        float scaleX, scaleY, rotation;
        bool ignoreAnchor;
        Rect box;
    };
    // The boxes are for a node of 40 by 20. In the third case it scales to 80 by 10 around its
    // centre at (100, 100), so the corner is (100 - 40, 100 - 5) = (60, 95). In the fifth the
    // anchor is the upper-right corner, so x would run from -40 to 0, and the negative scale
    // mirrors that to 0..40. In the last the corner at (10, 10) puts the centre at (30, 20), and
    // doubling around it gives (-10, 0).
    const std::vector<Case> cases{
        {{20, 20}, {0, 0}, 1, 1, 0, false, {20, 20, 40, 20}},
        {{100, 100}, {0.5f, 0.5f}, 1, 1, 0, false, {80, 90, 40, 20}},
        {{100, 100}, {0.5f, 0.5f}, 2, 0.5f, 0, false, {60, 95, 80, 10}},
        {{100, 100}, {0.5f, 0.5f}, 1, 1, 90, false, {90, 80, 20, 40}},
        {{0, 0}, {1, 1}, -1, 1, 0, false, {0, -20, 40, 20}},
        // The position places the lower-left corner; scaling goes around the anchor.
        {{10, 10}, {0.5f, 0.5f}, 2, 2, 0, true, {-10, 0, 80, 40}},
    };
    for (const Case& c : cases) {
        RefPtr<Node> node = Node::create();
        node->setContentSize({40, 20});
        node->setPosition(c.position);
        node->setAnchorPoint(c.anchor);
        node->setScaleX(c.scaleX);
        node->setScaleY(c.scaleY);
        node->setRotation(c.rotation);
        node->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        SCOPED_TRACE(std::to_string(c.position.x) + " rot " + std::to_string(c.rotation));
        expectRect(node->getBoundingBox(), c.box);
    }
}

TEST_F(NodeTest, WorldConversionsGoThroughEveryAncestor) {
    RefPtr<Node> parent = Node::create();
    parent->setContentSize({200, 200});
    parent->setPosition(100, 100);
    parent->setScale(0.5f);
    RefPtr<Node> child = Node::create();
    child->setContentSize({40, 40});
    child->setPosition(20, 20);
    parent->addChild(child);
    scene->addChild(parent);
    // The child's origin is at 20 in the parent, which halves it and adds its own position: 100 +
    // 20 * 0.5 = 110.
    const Vec2 world = child->convertToWorldSpace({0, 0});
    EXPECT_NEAR(world.x, 110, 1e-4);
    EXPECT_NEAR(world.y, 110, 1e-4);
    // The same steps undone in reverse order: (130 - 100) / 0.5 - 20 = 40.
    const Vec2 back = child->convertToNodeSpace({130, 130});
    EXPECT_NEAR(back.x, 40, 1e-4);
    EXPECT_NEAR(back.y, 40, 1e-4);
    RefPtr<Node> turned = Node::create();
    turned->setRotation(90);  // clockwise: x goes down
    turned->setPosition(50, 50);
    scene->addChild(turned);
    // Ten points along x turn into ten points down, so (50, 50) becomes (50, 40).
    const Vec2 p = turned->convertToWorldSpace({10, 0});
    EXPECT_NEAR(p.x, 50, 1e-4);
    EXPECT_NEAR(p.y, 40, 1e-4);
}

TEST_F(NodeTest, ChildrenAreOrderedByZThenByArrivalAndReorderingMovesToTheEnd) {
    RefPtr<Node> parent = Node::create();
    std::vector<RefPtr<Node>> nodes;
    for (int i = 0; i < 4; ++i) nodes.push_back(Node::create());
    // The second argument is the z-order and the third a tag, which order() below uses to name the
    // child.
    parent->addChild(nodes[0], 1, 10);
    parent->addChild(nodes[1], 0, 11);
    parent->addChild(nodes[2], 1, 12);
    parent->addChild(nodes[3], -1, 13);
    auto order = [&] {
        std::vector<int> tags;
        for (const auto& child : parent->getChildren()) tags.push_back(child->getTag());
        return tags;
    };
    EXPECT_EQ(order(), (std::vector<int>{13, 11, 10, 12}));
    // The z-order stays 1, yet the node goes behind its equal: 10 now comes after 12.
    parent->reorderChild(nodes[0], 1);
    EXPECT_EQ(order(), (std::vector<int>{13, 11, 12, 10}));
    // Setting the z-order on the child itself also re-sorts the parent's list, and 13 goes from
    // first to last.
    nodes[3]->setZOrder(101);
    EXPECT_EQ(order(), (std::vector<int>{11, 12, 10, 13}));
    EXPECT_EQ(parent->getChildByTag(12), nodes[2].get());
    EXPECT_EQ(parent->getChildByTag(99), nullptr);
    parent->removeChildByTag(12);
    EXPECT_EQ(order(), (std::vector<int>{11, 10, 13}));
}

TEST_F(NodeTest, AChildHasOneParentAndEntersAndLeavesWithIt) {
    RefPtr<Node> first = Node::create();
    RefPtr<Node> second = Node::create();
    RefPtr<Node> child = Node::create();
    first->addChild(child);
    second->addChild(child);  // ignored: it has a parent
    EXPECT_EQ(child->getParent(), first.get());
    EXPECT_EQ(second->getChildrenCount(), 0u);
    // Having a parent is not enough to run; the parent must itself be in the running scene.
    EXPECT_FALSE(child->isRunning());
    scene->addChild(first);
    EXPECT_TRUE(child->isRunning());
    first->removeAllChildren();
    EXPECT_FALSE(child->isRunning());
    EXPECT_EQ(child->getParent(), nullptr);
    // Only the local reference is left, so the parent gave up its own when it removed the child.
    EXPECT_EQ(child->getReferenceCount(), 1u);
}

TEST_F(NodeTest, UserObjectsAreHeldAndUserDataIsNot) {
    RefPtr<Node> node = Node::create();
    {
        RefPtr<TextRef> name = TextRef::create("card_zh.png");
        node->setUserObject(name);
        // One reference is the local one and the other the node's. The local one ends with this
        // block, so the text read below is kept alive by the node alone.
        EXPECT_EQ(name->getReferenceCount(), 2u);
    }
    auto* text = dynamic_cast<TextRef*>(node->getUserObject());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getText(), "card_zh.png");
    int marker = 0;
    node->setUserData(&marker);
    EXPECT_EQ(node->getUserData(), &marker);
}

TEST_F(NodeTest, DisplayedOpacityAndColourMultiplyAlongCascadingAncestors) {
    RefPtr<Node> outer = Node::create();
    RefPtr<Node> inner = Node::create();
    RefPtr<Node> leaf = Node::create();
    outer->addChild(inner);
    inner->addChild(leaf);
    outer->setOpacity(128);
    inner->setOpacity(128);
    outer->setColor({255, 0, 0});
    leaf->setColor({100, 255, 255});
    // 128 * 128 / 255 is about 64.25, which ends up as 64; the leaf's own opacity is still full.
    EXPECT_EQ(leaf->getDisplayedOpacity(), 64);
    // Channels multiply as fractions of 255: red is 100 * 255 / 255 = 100, and green and blue are
    // multiplied by the outer node's 0.
    EXPECT_EQ(leaf->getDisplayedColor(), (Color3B{100, 0, 0}));
    // Stops only what the outer node hands down. The inner node still cascades its own 128 to the
    // leaf, and the values already displayed change without any other call.
    outer->setCascadeOpacityEnabled(false);
    outer->setCascadeColorEnabled(false);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 128);
    EXPECT_EQ(leaf->getDisplayedColor(), (Color3B{100, 255, 255}));
}

}  // namespace
}  // namespace stage::testing
