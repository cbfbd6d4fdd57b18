// The shipped sprite sheets and pictures are sound: frame lists that read,
// frames inside their texture and apart from each other, HD exactly twice SD, and an English
// counterpart for every Chinese-worded frame.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

#include "AssetBundle.h"

namespace {

// The bundle is built on first use and then shared by the tests here, so a test must leave it as
// it found it.
AssetBundle& bundle() {
    static AssetBundle b(BACCARAT_SOURCE_DIR "/assets/Resources");
    return b;
}

bool isPicture(const std::string& name) {
    return name.ends_with(".png") || name.ends_with(".jpg");
}

TEST(Sheets, BraceTextsParse) {
    EXPECT_EQ(parseBraces("{{4,6},{96,132}}"), (std::vector<int>{4, 6, 96, 132}));
    EXPECT_EQ(parseBraces("{1136,640}"), (std::vector<int>{1136, 640}));
    EXPECT_EQ(parseBraces("{0,0}"), (std::vector<int>{0, 0}));
    // Letters where numbers belong must fail the whole parse, which is a different result from an
    // empty list.
    EXPECT_FALSE(parseBraces("{{a,b},{c,d}}"));
}

TEST(Sheets, FramesLieInsideTheirTexture) {
    for (const char* res : {"HD", "SD"}) {
        // With no sheets the loop below would pass without checking a thing, so an empty
        // resolution stops the test.
        ASSERT_FALSE(bundle().sheets(res).empty()) << res;
        for (const Sheet& sheet : bundle().sheets(res)) {
            // The message after << is evaluated only when the check fails, so front() is not
            // called on an empty fault list.
            EXPECT_TRUE(sheet.faults.empty())
                << res << "/" << sheet.listFile << ": " << sheet.faults.front();
            const auto texture = readPictureSize(bundle().path(res, sheet.textureFile));
            ASSERT_TRUE(texture) << res << "/" << sheet.textureFile;
            EXPECT_EQ(*texture, sheet.declaredSize) << res << "/" << sheet.listFile;
            EXPECT_FALSE(sheet.frames.empty()) << sheet.listFile;
            for (const auto& [name, r] : sheet.frames) {
                // A frame may end exactly on the texture's border: x 96 with width 132 needs a
                // texture at least 228 wide.
                EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0 &&
                            r.x + r.width <= texture->width && r.y + r.height <= texture->height)
                    << res << "/" << sheet.listFile << " " << name;
            }
        }
    }
}

// The packer lays frames side by side: one drawn over another would show a
// piece of its neighbour.
TEST(Sheets, FramesDoNotOverlap) {
    for (const char* res : {"HD", "SD"}) {
        for (const Sheet& sheet : bundle().sheets(res)) {
            for (auto a = sheet.frames.begin(); a != sheet.frames.end(); ++a) {
                // Starting after `a` compares each pair once and never a frame with itself.
                for (auto b = std::next(a); b != sheet.frames.end(); ++b) {
                    const PixelRect& p = a->second;
                    const PixelRect& q = b->second;
                    // Two frames are apart when one ends at or before the other's start on either
                    // axis. Touching edges pass: x 0 with width 10 is clear of x 10.
                    const bool apart = p.x + p.width <= q.x || q.x + q.width <= p.x ||
                                       p.y + p.height <= q.y || q.y + q.height <= p.y;
                    EXPECT_TRUE(apart)
                        << res << "/" << sheet.listFile << ": " << a->first << " and " << b->first;
                }
            }
        }
    }
}

TEST(Sheets, FrameNamesAreUniqueAcrossSheets) {
    std::set<std::string> seen;
    for (const Sheet& sheet : bundle().sheets("HD")) {
        for (const auto& [name, rect] : sheet.frames) {
            EXPECT_TRUE(seen.insert(name).second) << name << " is in two sheets";
            EXPECT_FALSE(bundle().hasFile("HD", name)) << name << " is both a frame and a file";
        }
    }
}

TEST(Sheets, HighResolutionIsTwiceTheLowOne) {
    // Names are gathered from both resolutions, so a picture present in only one of them is caught
    // whichever side lacks it.
    std::set<std::string> names;
    for (const char* res : {"HD", "SD"}) {
        for (const std::string& file : bundle().fileNames(res)) names.insert(file);
        for (const Sheet& sheet : bundle().sheets(res)) {
            for (const auto& frame : sheet.frames) names.insert(frame.first);
        }
    }
    for (const std::string& name : names) {
        // Frame names pass through this filter too, so only names ending in .png or .jpg are
        // compared.
        if (!isPicture(name)) continue;
        const auto hd = bundle().pictureSize("HD", name);
        const auto sd = bundle().pictureSize("SD", name);
        ASSERT_TRUE(hd && sd) << name << " is missing or unreadable in one resolution";
        // The doubling is exact, with no rounding allowed: 48 x 66 in SD requires 96 x 132 in HD.
        EXPECT_EQ(*hd, (PixelSize{sd->width * 2, sd->height * 2})) << name;
    }
}

TEST(Sheets, ChineseWordedFramesHaveEnglishCounterparts) {
    for (const char* res : {"HD", "SD"}) {
        for (const Sheet& sheet : bundle().sheets(res)) {
            for (const auto& [name, rect] : sheet.frames) {
                const auto at = name.find("_zh");
                if (at == std::string::npos) continue;
                // Only the first "_zh" is replaced, 3 being its length, and the rest of the name
                // is kept: "title_zh.png" becomes "title_en.png".
                const std::string english = name.substr(0, at) + "_en" + name.substr(at + 3);
                EXPECT_TRUE(bundle().hasPicture(res, english))
                    << res << "/" << name << " has no " << english;
            }
        }
    }
}

}  // namespace
