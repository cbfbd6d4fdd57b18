// The phone's bundle copied out of the APK's assets: the top files and the
// bundle's directories, once per build (the stamp), again after an update,
// and again on the next start when a file could not be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "../stage_base/ScopedEnvironment.h"
#include "BundleExtraction.h"
#include "stage/base/FileUtils.h"

namespace {

// Assets in memory: path -> content; a directory is listed from the paths below it.
class FakeAssets : public android::AssetSource {
public:
    std::map<std::string, std::string> files;
    std::vector<std::string> extraTopNames;  // listed, but no readable file (what the system keeps)
    int reads = 0;

    std::vector<std::string> list(const std::string& directory) override {
        std::vector<std::string> names;
        const std::string prefix = directory.empty() ? "" : directory + "/";
        for (const auto& [path, content] : files) {
            if (path.rfind(prefix, 0) != 0) continue;
            const std::string rest = path.substr(prefix.size());
            const std::string name = rest.substr(0, rest.find('/'));
            if (names.empty() || names.back() != name) names.push_back(name);
        }
        if (directory.empty())
            names.insert(names.end(), extraTopNames.begin(), extraTopNames.end());
        return names;
    }
    std::optional<std::string> read(const std::string& path) override {
        ++reads;
        const auto found = files.find(path);
        if (found == files.end()) return std::nullopt;
        return found->second;
    }
};

std::string contentOf(const std::filesystem::path& path) {
    return stage::FileUtils::readWholeFile(path.string()).value_or("<missing>");
}

FakeAssets shippedAssets() {
    FakeAssets assets;
    assets.files = {{"config.dat", "config"},
                    {"language.txt", "{}"},
                    {"HD/common.png", "hd picture"},
                    {"SD/common.png", "sd picture"},
                    {"interfaceiPhone/mainInterface.ccbi", "{\"version\": 1}"},
                    {"androidSound/clickButton.ogg", "ogg"}};
    assets.extraTopNames = {"images", "webkit"};
    return assets;
}

TEST(BundleExtraction, CopiesTheBundleOncePerBuildAndAgainAfterAnUpdate) {
    TemporaryDirectory root;
    const std::filesystem::path bundle = root.path / "bundle";
    FakeAssets assets = shippedAssets();
    ASSERT_TRUE(android::extractBundle(assets, bundle.string(), "build 1"));
    for (const auto& [path, content] : assets.files)
        EXPECT_EQ(contentOf(bundle / path), content) << path;
    EXPECT_FALSE(std::filesystem::exists(bundle / "images"));

    // The same build starts again: nothing is read.
    const int reads = assets.reads;
    ASSERT_TRUE(android::extractBundle(assets, bundle.string(), "build 1"));
    EXPECT_EQ(assets.reads, reads);

    // An update brings new files.
    assets.files["config.dat"] = "config 2";
    ASSERT_TRUE(android::extractBundle(assets, bundle.string(), "build 2"));
    EXPECT_EQ(contentOf(bundle / "config.dat"), "config 2");
}

TEST(BundleExtraction, AFileThatCannotBeWrittenIsTriedAgainOnTheNextStart) {
    TemporaryDirectory root;
    const std::filesystem::path bundle = root.path / "bundle";
    std::filesystem::create_directories(bundle / "language.txt");  // in the way of the file
    FakeAssets assets = shippedAssets();
    EXPECT_FALSE(android::extractBundle(assets, bundle.string(), "build 1"));
    EXPECT_EQ(contentOf(bundle / "config.dat"), "config");

    std::filesystem::remove(bundle / "language.txt");
    const int reads = assets.reads;
    ASSERT_TRUE(android::extractBundle(assets, bundle.string(), "build 1"));
    EXPECT_GT(assets.reads, reads);
    EXPECT_EQ(contentOf(bundle / "language.txt"), "{}");
}

}  // namespace
