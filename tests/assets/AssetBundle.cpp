/*
 * Answers questions about pictures in a bundle directory, first from loose files and then from the
 * frames of its sprite sheets. Sizes of loose files come from their header bytes alone, without
 * decoding the picture; sheets are plists read with pugixml. A directory's sheets are parsed at
 * the first question that needs them and kept for the life of the AssetBundle, so files changed
 * afterwards go unseen.
 */
#include "AssetBundle.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>
#include <regex>

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty vector, which both size readers then turn down by
// its length.
std::vector<unsigned char> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The caller makes sure that `bytes` bytes exist from `at` on. Example: 0x02 0xD0 gives 2 * 256 +
// 208 = 720.
int bigEndian(const std::vector<unsigned char>& b, size_t at, int bytes) {
    int v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | b[at + i];
    return v;
}

std::optional<PixelSize> pngSize(const std::vector<unsigned char>& b) {
    static const std::array<unsigned char, 8> signature{0x89, 'P',  'N',  'G',
                                                        '\r', '\n', 0x1a, '\n'};
    // 24 bytes reach just past the height: 8 of signature, 8 of chunk length and type, then width
    // and height with 4 each.
    if (b.size() < 24 || !std::equal(signature.begin(), signature.end(), b.begin()))
        return std::nullopt;
    return PixelSize{bigEndian(b, 16, 4), bigEndian(b, 20, 4)};
}

// Walks the JPEG markers up to the first start-of-frame.
std::optional<PixelSize> jpegSize(const std::vector<unsigned char>& b) {
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
    size_t at = 2;
    // Leaves room for the furthest byte read below, at + 8, the end of the width.
    while (at + 9 < b.size()) {
        if (b[at] != 0xFF) return std::nullopt;
        const unsigned char marker = b[at + 1];
        // C4, C8 and CC lie in the same range but do not start a frame, so they are skipped like
        // other segments.
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        // The height comes before the width in a frame header, hence the offsets 7 and then 5.
        if (startOfFrame) return PixelSize{bigEndian(b, at + 7, 2), bigEndian(b, at + 5, 2)};
        // The stored length counts its own two bytes but not the marker's: a segment at 2 with
        // length 16 leads to 2 + 2 + 16 = 20.
        at += 2 + static_cast<size_t>(bigEndian(b, at + 2, 2));
    }
    return std::nullopt;
}

// The value element that follows <key>name</key> in a plist dict.
pugi::xml_node valueOf(pugi::xml_node dict, const char* name) {
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        if (std::string(key.text().get()) == name) return key.next_sibling();
    }
    // The null node reads as empty text and has no children, so lookups can be chained without
    // checks; the gap shows up as a fault when parseBraces gets the empty text.
    return {};
}

// Gathers faults instead of stopping, so one bad entry does not hide the others. Only a file that
// fails to load ends the reading early.
Sheet readSheet(const std::string& path) {
    Sheet sheet;
    sheet.listFile = fs::path(path).filename().string();
    pugi::xml_document doc;
    if (!doc.load_file(path.c_str())) {
        sheet.faults.push_back("not XML");
        return sheet;
    }
    const pugi::xml_node root = doc.child("plist").child("dict");
    const pugi::xml_node metadata = valueOf(root, "metadata");
    sheet.textureFile = valueOf(metadata, "textureFileName").text().get();
    if (auto size = parseBraces(valueOf(metadata, "size").text().get());
        size && size->size() == 2) {
        sheet.declaredSize = {(*size)[0], (*size)[1]};
    } else {
        sheet.faults.push_back("metadata size");
    }
    const pugi::xml_node frames = valueOf(root, "frames");
    for (pugi::xml_node key = frames.child("key"); key; key = key.next_sibling("key")) {
        const std::string name = key.text().get();
        auto rect = parseBraces(valueOf(key.next_sibling(), "frame").text().get());
        if (!rect || rect->size() != 4) {
            sheet.faults.push_back("frame of " + name);
            continue;
        }
        sheet.frames[name] = {(*rect)[0], (*rect)[1], (*rect)[2], (*rect)[3]};
    }
    return sheet;
}

}  // namespace

std::optional<PixelSize> readPictureSize(const std::string& path) {
    const std::vector<unsigned char> bytes = readBytes(path);
    if (auto png = pngSize(bytes)) return png;
    return jpegSize(bytes);
}

std::optional<std::vector<int>> parseBraces(const std::string& text) {
    static const std::regex shape(R"(^[\{\},\s\d-]+$)");
    // "{{2,3},{40,50}}" gives 2, 3, 40, 50, while "{1.5,2}" and empty text give none. Nesting is
    // not looked at and "{}" gives an empty list, so callers check the count.
    if (!std::regex_match(text, shape)) return std::nullopt;
    std::vector<int> numbers;
    static const std::regex number(R"(-?\d+)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number);
         it != std::sregex_iterator(); ++it) {
        numbers.push_back(std::stoi(it->str()));
    }
    return numbers;
}

AssetBundle::AssetBundle(std::string root) : root_(std::move(root)) {}

std::string AssetBundle::path(const std::string& dir, const std::string& name) const {
    return (fs::path(root_) / dir / name).string();
}

bool AssetBundle::hasFile(const std::string& dir, const std::string& name) const {
    return fs::is_regular_file(path(dir, name));
}

bool AssetBundle::hasPicture(const std::string& dir, const std::string& name) const {
    // The file test comes first so that a file with no pixel size, such as a plist, counts too.
    return hasFile(dir, name) || pictureSize(dir, name).has_value();
}

std::optional<PixelSize> AssetBundle::pictureSize(const std::string& dir,
                                                  const std::string& name) const {
    // A loose file hides a sheet frame of the same name, even when its size cannot be read. Among
    // sheets the first by file name wins.
    if (hasFile(dir, name)) return readPictureSize(path(dir, name));
    for (const Sheet& sheet : sheets(dir)) {
        if (auto it = sheet.frames.find(name); it != sheet.frames.end()) {
            return PixelSize{it->second.width, it->second.height};
        }
    }
    return std::nullopt;
}

const std::vector<Sheet>& AssetBundle::sheets(const std::string& dir) const {
    // try_emplace tells whether the directory is new; one without sheets is remembered as well.
    // Map entries do not move, so returned references stay valid as more directories are added.
    auto [it, fresh] = sheets_.try_emplace(dir);
    if (fresh) {
        for (const std::string& name : fileNames(dir)) {
            if (fs::path(name).extension() == ".plist")
                it->second.push_back(readSheet(path(dir, name)));
        }
    }
    return it->second;
}

std::vector<std::string> AssetBundle::fileNames(const std::string& dir) const {
    std::vector<std::string> names;
    std::error_code error;
    // With `error` passed, a missing directory gives an empty list instead of an exception.
    for (const auto& entry : fs::directory_iterator(fs::path(root_) / dir, error)) {
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}
