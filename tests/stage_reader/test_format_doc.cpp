// The scene files shown in docs/scene-format.md are valid scene files: a
// newcomer copying them starts from something that loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/base/FileUtils.h"
#include "stage/reader/SceneParser.h"

namespace stage {
namespace {

// The ```json blocks of `text` that are whole files (they carry "version"),
// and the timeline example placed in a file with the node it animates.
std::vector<std::string> sceneFileBlocks(const std::string& text) {
    std::vector<std::string> blocks;
    const std::string open = "```json\n";
    for (std::size_t start = text.find(open); start != std::string::npos;
         start = text.find(open, start)) {
        start += open.size();
        const std::size_t end = text.find("```", start);
        if (end == std::string::npos) break;
        const std::string block = text.substr(start, end - start);
        if (block.find("\"version\"") != std::string::npos) {
            blocks.push_back(block);
        } else if (block.find("\"length\"") != std::string::npos) {
            blocks.push_back(
                R"({"version": 1, "root": {"kind": "node", "id": "panel"}, "timelines": [)" +
                block + "]}");
        }
        start = end + 3;
    }
    return blocks;
}

TEST(FormatDoc, ItsExampleFilesParse) {
    const auto text = FileUtils::readWholeFile(BACCARAT_SOURCE_DIR "/docs/scene-format.md");
    ASSERT_TRUE(text);
    const std::vector<std::string> blocks = sceneFileBlocks(*text);
    EXPECT_GE(blocks.size(), 4u);
    for (const std::string& block : blocks) {
        SceneDescription scene;
        std::string fault;
        EXPECT_TRUE(parseScene(block, scene, fault)) << fault << "\n" << block;
    }
}

}  // namespace
}  // namespace stage
