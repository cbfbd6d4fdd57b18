// The scene-file reader: reads one scene file (docs/scene-format.md) into a
// node tree or a scene. Custom classes come from the loader library; members,
// button selectors and call-back keyframes are offered to the custom class at
// the root of the file (CustomClassInterfaces.h); embedded files are read by
// readers of their own, each with its own animation manager.
//
// A reader reads one file once. A file that cannot be found, read or parsed,
// or that breaks a rule of the format, gives no node and one log line
// naming the file and the fault; nothing throws.
#pragma once

#include <string>
#include <vector>

#include "stage/base/Ref.h"
#include "stage/drawing/Geometry.h"
#include "stage/nodes/Node.h"
#include "stage/nodes/Scene.h"
#include "stage/reader/AnimationManager.h"
#include "stage/reader/LoaderLibrary.h"

namespace stage {

// A member, selector or call-back name that a file declares and no class took.
struct UnboundName {
    enum class Kind { Member, Selector, Callback };
    Kind kind = Kind::Member;
    std::string fileName;  // the file that declares the name
    std::string name;
};

class SceneReader : public Ref {
public:
    // A reader that makes custom classes with the loaders of `library`.
    static RefPtr<SceneReader> create(LoaderLibrary& library = LoaderLibrary::shared());

    // Reads `fileName` (found through the file utilities) into a node tree;
    // relative positions and sizes of the root refer to `parentSize`. Once
    // the whole tree is built, starts the auto-play timelines (those of the
    // embedded files first). Null on any fault (logged).
    RefPtr<Node> readNodeTree(const std::string& fileName, Size parentSize);

    // Reads `fileName` into a new scene whose first child is the file's root,
    // with the director's window size as the parent size. Null on any fault.
    RefPtr<Scene> readScene(const std::string& fileName);

    // The file's animation manager; null until a file has been read.
    AnimationManager* getAnimationManager() const { return animationManager.get(); }

    // The file read (empty before).
    const std::string& getFileName() const { return fileName; }

    // The names this file and its embedded files declare that no class took.
    const std::vector<UnboundName>& getUnboundNames() const { return unboundNames; }

    // The readers of the files embedded in this one, in file order.
    const std::vector<RefPtr<SceneReader>>& getSubFileReaders() const { return subFileReaders; }

    LoaderLibrary& getLoaderLibrary() const { return *library; }

private:
    friend class NodeBuilder;

    explicit SceneReader(LoaderLibrary& library);

    // Reads `name` as a file embedded in this one; `openFiles` are the files
    // being read around it. Null with `fault` set on failure.
    RefPtr<Node> readSubFile(const std::string& name, Size parentSize,
                             const std::vector<std::string>& openFiles, std::string& fault);
    RefPtr<Node> readFile(const std::string& name, Size parentSize,
                          const std::vector<std::string>& openFiles, std::string& fault);
    // Starts the auto-play timelines of the embedded files, then this file's.
    void startAutoPlay();

    RefPtr<LoaderLibrary> library;
    std::string fileName;
    bool used = false;
    RefPtr<AnimationManager> animationManager;
    std::string autoPlay;
    std::vector<UnboundName> unboundNames;
    std::vector<RefPtr<SceneReader>> subFileReaders;
};

}  // namespace stage
