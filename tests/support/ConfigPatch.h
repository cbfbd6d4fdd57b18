// Changes one value of the game data the store holds in memory (config.dat of
// the build's bundle) for the life of the object, so a test can give the game
// a value of the wrong type without a bundle of its own.
#pragma once

#include <json/value.h>

#include <string>

#include "GameStage.h"
#include "stage/base/FileUtils.h"
#include "storage/GameData.h"
#include "storage/Localisation.h"
#include "storage/fileOperation.h"

namespace gametest {

class ConfigPatch {
public:
    // `path`: section, then member names or array indexes, e.g. {"baseScore", 1, "jetton3"}.
    ConfigPatch(std::initializer_list<Json::Value> path, Json::Value value) {
        stage::FileUtils::shared().setBundleRoot(buildBundle());
        TRANS("");  // the translations loaded first, so config.dat stays the cached app file
        slot = jsonAppRoot(gamedata::kConfigFile, gamedata::passphrase());
        for (const Json::Value& step : path)
            slot = step.isString() ? &(*slot)[step.asString()] : &(*slot)[step.asUInt()];
        kept = *slot;
        *slot = std::move(value);
    }
    ~ConfigPatch() { *slot = kept; }
    ConfigPatch(const ConfigPatch&) = delete;
    ConfigPatch& operator=(const ConfigPatch&) = delete;

private:
    Json::Value* slot;
    Json::Value kept;
};

}  // namespace gametest
