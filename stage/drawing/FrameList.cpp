/*
 * Turns a texture packer's property list into frame entries: each dictionary becomes a map from
 * key name to value node, then the text values are parsed into points and rectangles. The metadata
 * is read first, since its format number picks the key names for the frames. The nodes are handles
 * into the parsed document, so they are used only while parseFrameList runs. One frame that cannot
 * be read fails the whole list, with the reason in `error`.
 */
#include "stage/drawing/FrameList.h"

#include <cstdlib>
#include <map>
#include <pugixml.hpp>

namespace stage {

namespace {

// The numbers of a "{a,b}" or "{{a,b},{c,d}}" text, in order.
std::vector<float> numbersIn(std::string_view text) {
    // Braces, commas and spaces all just end a number, so "{{1,2},{30,40}}" gives 1, 2, 30, 40 and
    // the nesting is not looked at; the callers tell a point from a rectangle by the count.
    std::vector<float> numbers;
    std::string current;
    auto flush = [&] {
        if (current.empty()) return;
        numbers.push_back(std::strtof(current.c_str(), nullptr));
        current.clear();
    };
    for (char ch : text) {
        if ((ch >= '0' && ch <= '9') || ch == '-' || ch == '.' || ch == '+' || ch == 'e' ||
            ch == 'E') {
            current += ch;
        } else if (ch == ',' || ch == '{' || ch == '}' || ch == ' ') {
            flush();
        } else {
            // An empty result fails the callers' count check, so one foreign character makes the
            // whole value malformed.
            return {};
        }
    }
    flush();
    return numbers;
}

// The value element following a <key> in a <dict>, by key name.
std::map<std::string, pugi::xml_node> dictEntries(pugi::xml_node dict) {
    std::map<std::string, pugi::xml_node> entries;
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        // Comments or text may stand between a key and its value; only an element counts. A key
        // with none after it is left out, and of two equal keys the later wins.
        pugi::xml_node value = key.next_sibling();
        while (value && value.type() != pugi::node_element) value = value.next_sibling();
        if (value) entries[key.text().get()] = value;
    }
    return entries;
}

std::string textOf(const std::map<std::string, pugi::xml_node>& entries, const char* key) {
    auto found = entries.find(key);
    return found == entries.end() ? std::string() : std::string(found->second.text().get());
}

bool isTrue(const std::map<std::string, pugi::xml_node>& entries, const char* key) {
    auto found = entries.find(key);
    // A boolean is the element's own name, not its text; a missing key counts as false.
    return found != entries.end() && std::string_view(found->second.name()) == "true";
}

bool readFrame(const std::string& name, pugi::xml_node dict, int format, FrameListEntry& frame,
               std::string& error) {
    const auto entries = dictEntries(dict);
    const bool modern = format == 3;
    const auto rect = parsePlistRect(textOf(entries, modern ? "textureRect" : "frame"));
    const auto offset = parsePlistPoint(textOf(entries, modern ? "spriteOffset" : "offset"));
    const auto source =
        parsePlistPoint(textOf(entries, modern ? "spriteSourceSize" : "sourceSize"));
    // A missing key comes through as empty text, which parses to nothing, so it is refused here
    // like a malformed value.
    if (!rect || !offset || !source) {
        error = "frame \"" + name + "\" lacks its rectangle, offset or source size";
        return false;
    }
    frame = {name,
             *rect,
             isTrue(entries, modern ? "textureRotated" : "rotated"),
             *offset,
             {source->x, source->y}};
    return true;
}

}  // namespace

std::optional<Vec2> parsePlistPoint(std::string_view text) {
    const auto numbers = numbersIn(text);
    if (numbers.size() != 2) return std::nullopt;
    return Vec2(numbers[0], numbers[1]);
}

std::optional<Rect> parsePlistRect(std::string_view text) {
    const auto numbers = numbersIn(text);
    if (numbers.size() != 4) return std::nullopt;
    return Rect(numbers[0], numbers[1], numbers[2], numbers[3]);
}

std::optional<FrameList> parseFrameList(std::string_view xml, std::string& error) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        error = std::string("not XML: ") + parsed.description() + " at byte " +
                std::to_string(parsed.offset);
        return std::nullopt;
    }
    const pugi::xml_node root = document.child("plist").child("dict");
    if (!root) {
        error = "no <plist><dict> at the top";
        return std::nullopt;
    }
    const auto top = dictEntries(root);
    FrameList list;
    if (auto meta = top.find("metadata"); meta != top.end()) {
        const auto metadata = dictEntries(meta->second);
        list.format = std::atoi(textOf(metadata, "format").c_str());
        list.textureFileName = textOf(metadata, "realTextureFileName");
        if (list.textureFileName.empty())
            list.textureFileName = textOf(metadata, "textureFileName");
    }
    // A list without metadata, or without a format in it, still has 0 here and is refused too.
    if (list.format != 2 && list.format != 3) {
        error = "format " + std::to_string(list.format) + " is not read (2 and 3 are)";
        return std::nullopt;
    }
    auto frames = top.find("frames");
    if (frames == top.end()) {
        error = "no \"frames\" dictionary";
        return std::nullopt;
    }
    // The map sorts by name, so the frames come out in name order, not in file order.
    for (const auto& [name, dict] : dictEntries(frames->second)) {
        FrameListEntry frame;
        if (!readFrame(name, dict, list.format, frame, error)) return std::nullopt;
        list.frames.push_back(std::move(frame));
    }
    return list;
}

}  // namespace stage
