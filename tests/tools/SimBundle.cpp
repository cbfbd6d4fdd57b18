/*
 * Builds a small game configuration in memory and stores it enciphered in a scratch directory. The
 * helpers each return one piece of JSON, config() joins them into one document, and the
 * constructor turns that into bytes, enciphers them and writes the file.
 */
#include "SimBundle.h"

#include <json/value.h>

#include <fstream>

#include "storage/DocumentFormat.h"
#include "storage/GameData.h"

namespace {

int decksOf(int level) {
    if (level == 1 || level == kBundleTopLevel) return 1;
    return level == 2 ? 8 : 4;
}

Json::Value levelSetting(int level) {
    Json::Value setting;
    setting["suitNum"] = decksOf(level);
    setting["jetton1"] = 100;
    setting["jetton2"] = 1000;
    setting["jetton3"] = 5000;
    setting["highestPay"] = Json::Int64(20000);
    return setting;
}

// Computer players differ by seat in a fixed way: level 5, n 2 gives Computer5-2 with id 3,
// courage 1.5, bankerValue 1.4 and tieValue 0. Ids start again at 1 on each level.
Json::Value profile(int level, int n) {
    Json::Value p;
    p["level"] = level;
    p["name"] = "电脑" + std::to_string(level) + "-" + std::to_string(n);
    p["enName"] = "Computer" + std::to_string(level) + "-" + std::to_string(n);
    p["id"] = n + 1;
    p["courage"] = 0.5 + n * 0.5;
    p["playerValue"] = 1.0;
    p["bankerValue"] = 1.0 + n * 0.2;
    p["tieValue"] = n == 2 ? 0.0 : 1.0;
    p["playerPairValue"] = 1.0;
    p["bankerPairValue"] = 0.5;
    return p;
}

Json::Value config() {
    Json::Value root;
    Json::Value& system = root["system"];
    system["defaultUserName"] = "游客";
    system["defaultUserID"] = "guest";
    system["giftInit"] = Json::Int64(bundleGiftInit);
    system["currentMaxLevel"] = kBundleTopLevel;
    system["playerNum"] = kBundleComputerSeats;
    system["giftWait"] = 600;
    system["giftEach"] = 2000;
    Json::Value& levels = root["baseScore"] = Json::Value(Json::arrayValue);
    // The empty object fills index 0, so that a level's setting sits at the index equal to its
    // number.
    levels.append(Json::Value(Json::objectValue));
    // A flat list, four profiles per level: level L, seat n is at (L - 1) * 4 + n.
    Json::Value& profiles = root["computerUser"] = Json::Value(Json::arrayValue);
    for (int level = 1; level <= kBundleTopLevel; ++level) {
        levels.append(levelSetting(level));
        for (int n = 0; n < kBundleComputerSeats; ++n) profiles.append(profile(level, n));
    }
    root["setting"]["musicVolume"] = 0.5;
    root["setting"]["effectVolume"] = 0.5;
    root["setting"]["voiceVolume"] = 1.0;
    return root;
}

}  // namespace

SimBundle::SimBundle() : scratch("baccarat-sim-bundle") {
    // Without a directory nothing is written and root() stays empty.
    if (scratch.path().empty()) return;
    const auto text = documentFormat::bytesOf(documentFormat::styledText(config()));
    const auto stored = documentFormat::encipher(text, gamedata::passphrase());
    // The temporary stream closes at the end of this statement, so the file is complete when the
    // constructor returns.
    std::ofstream(scratch.path() + gamedata::kConfigFile, std::ios::binary)
        .write(reinterpret_cast<const char*>(stored.data()),
               static_cast<std::streamsize>(stored.size()));
}
