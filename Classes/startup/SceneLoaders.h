// The custom classes scene files may use, registered by name in the loader
// library in the game's fixed order. Classes of screens still to come (the
// table, match selection, match result, settings, score table, achievements,
// help) are not registered yet; a file naming one fails to load, and a scene
// asked for by name that cannot load leaves the running scene as it is.
#pragma once

#include <string>
#include <vector>

#include "stage/reader/LoaderLibrary.h"

// Every class name of the game, in registration order.
const std::vector<std::string>& sceneClassNames();

// Registers a loader under every name of sceneClassNames() that has a class.
void registerSceneLoaders(stage::LoaderLibrary& library);
