#include "startup/BundleCheck.h"

#include <json/writer.h>

#include <limits>

#include "control/BaccaratControl.h"
#include "control/DataFiles.h"
#include "control/PlayerRecords.h"
#include "frame/CCBMyReader.h"
#include "stage/base/Log.h"
#include "storage/GameData.h"
#include "storage/ValueReads.h"
#include "storage/fileOperation.h"

namespace {

// The scene files the first screen shows besides itself.
constexpr const char* kMessagePanels[] = {"showInfo", "showInfoGreat"};

// The first line the loader logged, which names the file; a plain fallback.
std::string firstLine(const stage::LogCapture& capture, const std::string& otherwise) {
    return capture.getLines().empty() ? otherwise : capture.getLines().front();
}

// A value as it stands in the file, on one line.
std::string asWritten(const Json::Value& value) {
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return value.isNull() ? "missing" : Json::writeString(writer, value);
}

// A chip must be worth a positive whole number of chips that a chip value holds:
// a negative one would pay the player for every chip staked. The fault naming
// the first chip of a level that is not, or empty.
std::string chipValueFault() {
    namespace baseScore = gamedata::BaseScore;
    for (int level = 1; level <= dataFiles::currentMaxLevel(); ++level) {
        const Json::Value setting = dataFiles::levelSetting(level);
        if (!setting.isObject()) continue;
        for (const char* key : {baseScore::kJetton1, baseScore::kJetton2, baseScore::kJetton3}) {
            const Json::Value& chip = valueReads::member(setting, key);
            if (chip.isInt() && chip.asInt() > 0) continue;
            return std::string(gamedata::kConfigFile) + ": level " + std::to_string(level) +
                   " has " + key + " " + asWritten(chip) +
                   ", not a positive whole number of chips up to " +
                   std::to_string(std::numeric_limits<int>::max());
        }
    }
    return "";
}

}  // namespace

std::string checkGameData() {
    if (!fileOperation::appFileExists(gamedata::kConfigFile))
        return std::string("missing ") + gamedata::kConfigFile;
    // Loaded once, by the store that keeps it for the game; a file that does not
    // decode leaves it holding an earlier file's tree, so whose tree it is counts.
    const Json::Value& tree = *jsonAppRoot(gamedata::kConfigFile, gamedata::passphrase());
    if (!appRootLoaded(gamedata::kConfigFile) || tree.empty())
        return std::string(gamedata::kConfigFile) +
               " does not decode (damaged, or under another key)";
    if (dataFiles::currentMaxLevel() < 1 || !dataFiles::levelSetting(1).isObject())
        return std::string(gamedata::kConfigFile) + " holds no level";
    // Without a guest identifier every save would go under a name the next run refuses.
    if (!isPlayerIdentifier(dataFiles::systemString(gamedata::System::kDefaultUserID)))
        return std::string(gamedata::kConfigFile) + " names no guest player";
    return chipValueFault();
}

stage::RefPtr<stage::Scene> loadFirstScene(std::string& fault) {
    const stage::LogCapture capture;
    for (const char* panel : kMessagePanels) {
        if (!CCBMyReader::nodeFromAutoFile(panel)) {
            fault =
                firstLine(capture, std::string("the message panel ") + panel + " cannot be read");
            return nullptr;
        }
    }
    stage::RefPtr<stage::Scene> menu = CCBMyReader::sceneWithAutoFile("mainInterface");
    if (!menu) fault = firstLine(capture, "the main menu cannot be read");
    return menu;
}
