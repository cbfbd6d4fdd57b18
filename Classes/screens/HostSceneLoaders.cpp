/*
 * Hands each pop-up's loader to the caller's library under its class's name, before a scene file
 * naming either is read.
 */
#include "screens/HostSceneLoaders.h"

#include "screens/showLeaderboard.h"
#include "screens/signInDialog.h"

void registerHostSceneLoaders(stage::LoaderLibrary& library) {
    library.registerLoader("signInDialog",
                           stage::RefPtr<stage::NodeLoader>(signInDialogLoader::loader()));
    library.registerLoader("showLeaderboard",
                           stage::RefPtr<stage::NodeLoader>(showLeaderboardLoader::loader()));
}
