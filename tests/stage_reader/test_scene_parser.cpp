// The scene-file parser: what a good file becomes, and the fault message of
// every kind of broken file (none may throw or crash).
#include <gtest/gtest.h>

#include <string>

#include "stage/reader/SceneParser.h"

namespace stage {
namespace {

// Feeds scene texts to parseScene and checks either the description it fills in or the fault it
// reports. Texts that should parse go through parseGood, which hands back the scene; texts that
// should not go through faultOf, which hands back the message. withRoot supplies the surrounding
// file, so a test spells out just the nodes and timelines it is about. Positions are kept as a
// percentage plus points, so tests call resolve with a parent length to compare them in plain
// points. No state is shared: each parse starts from a fresh description and an empty fault.
SceneDescription parseGood(const std::string& text) {
    SceneDescription scene;
    std::string fault;
    // This check does not stop the test, so a scene that failed to parse is still returned.
    // Callers that index into lists need their own ASSERT on the size first.
    EXPECT_TRUE(parseScene(text, scene, fault)) << fault;
    return scene;
}

// Returns the message of a text that must be refused. If the text parses after all, the check here
// fails and the caller still gets whatever the fault string holds, so the table loop below goes on
// to its next case.
std::string faultOf(const std::string& text) {
    SceneDescription scene;
    std::string fault;
    EXPECT_FALSE(parseScene(text, scene, fault));
    return fault;
}

// A file whose root has the given children and timelines.
std::string withRoot(const std::string& children, const std::string& timelines = "[]") {
    // The children text is pasted between brackets that are already here, so it is a bare
    // comma-separated list, while the timelines text must bring its own brackets. That lets a case
    // pass "{}" as timelines to break the list itself, or 7 as a child to get the list [7]. The
    // first child pasted in is reported as root.children[0].
    return R"({"version": 1, "root": {"kind": "layer", "class": "Owner", "children": [)" +
           children + R"(]}, "timelines": )" + timelines + "}";
}

TEST(SceneParser, ReadsNodesWithTheirPropertiesAndComments) {
    // One file that uses many node kinds and properties together, with both comment styles placed
    // between values. The raw string keeps the JSON quotes unescaped.
    const SceneDescription scene = parseGood(R"(
        // a comment before the file
        {"version": 1, "sheets": ["a.plist"],
         "root": {"kind": "layer", "class": "Owner", "size": ["100%", 300],
           "children": [
             {"kind": "sprite", "id": "chip", "member": "jeton1", "frame": "chip.png",
              "position": ["50%-10", 20], "scale": 0.5, "rotation": 90, "visible": false,
              "z": 3, "tag": 7, "opacity": 128, "color": [1, 2, 3], "anchor": [0, 1]},
             /* block comment */
             {"kind": "label", "text": "百家乐", "font": "F", "fontSize": 18,
              "dimensions": ["50%", 0], "align": "left", "verticalAlign": "top",
              "outline": 1.5, "outlineColor": [40, 20, 0],
              "position": {"corner": "topRight", "x": 40, "y": 20}},
             {"kind": "menu", "children": [
               {"kind": "menuItemImage", "normal": "n.png", "selected": "s.png",
                "disabled": "d.png", "enabled": false, "selector": "playClick:"}]},
             {"kind": "scrollView", "size": [100, 50], "direction": "vertical", "clipping": false,
              "content": {"kind": "subFile", "file": "list.ccbi", "scale": [1, 2]}},
             {"kind": "particle", "texture": "p.png", "count": 5, "lifetime": 2, "spread": 3},
             {"kind": "colorLayer", "color": [0, 40, 0]}
           ]},
         "timelines": [], "autoPlay": ""})");
    EXPECT_EQ(scene.sheets, std::vector<std::string>{"a.plist"});
    EXPECT_EQ(scene.root.className, "Owner");
    // A percentage is stored as written, 100 for "100%", not as the fraction 1.
    EXPECT_FLOAT_EQ(scene.root.common.size->x.percent, 100);
    // Must stop the test on a wrong count, because the lines below index children 0 to 4 without a
    // bounds check.
    ASSERT_EQ(scene.root.children.size(), 6u);

    const NodeDescription& chip = scene.root.children[0];
    EXPECT_EQ(chip.kind, NodeKind::Sprite);
    // The path is kept in the description itself, in the same form that fault messages use to name
    // a place.
    EXPECT_EQ(chip.where, "root.children[0]");
    EXPECT_EQ(chip.id, "chip");
    EXPECT_EQ(chip.member, "jeton1");
    EXPECT_EQ(chip.frame, "chip.png");
    // "50%-10" is split into two parts, 50 percent and -10 points, and the sign stays with the
    // points. Nothing is resolved while parsing, as the parent's size is not an input to
    // parseScene.
    EXPECT_FLOAT_EQ(chip.common.position->x.percent, 50);
    EXPECT_FLOAT_EQ(chip.common.position->x.points, -10);
    // The file gives a single number, 0.5, which stands for both axes. Checking y shows that it
    // was copied there and not just into x.
    EXPECT_FLOAT_EQ(chip.common.scale->y, 0.5f);
    // Compared through the dereferenced value on purpose: the file says false, and testing whether
    // the property is present would be a different question from testing what it holds.
    EXPECT_EQ(*chip.common.visible, false);
    EXPECT_EQ(*chip.common.z, 3);
    EXPECT_EQ(*chip.common.tag, 7);
    EXPECT_EQ(*chip.common.opacity, 128);
    EXPECT_EQ(chip.common.color->b, 3);
    EXPECT_FLOAT_EQ(chip.common.anchor->y, 1);
    EXPECT_FLOAT_EQ(*chip.common.rotation, 90);

    const NodeDescription& label = scene.root.children[1];
    EXPECT_EQ(label.label.text, "百家乐");
    EXPECT_EQ(label.label.align, TextAlign::Left);
    EXPECT_EQ(label.label.verticalAlign, VerticalAlign::Top);
    EXPECT_FLOAT_EQ(label.label.outline, 1.5f);
    EXPECT_EQ(label.label.outlineColor.r, 40);
    EXPECT_FLOAT_EQ(label.common.position->x.resolve(480), 440);
    EXPECT_FLOAT_EQ(label.common.position->y.resolve(320), 300);

    // at(0) throws if the menu came out empty, so the test fails there instead of reading past the
    // end of the list.
    const NodeDescription& item = scene.root.children[2].children.at(0);
    EXPECT_EQ(item.item.selector, "playClick:");
    EXPECT_FALSE(item.item.enabled);
    EXPECT_EQ(item.item.disabled, "d.png");

    const NodeDescription& scroll = scene.root.children[3];
    EXPECT_EQ(scroll.scroll.direction, ScrollDirection::Vertical);
    ASSERT_EQ(scroll.children.size(), 1u);
    EXPECT_EQ(scroll.children[0].kind, NodeKind::SubFile);
    // A scroll view's "content" becomes its single child in the description, but the path still
    // names the key the file used. A fault inside it therefore points at something that can be
    // found in the file.
    EXPECT_EQ(scroll.children[0].where, "root.children[3].content");
    EXPECT_EQ(scene.root.children[4].particle.count, 5);
}

TEST(SceneParser, RelativeValuesResolveAgainstTheParent) {
    // The value is JSON text, not a parsed value: it is pasted into the position as it stands, so
    // a relative value carries its own escaped quotes and a plain number has none.
    struct Case {
        const char* value;
        float parent;
        float expected;
    };
    // The percentage is taken of the parent and the points are then added. "100%-40" of 533 is 533
    // - 40 = 493, and "50% + 12.5" of 480 is 240 + 12.5 = 252.5, which also shows that spaces
    // around the sign are accepted. "50%" appears with two parents because the same parsed value
    // must follow the parent's length.
    const Case cases[] = {
        {"120", 480, 120},         {"\"50%\"", 480, 240},           {"\"50%\"", 568, 284},
        {"\"100%-40\"", 533, 493}, {"\"50% + 12.5\"", 480, 252.5f}, {"\"-10%\"", 500, -50},
        {"\"0%+3\"", 999, 3},
    };
    for (const Case& c : cases) {
        const SceneDescription scene = parseGood(
            withRoot(std::string(R"({"kind": "node", "position": [)") + c.value + ", 0]}"));
        // Just x varies here; y is a constant 0 in the pasted text.
        EXPECT_FLOAT_EQ(scene.root.children[0].common.position->x.resolve(c.parent), c.expected)
            << c.value;
    }
}

TEST(SceneParser, CornerFormCountsInwardFromTheCorner) {
    // The expected point, measured from the bottom left, for a parent of 480 by 320 and the same
    // inward offset of 10 and 20 at each corner.
    struct Case {
        const char* corner;
        float x;
        float y;
    };
    // An axis flips when the corner lies on its far side: right gives 480 - 10 = 470 and top gives
    // 320 - 20 = 300, while left and bottom keep 10 and 20.
    const Case cases[] = {{"bottomLeft", 10, 20},
                          {"bottomRight", 470, 20},
                          {"topLeft", 10, 300},
                          {"topRight", 470, 300}};
    for (const Case& c : cases) {
        const SceneDescription scene =
            parseGood(withRoot(std::string(R"({"kind": "node", "position": {"corner": ")") +
                               c.corner + R"(", "x": 10, "y": 20}})"));
        // A reference into the scene declared just above, so it must not be used beyond this pass
        // of the loop.
        const RelativePoint& at = *scene.root.children[0].common.position;
        EXPECT_FLOAT_EQ(at.x.resolve(480), c.x) << c.corner;
        EXPECT_FLOAT_EQ(at.y.resolve(320), c.y) << c.corner;
    }
}

TEST(SceneParser, ReadsTimelines) {
    // The sprite needs the id "s" because both tracks look their node up by it, and "next" may
    // name the timeline itself.
    const SceneDescription scene =
        parseGood(withRoot(R"({"kind": "sprite", "id": "s", "frame": "a.png"})", R"([
        {"name": "go", "length": 2, "next": "go",
         "tracks": [{"node": "s", "property": "position", "keys": [
             {"time": 0, "value": ["50%", 0], "easing": "easeOut", "rate": 3},
             {"time": 2, "value": {"corner": "topRight", "x": 0, "y": 0}}]},
           {"node": "s", "property": "frame", "keys": [{"time": 1, "value": "b.png"}]}],
         "callbacks": [{"time": 2, "selector": "done:"}],
         "sounds": [{"time": 0.5, "file": "a.ogg"}]}])"));
    // Guards the index below, as the size check on the tracks does further down.
    ASSERT_EQ(scene.timelines.size(), 1u);
    const TimelineDescription& timeline = scene.timelines[0];
    EXPECT_EQ(timeline.name, "go");
    EXPECT_EQ(timeline.next, "go");
    ASSERT_EQ(timeline.tracks.size(), 2u);
    EXPECT_EQ(timeline.tracks[0].keys[0].easing.kind, EasingKind::EaseOut);
    EXPECT_FLOAT_EQ(*timeline.tracks[0].keys[0].easing.rate, 3);
    // std::get throws if the value holds another type, so this also checks that a position key is
    // stored as a point and a frame key, on the next line, as a string. The corner topRight with
    // offset 0 is the full width, hence 568 for a parent of 568.
    EXPECT_FLOAT_EQ(std::get<RelativePoint>(timeline.tracks[0].keys[1].value).x.resolve(568), 568);
    EXPECT_EQ(std::get<std::string>(timeline.tracks[1].keys[0].value), "b.png");
    EXPECT_EQ(timeline.callbacks.at(0).name, "done:");
    EXPECT_FLOAT_EQ(timeline.sounds.at(0).time, 0.5f);
}

TEST(SceneParser, BrokenFilesGiveOneFaultNamingThePlace) {
    // The fault is a fragment that must occur somewhere in the message, not the whole message.
    // Cases can thus leave out the path, or the list of accepted names that follows "expected one
    // of".
    struct Case {
        std::string text;
        std::string fault;
    };
    // A valid child for the cases about timelines. With the nodes in order and the id "s" to point
    // at, the fault has to come from the timelines text.
    const std::string sprite = R"({"kind": "sprite", "id": "s", "frame": "a.png"})";
    const Case cases[] = {
        {"", "not valid JSON: Line 1, Column 1 Syntax error"},
        {"{\n  \"version\": 1,\n  \"root\" {}\n}", "not valid JSON: Line 3, Column 10 Missing ':'"},
        {R"({"version": 1, "root": {"kind": "node"})", "not valid JSON"},
        {R"({"version": 1, "root": {"kind": "node"}} trailing)", "not valid JSON"},
        {R"({"version": 1, "version": 1, "root": {"kind": "node"}})", "not valid JSON"},
        {std::string(5000, '[') + std::string(5000, ']'), "not valid JSON"},
        {"[1, 2]", "expected an object at the top"},
        {R"({"root": {"kind": "node"}})", "\"version\": expected 1"},
        {R"({"version": 2, "root": {"kind": "node"}})", "\"version\": expected 1"},
        {R"({"version": 1})", "missing key \"root\""},
        {R"({"version": 1, "root": {"kind": "node"}, "extra": 1})", "unknown key \"extra\""},
        {R"({"version": 1, "root": {"kind": "node"}, "sheets": "a.plist"})",
         "\"sheets\": expected a list of names"},
        {R"({"version": 1, "root": {"kind": "thing"}})", "root: \"kind\": expected one of"},
        {R"({"version": 1, "root": {"kind": "node", "member": "m"}})",
         "root: the root cannot be a member"},
        {R"({"version": 1, "root": {"kind": "node"}, "autoPlay": "none"})",
         "\"autoPlay\": no timeline named \"none\""},
        {withRoot(R"({"kind": "node", "id": "c", "postion": [0, 0]})"),
         "root.children[0] (id \"c\"): unknown key \"postion\""},
        {withRoot(R"({"kind": "node", "frame": "a.png"})"),
         "root.children[0]: key \"frame\" does not apply to this kind of node"},
        {withRoot(R"({"kind": "label", "size": [1, 1]})"), "key \"size\" does not apply"},
        {withRoot(R"({"kind": "sprite"})"), "root.children[0]: missing key \"frame\""},
        {withRoot(R"({"kind": "sprite", "frame": ""})"), "\"frame\": expected a name"},
        {withRoot(R"({"kind": "menuItemImage", "normal": "a.png"})"),
         "a menuItemImage must be a child of a menu"},
        {withRoot(R"({"kind": "menu", "children": [{"kind": "node"}]})"),
         "root.children[0].children[0]: a menu holds only"},
        {withRoot(R"({"kind": "menu", "children": [{"kind": "menuItemImage"}]})"),
         "missing key \"normal\""},
        {withRoot(R"({"kind": "scrollView"})"), "missing key \"size\""},
        {withRoot(R"({"kind": "scrollView", "size": [1, 1], "children": []})"),
         "key \"children\" does not apply"},
        {withRoot(R"({"kind": "subFile"})"), "missing key \"file\""},
        {withRoot(R"({"kind": "subFile", "file": "a.ccbi", "class": "X"})"),
         "key \"class\" does not apply"},
        {withRoot(R"({"kind": "particle"})"), "missing key \"texture\""},
        {withRoot(R"({"kind": "node", "position": [0]})"), "\"position\": expected [x, y]"},
        {withRoot(R"({"kind": "node", "position": ["50", 0]})"),
         "\"position\": expected points or a relative value"},
        {withRoot(R"({"kind": "node", "position": ["50%*2", 0]})"),
         "expected points or a relative value"},
        {withRoot(R"({"kind": "node", "position": {"corner": "middle", "x": 0, "y": 0}})"),
         "corner: expected"},
        {withRoot(R"({"kind": "node", "position": {"corner": "topLeft", "x": "5%", "y": 0}})"),
         "expected numbers x and y"},
        {withRoot(R"({"kind": "node", "opacity": 256})"),
         "\"opacity\": expected an integer from 0 to 255"},
        {withRoot(R"({"kind": "node", "color": [1, 2]})"), "\"color\": expected [r, g, b]"},
        {withRoot(R"({"kind": "node", "z": 1.5})"), "\"z\": expected an integer"},
        {withRoot(R"({"kind": "node", "rotation": 1e300})"),
         "\"rotation\": expected a number (this one is too large)"},
        {withRoot(R"({"kind": "node", "z": 1e12})"), "\"z\": expected an integer"},
        {withRoot(R"({"kind": "node", "visible": 1})"), "\"visible\": expected true or false"},
        {withRoot(R"({"kind": "node", "scale": "big"})"),
         "\"scale\": expected a number or [sx, sy]"},
        {withRoot(R"({"kind": "node", "children": {}})"), "\"children\": expected a list of nodes"},
        {withRoot(R"(7)"), "root.children[0]: expected a node"},
        {withRoot(R"({"kind": "label", "fontSize": 0})"),
         "\"fontSize\": expected a number above 0"},
        {withRoot(R"({"kind": "node", "id": "a"}, {"kind": "node", "id": "a"})"),
         "root.children[1] (id \"a\"): a second node"},
        {withRoot(sprite, "{}"), "timelines: expected a list"},
        {withRoot(sprite, R"([{"length": 1}])"), "timelines[0]: \"name\": expected a name"},
        {withRoot(sprite, R"([{"name": "t"}])"),
         "timelines[0] (\"t\"): \"length\": expected a number"},
        {withRoot(sprite, R"([{"name": "t", "length": 1}, {"name": "t", "length": 1}])"),
         "timelines[1]: a second timeline named \"t\""},
        {withRoot(sprite, R"([{"name": "t", "length": 1, "next": "u"}])"),
         "\"next\": no timeline named \"u\""},
        {withRoot(sprite, R"([{"name": "t", "length": 1, "loop": true}])"), "unknown key \"loop\""},
        {withRoot(
             sprite,
             R"([{"name": "t", "length": 1, "tracks": [{"node": "x", "property": "opacity", "keys": [{"time": 0, "value": 1}]}]}])"),
         "timelines[0] (\"t\").tracks[0]: no node has the id \"x\""},
        {withRoot(
             sprite,
             R"([{"name": "t", "length": 1, "tracks": [{"node": "s", "property": "size", "keys": []}]}])"),
         "\"property\": expected one of"},
        {withRoot(
             sprite,
             R"([{"name": "t", "length": 1, "tracks": [{"node": "s", "property": "opacity", "keys": []}]}])"),
         "\"keys\": expected a list of keys, at least one"},
        {withRoot(
             sprite,
             R"([{"name": "t", "length": 1, "tracks": [{"node": "s", "property": "opacity", "keys": [{"time": 2, "value": 1}]}]}])"),
         "tracks[0].keys[0]: \"time\": expected a number from 0 to the timeline's length"},
        {withRoot(
             sprite,
             R"([{"name": "t", "length": 1, "tracks": [{"node": "s", "property": "opacity", "keys": [{"time": 0.5, "value": 1}, {"time": 0.2, "value": 1}]}]}])"),
         "keys[1]: keys out of time order"},
        {withRoot(
             sprite,
             R"([{"name": "t", "length": 1, "tracks": [{"node": "s", "property": "opacity", "keys": [{"time": 0, "value": 300}]}]}])"),
         "\"value\": expected a number from 0 to 255"},
        {withRoot(
             sprite,
             R"([{"name": "t", "length": 1, "tracks": [{"node": "s", "property": "opacity", "keys": [{"time": 0}]}]}])"),
         "\"value\": missing"},
        {withRoot(
             sprite,
             R"([{"name": "t", "length": 1, "tracks": [{"node": "s", "property": "opacity", "keys": [{"time": 0, "value": 1, "easing": "wobble"}]}]}])"),
         "\"easing\": expected one of"},
        {withRoot(
             sprite,
             R"([{"name": "t", "length": 1, "tracks": [{"node": "s", "property": "opacity", "keys": [{"time": 0, "value": 1, "rate": 0}]}]}])"),
         "\"rate\": expected a number above 0"},
        {withRoot(
             sprite,
             R"([{"name": "t", "length": 1, "tracks": [{"node": "s", "property": "visible", "keys": [{"time": 0, "value": true, "easing": "linear"}]}]}])"),
         "visible and frame keys step and take no easing"},
        {withRoot(
             R"({"kind": "node", "id": "n"})",
             R"([{"name": "t", "length": 1, "tracks": [{"node": "n", "property": "frame", "keys": [{"time": 0, "value": "a.png"}]}]}])"),
         "frame tracks animate sprites only"},
        {withRoot(sprite, R"([{"name": "t", "length": 1, "callbacks": [{"time": 0.5}]}])"),
         "callbacks[0]: \"selector\": expected a name"},
        {withRoot(sprite,
                  R"([{"name": "t", "length": 1, "sounds": [{"time": -1, "file": "a.ogg"}]}])"),
         "sounds[0]: \"time\": expected"},
        {withRoot(
             sprite,
             R"([{"name": "t", "length": 1, "sounds": [{"time": 0, "file": "a.ogg", "volume": 1}]}])"),
         "sounds[0]: unknown key \"volume\""},
    };
    for (const Case& c : cases) {
        const std::string fault = faultOf(c.text);
        // The text is cut to 200 characters in the output because the nested-bracket case is 10000
        // long.
        EXPECT_NE(fault.find(c.fault), std::string::npos)
            << "file: " << c.text.substr(0, 200) << "\nfault: " << fault;
        // The message must stay on one line even when the file has several or the JSON error is a
        // compound one.
        EXPECT_EQ(fault.find('\n'), std::string::npos) << fault;
    }
}

}  // namespace
}  // namespace stage
