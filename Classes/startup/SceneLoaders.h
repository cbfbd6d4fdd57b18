// The custom classes scene files may use, registered by name in the loader
// library in the game's fixed order. A file naming any other class fails to
// load, and a scene asked for by name that cannot load leaves the running
// scene as it is.
#pragma once

#include <string>
#include <vector>

#include "stage/reader/LoaderLibrary.h"

// Every class name of the game, in registration order.
const std::vector<std::string>& sceneClassNames();

// Registers a loader under every name of sceneClassNames(), in that order.
void registerSceneLoaders(stage::LoaderLibrary& library);
