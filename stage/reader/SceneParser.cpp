/*
 * Parses the text as JSON and then checks it in stages joined by &&, so the first stage to fail
 * sets the fault and stops the rest. The order matters: nodes are read and indexed by id before
 * the timelines, which are given that index, and auto-play is checked last, against the finished
 * timelines. The index points into the description's own nodes and lasts only for the call.
 */
#include "stage/reader/SceneParser.h"

#include <json/reader.h>

#include <exception>
#include <memory>

#include "stage/reader/JsonValues.h"
#include "stage/reader/NodeParser.h"
#include "stage/reader/TimelineParser.h"

namespace stage {
namespace {

// The first of jsoncpp's errors ("* Line 3, Column 7\n  Missing ','...") on one line.
std::string firstError(const std::string& errors) {
    // A message without the leading "* ", such as an exception's text, is read from its first
    // character.
    const std::size_t start = errors.rfind("* ", 0) == 0 ? 2 : 0;
    const std::size_t end = errors.find("\n* ", start);
    std::string line;
    // With no second error, end is npos and serves as the count, which takes the rest of the text.
    for (char c : errors.substr(start, end == std::string::npos ? end : end - start)) {
        if (c == '\n') c = ' ';
        // Drops a space at the start or after another, so "Column 7\n  Missing" becomes "Column 7
        // Missing".
        if (c != ' ' || (!line.empty() && line.back() != ' ')) line += c;
    }
    if (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

bool parseJson(const std::string& text, Json::Value& out, std::string& fault) {
    Json::CharReaderBuilder builder;
    builder["allowComments"] = true;
    builder["collectComments"] = false;
    builder["failIfExtra"] = true;
    builder["rejectDupKeys"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    bool parsed = false;
    try {
        parsed = reader->parse(text.data(), text.data() + text.size(), &out, &errors);
    } catch (const std::exception& error) {  // jsoncpp throws when nesting runs too deep
        errors = error.what();
    }
    if (parsed) return true;
    fault = "not valid JSON: " + firstError(errors);
    return false;
}

// Depth first; nodes without an id are skipped but their children are still visited. The stored
// addresses hold only while the tree stays unchanged.
bool indexNodes(const NodeDescription& node, NodeIndex& index, std::string& fault) {
    if (!node.id.empty() && !index.emplace(node.id, &node).second) {
        fault = describePlace(node) + ": a second node with the id \"" + node.id + "\"";
        return false;
    }
    for (const NodeDescription& child : node.children) {
        if (!indexNodes(child, index, fault)) return false;
    }
    return true;
}

bool readTop(const Json::Value& top, SceneDescription& out, std::string& fault) {
    if (!top.isObject()) {
        fault = "expected an object at the top";
        return false;
    }
    std::string error;
    if (!checkKnownKeys(top, {"version", "sheets", "root", "timelines", "autoPlay"}, error)) {
        // A missing "version" reads as a null value, which is not an int, so it gets the same
        // fault as a wrong one.
        fault = error;
    } else if (!top["version"].isInt() || top["version"].asInt() != 1) {
        fault = "\"version\": expected 1";
    } else if (top.isMember("sheets") && !readNameList(top["sheets"], out.sheets, error)) {
        fault = "\"sheets\": " + error;
    } else if (!top.isMember("root")) {
        fault = "missing key \"root\"";
    } else if (top.isMember("autoPlay") && !readText(top["autoPlay"], out.autoPlay, error)) {
        fault = "\"autoPlay\": " + error;
    } else {
        return true;
    }
    return false;
}

bool readRoot(const Json::Value& value, NodeDescription& root, std::string& fault) {
    if (!parseNode(value, "root", root, fault)) return false;
    if (root.member.empty()) return true;
    fault = describePlace(root) + ": the root cannot be a member";
    return false;
}

// Without timelines, a non-empty auto-play name fails.
bool checkAutoPlay(const SceneDescription& scene, std::string& fault) {
    if (scene.autoPlay.empty()) return true;
    for (const TimelineDescription& timeline : scene.timelines) {
        if (timeline.name == scene.autoPlay) return true;
    }
    fault = "\"autoPlay\": no timeline named \"" + scene.autoPlay + "\"";
    return false;
}

}  // namespace

bool parseScene(const std::string& text, SceneDescription& out, std::string& fault) {
    // Clears what an earlier use left; after a failure the description may be partly filled.
    out = SceneDescription{};
    Json::Value top;
    NodeIndex nodes;
    return parseJson(text, top, fault) && readTop(top, out, fault) &&
           readRoot(top["root"], out.root, fault) && indexNodes(out.root, nodes, fault) &&
           (!top.isMember("timelines") ||
            parseTimelines(top["timelines"], nodes, out.timelines, fault)) &&
           checkAutoPlay(out, fault);
}

}  // namespace stage
