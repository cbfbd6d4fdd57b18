/*
 * Loads a scene file through the game's reader and reports, as gtest failures, what is missing on
 * either side: names the class needs but the file did not bind, and names the file gives but no
 * class took. The second part walks the reader of the file and those of its sub-files. Failures
 * are non-fatal, so one call can report several problems.
 */
#include "SceneFileCheck.h"

#include <gtest/gtest.h>

#include <vector>

#include "frame/CCBMyReader.h"
#include "stage/reader/SceneReader.h"

namespace gametest {

namespace {

// A label member that the label rules translate binds no field of its own.
bool translatedLabel(const stage::UnboundName& unbound) {
    return unbound.kind == stage::UnboundName::Kind::Member &&
           unbound.name.find("_localize") != std::string::npos;
}

// Returns the reader's own names first, then those of its sub-files, to whatever depth they nest.
std::vector<stage::UnboundName> unboundNames(stage::SceneReader& reader) {
    std::vector<stage::UnboundName> names = reader.getUnboundNames();
    for (const stage::RefPtr<stage::SceneReader>& sub : reader.getSubFileReaders()) {
        const std::vector<stage::UnboundName> more = unboundNames(*sub);
        names.insert(names.end(), more.begin(), more.end());
    }
    return names;
}

}  // namespace

stage::RefPtr<CCBCustomClass> expectSceneFileBinds(const std::string& name,
                                                   const std::set<std::string>& needed) {
    stage::RefPtr<stage::Node> root = CCBMyReader::nodeFromAutoFile(name);
    EXPECT_NE(root, nullptr) << name << " does not load";
    stage::RefPtr<CCBCustomClass> custom(dynamic_cast<CCBCustomClass*>(root.get()));
    EXPECT_NE(custom, nullptr) << name << ": the root is no custom class";
    // gtest's ASSERT macros need a function returning void, so this one uses EXPECT and leaves by
    // hand. A file that fails to load also ends here, since the cast of a null root is null.
    if (!custom) return nullptr;
    for (const std::string& member : needed) {
        EXPECT_TRUE(custom->getBoundNames().count(member)) << name << " lacks " << member;
    }
    EXPECT_NE(custom->getOwnerReader(), nullptr) << name;
    if (!custom->getOwnerReader()) return custom;
    for (const stage::UnboundName& unbound : unboundNames(*custom->getOwnerReader())) {
        if (!translatedLabel(unbound)) {
            ADD_FAILURE() << unbound.fileName << " names " << unbound.name
                          << ", which no class binds";
        }
    }
    return custom;
}

}  // namespace gametest
