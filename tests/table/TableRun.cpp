/*
 * Sets up a table scene without a display and drives it through taps and frames. The constructor
 * makes the stage first, then the player record, the seed, the match and the scene, and keeps a
 * plain pointer to the desktop node the scene owns. The helpers find their nodes through that
 * pointer, so it must be set before they are used.
 */
#include "TableRun.h"

#include <gtest/gtest.h>
#include <json/value.h>

#include "PlayerRecord.h"
#include "cards/PublicRandom.h"
#include "control/BaccaratControl.h"
#include "frame/CCBMyReader.h"
#include "frame/TouchHelpers.h"
#include "stage/application/Director.h"
#include "stage/base/TextRef.h"
#include "stage/nodes/MenuItem.h"
#include "storage/GameData.h"
#include "storage/fileOperation.h"
#include "widgets/CCinfoShow.h"

namespace gametest {

TableRun::TableRun(const std::string& language, long long money, int level, long seed,
                   const std::string& player)
    : TableRun(1136, 640, language, money, level, seed, player) {}

TableRun::TableRun(int width, int height, const std::string& language, long long money, int level,
                   long seed, const std::string& player)
    : stage(std::make_unique<GameStage>(width, height, language)) {
    setVolume("effectVolume", 0.75);
    setVolume("voiceVolume", 0.75);
    PlayerSetup record;
    record.id = record.name = player;
    record.money = money;
    // The player's level is fixed at 10; the level argument goes to the match alone.
    record.level = 10;
    record.writeStars = false;
    record.stopGift = false;
    usePlayerRecord(record);
    myPublicRandomize(seed);
    BaccaratControl::shared().beginNewMatch(level);
    stage::RefPtr<stage::Scene> scene = CCBMyReader::sceneWithAutoFile("desktop.ccbi");
    // Leaves the table pointer null, which a test can check through desk().
    if (!scene || scene->getChildren().empty()) return;
    table = dynamic_cast<CCdesktop*>(scene->getChildren().front().get());
    stage::Director::shared().runWithScene(scene);
    stage->frames(1);
}

void TableRun::wait(float seconds) {
    stage->driver().stepSeconds(seconds);
}

void TableRun::open() {
    // Gives up after 600 frames, 10 s, without reporting it.
    for (int i = 0; i < 600 && !table->betting().isBettingOpen(); ++i) stage->frames(1);
}

bool TableRun::untilBettingOpens(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
        // Checked before a frame runs, so betting that is still open returns true at once; call
        // this after DEAL has closed it.
        if (table->betting().isBettingOpen()) return true;
        stage->frames(1);
    }
    return table->betting().isBettingOpen();
}

stage::Sprite* TableRun::area(int area) const {
    // Indexed by the bet area constants, so the order here must follow theirs.
    static const char* const names[kBaccaratAreaNum] = {"playerBack", "bankerBack", "tieBack",
                                                        "playerPairBack", "bankerPairBack"};
    return table->bound<stage::Sprite>(names[area]);
}

stage::Sprite* TableRun::chip(int kind) const {
    // Kinds count from 0 and the names from 1: kind 0 is "jeton1".
    return table->bound<stage::Sprite>("jeton" + std::to_string(kind + 1));
}

void TableRun::tap(stage::Node* node) {
    const stage::Rect area = getTrueArea(node);
    stage->driver().tap({area.getMidX(), area.getMidY()});
}

stage::MenuItemSprite* TableRun::button(const std::string& frameName) const {
    for (stage::MenuItemSprite* item : findAll<stage::MenuItemSprite>(table)) {
        // The picture's frame name is read from a text attached to it; items without one are
        // passed over.
        auto* name = dynamic_cast<stage::TextRef*>(item->getNormalImage()->getUserObject());
        if (name && name->getText() == frameName) return item;
    }
    return nullptr;
}

void TableRun::press(const std::string& frameName) {
    if (stage::MenuItemSprite* item = button(frameName)) {
        stage->tapNode(item);
        return;
    }
    // Marks the test failed but lets it run on.
    ADD_FAILURE() << "no button " << frameName;
}

std::vector<std::string> TableRun::messages() const {
    std::vector<std::string> texts;
    for (CCinfoShow* panel : findAll<CCinfoShow>(stage::Director::shared().getRunningScene()))
        texts.push_back(panel->bound<stage::Label>("info")->getString());
    return texts;
}

}  // namespace gametest
