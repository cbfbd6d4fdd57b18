// The loader library: custom class names of scene files and the loaders that
// make their nodes. One shared library serves the game; tests make their own.
#pragma once

#include <map>
#include <string>

#include "stage/base/Ref.h"
#include "stage/reader/NodeLoader.h"

namespace stage {

class LoaderLibrary : public Ref {
public:
    static RefPtr<LoaderLibrary> create();

    // The process-wide library, created on first use and kept for the run.
    static LoaderLibrary& shared();

    // Registers `loader` under `className`, replacing an earlier one of that
    // name. A null loader removes the name.
    void registerLoader(const std::string& className, RefPtr<NodeLoader> loader);

    // The loader registered under `className`, or null.
    NodeLoader* findLoader(const std::string& className) const;

private:
    LoaderLibrary() = default;

    std::map<std::string, RefPtr<NodeLoader>> loaders;
};

}  // namespace stage
