// The pop-ups of a host that has no screens of its own (the desktop's): the
// sign-in dialog and the leaderboard. They are not among the game's own scene
// classes; the host that shows them registers their loaders.
#pragma once

#include "stage/reader/LoaderLibrary.h"

// Registers "signInDialog" and "showLeaderboard".
void registerHostSceneLoaders(stage::LoaderLibrary& library);
