// Read-only view of the shipped bundle (assets/Resources) for the asset tests:
// the pictures and sprite sheets of each resolution directory, with pixel sizes
// read from the PNG and JPEG headers, and the frames listed by each sheet.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// One sprite sheet: its frame list file and what it says.
struct Sheet {
    std::string listFile;     // e.g. "iphonePoker.plist"
    std::string textureFile;  // metadata textureFileName
    PixelSize declaredSize;   // metadata size
    std::map<std::string, PixelRect> frames;
    std::vector<std::string> faults;  // what could not be read
};

// Width and height of a PNG or baseline/progressive JPEG file; none when the
// file is missing or is neither.
std::optional<PixelSize> readPictureSize(const std::string& path);

// "{{x,y},{w,h}}" or "{w,h}" into its numbers; none when malformed.
std::optional<std::vector<int>> parseBraces(const std::string& text);

class AssetBundle {
public:
    explicit AssetBundle(std::string root);

    const std::string& root() const { return root_; }
    std::string path(const std::string& dir, const std::string& name) const;
    bool hasFile(const std::string& dir, const std::string& name) const;
    // A file of the directory (a picture or a frame list), or a frame of one of its sheets.
    bool hasPicture(const std::string& dir, const std::string& name) const;
    // Pixel size of a picture file or of a sheet frame.
    std::optional<PixelSize> pictureSize(const std::string& dir, const std::string& name) const;
    // Sheets of a resolution directory, read from every *.plist in it.
    const std::vector<Sheet>& sheets(const std::string& dir) const;
    // Every file name in a directory (not recursive), sorted.
    std::vector<std::string> fileNames(const std::string& dir) const;

private:
    std::string root_;
    mutable std::map<std::string, std::vector<Sheet>> sheets_;
};
