/*
 * Reads one scene file into a node tree, with a separate reader for each embedded file.
 * readNodeTree and readScene both come down to readFile, which loads the sheets, lets NodeBuilder
 * make the nodes and then has buildTimelines attach the tracks. The builder is handed this reader
 * and the chain of open files, the two things readSubFile needs to nest further readers and refuse
 * a cycle. Faults travel up as text and are logged once, by readNodeTree on the outermost reader,
 * which is also where auto-play starts.
 */
#include "stage/reader/SceneReader.h"

#include <algorithm>

#include "stage/base/Log.h"
#include "stage/drawing/SpriteFrameCache.h"
#include "stage/reader/NodeBuilder.h"
#include "stage/reader/Pictures.h"
#include "stage/reader/SceneFile.h"
#include "stage/reader/TimelineBuilder.h"

namespace stage {
namespace {

// Stops at the first sheet that fails. Sheets added before it are not taken back out of the shared
// cache.
bool loadSheets(const std::vector<std::string>& sheets, std::string& fault) {
    for (const std::string& sheet : sheets) {
        if (!SpriteFrameCache::shared().addSpriteFramesWithFile(chosenSheet(sheet))) {
            fault = "the sheet \"" + sheet + "\" cannot be loaded";
            return false;
        }
    }
    return true;
}

// With openFiles {"a", "b"} and the name "a" the result is "a > b > a".
std::string chainOf(const std::vector<std::string>& openFiles, const std::string& name) {
    std::string chain;
    for (const std::string& file : openFiles) chain += file + " > ";
    return chain + name;
}

}  // namespace

RefPtr<SceneReader> SceneReader::create(LoaderLibrary& library) {
    return RefPtr<SceneReader>(new SceneReader(library));
}

SceneReader::SceneReader(LoaderLibrary& library) : library(&library) {}

RefPtr<Node> SceneReader::readNodeTree(const std::string& name, Size parentSize) {
    std::string fault;
    RefPtr<Node> root = readFile(name, parentSize, {}, fault);
    if (root) {
        // Started here and not in readFile, because readSubFile calls readFile too: an embedded
        // timeline must not run while the files around it are still being built.
        startAutoPlay();
    } else {
        log("scene file \"%s\": %s", name.c_str(), fault.c_str());
    }
    return root;
}

RefPtr<Scene> SceneReader::readScene(const std::string& name) {
    // A scene is as large as the window: its size is the root's parent size.
    RefPtr<Scene> scene = Scene::create();
    const RefPtr<Node> root = readNodeTree(name, scene->getContentSize());
    if (!root) return nullptr;
    scene->addChild(root, root->getZOrder());
    return scene;
}

RefPtr<Node> SceneReader::readSubFile(const std::string& name, Size parentSize,
                                      const std::vector<std::string>& openFiles,
                                      std::string& fault) {
    // openFiles ends with the file that embeds this one, so direct and indirect cycles are both
    // caught. Without the check the nested reads would never end.
    if (std::find(openFiles.begin(), openFiles.end(), name) != openFiles.end()) {
        fault = "the sub-file \"" + name + "\" embeds itself (" + chainOf(openFiles, name) + ")";
        return nullptr;
    }
    const RefPtr<SceneReader> reader = create(*library);
    std::string subFault;
    RefPtr<Node> root = reader->readFile(name, parentSize, openFiles, subFault);
    if (!root) {
        fault = "in the sub-file \"" + name + "\": " + subFault;
        return nullptr;
    }
    // Recorded only after success. The reference keeps the embedded file's reader and its
    // animation manager, and startAutoPlay reaches them through this list.
    subFileReaders.push_back(reader);
    // The nested reader has already merged the names of its own sub-files, so one level of copying
    // gathers the whole tree.
    unboundNames.insert(unboundNames.end(), reader->unboundNames.begin(),
                        reader->unboundNames.end());
    return root;
}

RefPtr<Node> SceneReader::readFile(const std::string& name, Size parentSize,
                                   const std::vector<std::string>& openFiles, std::string& fault) {
    if (used) {
        fault = "this reader has already read \"" + fileName + "\"; use a new reader for each file";
        return nullptr;
    }
    // Set before anything can fail, so a failed read uses up the reader as well.
    used = true;
    fileName = name;
    SceneDescription scene;
    if (!readSceneFile(name, scene, fault) || !loadSheets(scene.sheets, fault)) return nullptr;
    // A copy for this branch only: two siblings may embed the same file, since neither stands in
    // the other's chain.
    std::vector<std::string> chain = openFiles;
    chain.push_back(name);
    NodeBuilder builder(*this, chain);
    RefPtr<Node> root = builder.buildRoot(scene.root, parentSize, fault);
    if (!root) return nullptr;
    const RefPtr<AnimationManager> manager = AnimationManager::create(root);
    if (!buildTimelines(scene.timelines, builder.getNodesById(), builder.getBinding(), *manager,
                        fault))
        return nullptr;
    // Both are set only once nothing can fail any more, so a non-empty autoPlay implies a manager,
    // which startAutoPlay relies on.
    animationManager = manager;
    autoPlay = scene.autoPlay;
    return root;
}

void SceneReader::startAutoPlay() {
    for (const RefPtr<SceneReader>& subFileReader : subFileReaders) subFileReader->startAutoPlay();
    if (!autoPlay.empty()) animationManager->runTimeline(autoPlay);
}

}  // namespace stage
