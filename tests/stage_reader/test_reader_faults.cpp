// Files the reader must refuse: no node, one log line naming the file and
// the fault, no crash.
#include <gtest/gtest.h>

#include "ReaderTestSupport.h"
#include "stage/nodes/Sprite.h"

namespace stage {
namespace {

// Makes a real node of the wrong kind for a class that the scene file uses as a layer.
class SpriteLoader : public NodeLoader {
public:
    RefPtr<Node> createNode() override { return Sprite::create(); }
};

// Is registered but yields nothing, a fault reported differently from a class without a loader.
class NullLoader : public NodeLoader {
public:
    RefPtr<Node> createNode() override { return nullptr; }
};

TEST_F(ReaderTest, BrokenFilesGiveNoNodeAndOneLogLine) {
    struct Case {
        const char* file;
        std::vector<std::string> logParts;
    };
    // A fault inside an embedded file is reported from the outside in: "badSub.ccbi" names itself,
    // the child at fault, the sub-file and then the sub-file's own fault. The loop case expects
    // the whole chain of files back to the first.
    const Case cases[] = {
        {"damaged.ccbi", {"scene file \"damaged.ccbi\"", "not valid JSON"}},
        {"missing.ccbi", {"scene file \"missing.ccbi\"", "not found"}},
        {"unknownClass.ccbi",
         {"scene file \"unknownClass.ccbi\"", "root.children[0]", "class \"Nobody\""}},
        {"wrongKind.ccbi",
         {"scene file \"wrongKind.ccbi\"", "root", "does not make a sprite node"}},
        {"missingPicture.ccbi",
         {"scene file \"missingPicture.ccbi\"", "picture \"nothing.png\" not found"}},
        {"badSub.ccbi",
         {"scene file \"badSub.ccbi\"", "root.children[1]", "sub-file \"damaged.ccbi\"",
          "not valid JSON"}},
        {"loopA.ccbi",
         {"scene file \"loopA.ccbi\"", "embeds itself (loopA.ccbi > loopB.ccbi > loopA.ccbi)"}},
        {"chip.png", {"scene file \"chip.png\"", "not valid JSON"}},
    };
    for (const Case& c : cases) {
        // The fixture collects lines over all reads, so without this a case could be satisfied by
        // the line of an earlier one.
        logLines.clear();
        EXPECT_FALSE(read(c.file)) << c.file;
        EXPECT_TRUE(logged(c.logParts))
            << c.file << ": " << (logLines.empty() ? "(no log)" : logLines.back());
        // read() leaves the reader in the fixture, and after a refused file it must not offer an
        // animation manager.
        EXPECT_FALSE(reader->getAnimationManager()) << c.file;
    }
}

TEST_F(ReaderTest, LoadersThatMakeTheWrongNodeOrNone) {
    // Registering a taken name replaces the loader from SetUp, so the same file now fails on its
    // class. The log is not cleared between the three steps; their messages differ, so an earlier
    // line cannot satisfy a later check.
    library->registerLoader("TestOwner", makeRef<SpriteLoader>());
    EXPECT_FALSE(read("badSub.ccbi"));
    EXPECT_TRUE(logged({"the class \"TestOwner\" does not make a layer node"}));
    library->registerLoader("TestOwner", makeRef<NullLoader>());
    EXPECT_FALSE(read("badSub.ccbi"));
    EXPECT_TRUE(logged({"the loader of the class \"TestOwner\" made no node"}));
    // A null loader counts as none registered.
    library->registerLoader("TestOwner", nullptr);
    EXPECT_FALSE(read("badSub.ccbi"));
    EXPECT_TRUE(logged({"no loader is registered for the class \"TestOwner\""}));
}

}  // namespace
}  // namespace stage
