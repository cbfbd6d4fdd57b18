// Finding and reading scene files through the file utilities.
#include <gtest/gtest.h>

#include "stage/base/FileUtils.h"
#include "stage/reader/SceneFile.h"

namespace stage {
namespace {

class SceneFileTest : public testing::Test {
protected:
    void SetUp() override {
        // The root is one level above the fixtures and "data" is a search directory, so
        // "damaged.ccbi" is found only through the search order. It also lets the name "data"
        // stand for an existing directory.
        FileUtils::shared().setBundleRoot(BACCARAT_SOURCE_DIR "/tests/stage_reader");
        FileUtils::shared().setSearchResolutionsOrder({"data"});
    }
};

TEST_F(SceneFileTest, FaultsSayWhatWentWrong) {
    struct Case {
        const char* file;
        const char* fault;
    };
    const Case cases[] = {
        {"missing.ccbi", "not found"},
        {"data", "cannot be read"},  // a directory
        {"damaged.ccbi", "not valid JSON"},
        {"chip.png", "not valid JSON"},
    };
    for (const Case& c : cases) {
        // Both are new for each case, so no fault text carries over.
        SceneDescription scene;
        std::string fault;
        EXPECT_FALSE(readSceneFile(c.file, scene, fault)) << c.file;
        // Only part of the fault is compared, leaving room for details around it.
        EXPECT_NE(fault.find(c.fault), std::string::npos) << c.file << ": " << fault;
    }
}

}  // namespace
}  // namespace stage
