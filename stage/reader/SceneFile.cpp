/*
 * Resolves the name to a full path, tests that the file exists before reading it, so that a
 * missing file and an unreadable one give different faults, and passes the text to parseScene.
 */
#include "stage/reader/SceneFile.h"

#include "stage/base/FileUtils.h"
#include "stage/reader/SceneParser.h"

namespace stage {

bool readSceneFile(const std::string& fileName, SceneDescription& out, std::string& fault) {
    const FileUtils& files = FileUtils::shared();
    const std::string path = files.fullPathForFilename(fileName);
    if (!FileUtils::isFileExist(path)) {
        fault = "not found (looked for " + path + ")";
        return false;
    }
    const std::optional<std::string> text = FileUtils::readWholeFile(path);
    if (!text) {
        fault = "cannot be read (" + path + ")";
        return false;
    }
    return parseScene(*text, out, fault);
}

}  // namespace stage
