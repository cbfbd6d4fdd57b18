#include "ScreenWalk.h"

#include "ControlAccess.h"
#include "PopUpRun.h"
#include "ScreenRun.h"
#include "baccarat/BaccaratType.h"
#include "bridge/LocalLeaderboard.h"
#include "control/BaccaratControl.h"
#include "frame/CCBMyReader.h"
#include "frame/TouchHelpers.h"
#include "roads/RoundSequence.h"
#include "screens/AchieveList.h"
#include "screens/CCMyProgressBar.h"
#include "screens/CCmainInterface.h"
#include "screens/HostSceneLoaders.h"
#include "screens/MatchResultShow.h"
#include "screens/helpMain.h"
#include "screens/showAchievement.h"
#include "stage/application/Director.h"
#include "stage/audio/AudioEngine.h"
#include "stage/nodes/ScrollView.h"
#include "widgets/statsHistory.h"

namespace gametest {

// A const at namespace scope is private to its file by default; the extern declarations in the
// header are what let other files link to these two arrays.
const ScreenSize kSizes[3] = {{480, 320}, {800, 480}, {1136, 640}};
const char* const kLanguages[2] = {"en", "zh"};

namespace {

// A player with a few levels behind them, so every screen has something to say.
PlayerSetup seasonedPlayer() {
    PlayerSetup player;
    player.name = "Tester";
    player.money = 123456;
    player.level = 3;
    player.days = 1;
    player.stars = {{1, 3}, {2, 1}, {3, 0}};
    return player;
}

// Seat 0 with too little money to play: the casino gift's countdown runs.
void brokePlayer(ScreenOnStage& on) {
    on.game();  // the seasoned player is set up first
    BaccaratControl& control = BaccaratControl::shared();
    ControlAccess::user(control, 0).totalScore = 40;
    control.saveUserInfo();
}

// The tab's handler is called directly with a null sender instead of being tapped. The cast gives
// null both for a pop-up that did not open and for one of another class.
stage::Node* helpPage(ScreenOnStage& on, void (helpMain::*tab)(stage::Ref*)) {
    auto* help = dynamic_cast<helpMain*>(on.popUp("helpMain.ccbi"));
    if (!help) return nullptr;
    (help->*tab)(nullptr);
    on.game().frames(10);
    return help;
}

stage::Node* matchResult(ScreenOnStage& on, bool won, int level, int stars) {
    on.runScene("mainInterface.ccbi");
    BaccaratControl& control = BaccaratControl::shared();
    if (!control.beginNewMatch(level)) return nullptr;
    // A few rounds, so that the result has numbers to show.
    for (int round = 0; round < 5; ++round) {
        control.clearBet(false);
        control.betJetton(round % 2 == 0 ? BaccaratBanker : BaccaratPlayer, 1);
        control.executeRound();
    }
    showMatchResult(won, level, stars);
    on.game().frames(40);
    auto results = findAll<MatchResultShow>(on.running());
    return results.size() == 1 ? results[0] : nullptr;
}

// Statistics and history from the menu's briefcase, after a few rounds of a match.
stage::Node* menuStatsHistory(ScreenOnStage& on) {
    on.game();
    BaccaratControl& control = BaccaratControl::shared();
    if (!control.beginNewMatch(1)) return nullptr;
    for (int round = 0; round < 8; ++round) {
        control.clearBet(false);
        control.betJetton(round % 3 == 0 ? BaccaratPlayer : BaccaratBanker, 2);
        control.executeRound();
    }
    stage::Node* scene = on.runScene("mainInterface.ccbi");
    const std::vector<CCmainInterface*> menu = findAll<CCmainInterface>(scene);
    if (menu.size() != 1) return nullptr;
    menu[0]->toolsClick(nullptr);
    on.game().frames(30);
    const std::vector<statsHistory*> shown = findAll<statsHistory>(on.running());
    return shown.size() == 1 ? shown[0] : nullptr;
}

const std::vector<Screen> kScreens = {
    {"menu", [](ScreenOnStage& on) { return on.runScene("mainInterface.ccbi"); }, 0},
    {"menuStatsHistory", menuStatsHistory, 10},
    {"menuGiftNotice",
     [](ScreenOnStage& on) -> stage::Node* {
         stage::Node* scene = on.runScene("mainInterface.ccbi");
         if (!scene) return nullptr;
         const std::vector<CCmainInterface*> menu = findAll<CCmainInterface>(scene);
         if (menu.size() != 1) return nullptr;
         // The countdown of a gift on its way, as a broke player sees it.
         menu[0]->showGiftInfo(25, 5.0f);
         on.game().frames(30);
         return scene;
     },
     1},
    {"menuBroke",
     [](ScreenOnStage& on) -> stage::Node* {
         brokePlayer(on);
         stage::Node* scene = on.runScene("mainInterface.ccbi");
         const std::vector<CCmainInterface*> menu = findAll<CCmainInterface>(scene);
         if (menu.size() != 1) return nullptr;
         on.game().frames(6 * 60);  // the opening notice has gone; the line counts on
         menu[0]->explainGiftWait();
         on.game().frames(30);
         return scene;
     },
     1},
    {"matchSelectionBroke",
     [](ScreenOnStage& on) -> stage::Node* {
         brokePlayer(on);
         return on.runScene("chooseMatch.ccbi");
     },
     0},
    {"loadingBar",
     [](ScreenOnStage& on) -> stage::Node* {
         stage::Node* scene = on.runScene("mainInterface.ccbi");
         const std::vector<CCmainInterface*> menu = findAll<CCmainInterface>(scene);
         if (menu.size() != 1) return nullptr;
         // PLAY, as the player starts: the bar over the menu on its way to the table.
         menu[0]->startGameClick(nullptr);
         if (findAll<CCMyProgressBar>(scene).size() != 1) return nullptr;
         on.game().frames(12);
         return on.running();
     },
     0},
    {"matchSelection", [](ScreenOnStage& on) { return on.runScene("chooseMatch.ccbi"); }, 6},
    {"settings", [](ScreenOnStage& on) { return on.popUp("gameSetup.ccbi"); }, 0},
    {"helpIntro", [](ScreenOnStage& on) { return helpPage(on, &helpMain::helpIntroClick); }, 2},
    {"helpRules", [](ScreenOnStage& on) { return helpPage(on, &helpMain::helpRulesClick); }, 2},
    {"helpOper", [](ScreenOnStage& on) { return helpPage(on, &helpMain::helpOperClick); }, 2},
    {"helpOperEnd",
     [](ScreenOnStage& on) -> stage::Node* {
         stage::Node* help = helpPage(on, &helpMain::helpOperClick);
         auto* page = dynamic_cast<helpMain*>(help);
         auto* view = page ? page->bound<stage::ScrollView>("content") : nullptr;
         if (!view) return nullptr;
         view->setContentOffset({0, 0});  // scrolled to the page's end: the roads
         on.game().frames(5);
         return help;
     },
     2},
    {"scoreTable",
     [](ScreenOnStage& on) -> stage::Node* {
         on.game();
         if (!BaccaratControl::shared().beginNewMatch(1)) return nullptr;
         playRounds(12);
         return on.popUp("scoresTable.ccbi");
     },
     20},
    {"achievements",
     [](ScreenOnStage& on) -> stage::Node* {
         auto* shown = dynamic_cast<showAchievement*>(on.popUp("showAchievement.ccbi"));
         if (!shown || !shown->getList() || !shown->getList()->getBadge(0)) return nullptr;
         // A touched badge shows its description.
         on.game().tapNode(shown->getList()->getBadge(0));
         on.game().frames(5);
         return shown;
     },
     2},
    {"quitDialog", [](ScreenOnStage& on) { return on.popUp("quitChoose.ccbi"); }, 1},
    {"leaderboard",
     [](ScreenOnStage& on) -> stage::Node* {
         on.runScene("mainInterface.ccbi");
         // Three players: one with a won match, one whose best is from before
         // the board kept wins only, and the current one.
         boardSubmitScore("ann", "Ann", kMaxScoreBoard, 2'500'000);
         boardSubmitScore("ann", "Ann", kMatchScoreBoard, 120'000);
         boardSubmitScore("old", "Old timer", kMaxScoreBoard, 40'000);
         boardSubmitScore("old", "Old timer", kMatchScoreBoard, -3'000);
         const BaccaratUser me = BaccaratControl::shared().readUserInfo(0);
         boardSubmitScore(me.guserID, me.userName, kMaxScoreBoard, me.totalScore);
         registerHostSceneLoaders(stage::LoaderLibrary::shared());  // as the desktop host does
         return on.popUp("showLeaderboard.ccbi");
     },
     1},
    {"resultWon", [](ScreenOnStage& on) { return matchResult(on, true, 3, 2); }, 0},
    {"resultLastLevel", [](ScreenOnStage& on) { return matchResult(on, true, 10, 3); }, 0},
    {"resultLost", [](ScreenOnStage& on) { return matchResult(on, false, 3, 0); }, 0},
};

// The table while the player bets, at the reveal of the winner, once the
// round is settled, and with the score panel out.
stage::Node* tableBetting(ScreenOnStage& on) {
    TableRun& run = on.tableRun();
    if (!run.desk()) return nullptr;
    run.open();
    // Chips of the player on every area Banker may go with, and a stake
    // that grows past a chip's own figure.
    for (int area : {BaccaratBanker, BaccaratBanker, BaccaratTie, BaccaratPlayerPair,
                     BaccaratBankerPair, BaccaratBanker})
        run.tapArea(area);
    run.wait(0.5f);
    return on.running();
}

// Betting late in a long shoe: the roads strip full, on its newest columns.
// Seventy rounds with streaks, ties on ties and pairs, into the strip and the
// roads view as the table adds them; false when the shoe would not read.
bool feedLongShoe(CCdesktop* desk) {
    CCscorePanel* panel = desk->bound<CCscorePanel>("myScorePanel");
    std::string error;
    const auto shoe = parseRoundSequence(
        "BBPTPpBBBBBBBTPPPbBPBPPPPPPPBBTBPBBPTPPBBBBPBPBPTTBPBBPBPPBBBPPBPBBPPT", error);
    if (!shoe) return false;
    for (const RoadRound& round : *shoe) {
        const auto winner = static_cast<BaccaratType>(round.winner);
        desk->roads().addRound(winner, round.playerPair, round.bankerPair);
        panel->addRound(winner, round.playerPair, round.bankerPair);
    }
    return true;
}

stage::Node* tableLongShoe(ScreenOnStage& on) {
    if (!tableBetting(on) || !feedLongShoe(on.tableRun().desk())) return nullptr;
    on.tableRun().wait(0.2f);
    return on.running();
}

// The last level: the widest ceiling, an eight-deck shoe, the largest chips.
stage::Node* tableTopLevel(ScreenOnStage& on) {
    // This has to be the first tableRun call on `on`, because a table already built keeps its
    // level.
    TableRun& run = on.tableRun(10);
    if (!run.desk()) return nullptr;
    run.open();
    run.tapArea(BaccaratPlayer);
    run.wait(0.5f);
    return on.running();
}

stage::Node* tableReveal(ScreenOnStage& on) {
    if (!tableBetting(on)) return nullptr;
    TableRun& run = on.tableRun();
    // Effects recorded earlier must go before the deal, or an old winner's voice would end the
    // wait below at once.
    stage::AudioEngine::shared().clearRecord();
    run.press("btnDeal_zh.png");
    // The dealer's voice names the winner at the reveal.
    for (int frame = 0; frame < 30 * 60; ++frame) {
        // The voices of both languages are summed, so the wait need not know which one is in use.
        // It is bounded at 30 * 60 = 1800 frames and ends even if no voice plays.
        if (effectsPlayed("playerWin_zh.ogg") + effectsPlayed("bankerWin_zh.ogg") +
                effectsPlayed("tieWin_zh.ogg") + effectsPlayed("playerWin_en.ogg") +
                effectsPlayed("bankerWin_en.ogg") + effectsPlayed("tieWin_en.ogg") >
            0)
            break;
        run.game().frames(1);
    }
    run.wait(0.3f);
    return on.running();
}

stage::Node* tableSettled(ScreenOnStage& on) {
    if (!tableReveal(on)) return nullptr;
    TableRun& run = on.tableRun();
    // Waiting for betting to open again is what marks the round as settled; if that does not
    // happen the screen counts as not opened.
    if (!run.untilBettingOpens()) return nullptr;
    run.wait(0.5f);
    return on.running();
}

// The panel is read alone: it is a pop-up over the table.
stage::Node* scorePanel(ScreenOnStage& on) {
    if (!tableSettled(on)) return nullptr;
    on.tableRun().press("btnRoad_zh.png");
    on.tableRun().wait(1);
    return on.tableRun().desk()->bound<CCscorePanel>("myScorePanel");
}

// The Banker's cards waiting for the player's squeeze, the first peeled by a
// finger that is still on it, the Player's revealed, OPEN shown.
stage::Node* tableSqueeze(ScreenOnStage& on) {
    if (!tableBetting(on)) return nullptr;
    TableRun& run = on.tableRun();
    BaccaratControl::shared().setSqueezeOn(true);
    run.press("btnDeal_zh.png");
    for (int frame = 0; frame < 10 * 60 && !run.desk()->squeeze().isWaiting(); ++frame)
        run.game().frames(1);
    if (!run.desk()->squeeze().isWaiting()) return nullptr;
    stage::Sprite* card = run.desk()->bound<CCdealCards>("dealPoker")->getCard(1, 0);
    const stage::Rect box = getTrueArea(card);
    stage::Driver& driver = run.game().driver();
    driver.touchDown({box.getMaxX() - 2, box.getMinY() + 2});
    driver.touchMove({box.getMidX(), box.getMidY()});
    run.wait(0.2f);
    return on.running();
}

// The felt cleared by REBET, with the round's shortcuts and auto-play's round counts up.
stage::Node* tableShortcuts(ScreenOnStage& on) {
    if (!tableSettled(on)) return nullptr;
    TableRun& run = on.tableRun();
    run.press("btnRebet_zh.png");
    run.press("btnAuto_zh.png");
    run.wait(0.5f);
    return on.running();
}

// Auto-play's second round being dealt, its counter on the felt.
stage::Node* tableAutoPlay(ScreenOnStage& on) {
    if (!tableShortcuts(on)) return nullptr;
    TableRun& run = on.tableRun();
    run.press("btnAuto25.png");
    if (!run.untilBettingOpens()) return nullptr;
    run.wait(RoundShortcuts::kAutoPauseSeconds + 0.5f);
    return on.running();
}

const std::vector<Screen> kTableScreens = {
    {"tableBetting", tableBetting, 10},   {"tableLongShoe", tableLongShoe, 10},
    {"tableTopLevel", tableTopLevel, 10}, {"tableReveal", tableReveal, 10},
    {"tableSettled", tableSettled, 10},   {"tableShortcuts", tableShortcuts, 10},
    {"tableAutoPlay", tableAutoPlay, 10}, {"tableSqueeze", tableSqueeze, 10},
};

// The panel's second page, the casino roads, with its tabs and ask buttons.
// Only the panel is read: the table's labels it covers are out of sight, and
// the table's own states check them.
stage::Node* scorePanelRoads(ScreenOnStage& on) {
    auto* panel = dynamic_cast<CCscorePanel*>(scorePanel(on));
    if (!panel) return nullptr;
    TableRun& run = on.tableRun();
    run.tap(panel->bound<stage::MenuItem>("roadsTab"));
    run.wait(0.5f);
    return panel;
}

// The roads view late in a long shoe, on its roads page.
stage::Node* scorePanelLongShoe(ScreenOnStage& on) {
    if (!tableLongShoe(on)) return nullptr;
    TableRun& run = on.tableRun();
    run.press("btnRoad_zh.png");
    run.wait(1);
    CCscorePanel* panel = run.desk()->bound<CCscorePanel>("myScorePanel");
    run.tap(panel->bound<stage::MenuItem>("roadsTab"));
    run.wait(0.5f);
    return panel;
}

// The badges' pop-ups, opened by a tap on their plates while betting.
stage::Node* tableBadgePopUp(ScreenOnStage& on, const char* plate) {
    TableRun& run = on.tableRun(3);
    if (!run.desk()) return nullptr;
    run.open();
    const size_t before = on.running()->getChildrenCount();
    run.tap(run.desk()->bound<stage::Node>(plate));
    run.wait(0.5f);
    if (on.running()->getChildrenCount() <= before) return nullptr;
    return on.running()->getChildren().back().get();
}

// Statistics and history from the table's briefcase while betting.
stage::Node* tableStatsHistory(ScreenOnStage& on) {
    TableRun& run = on.tableRun(3);
    if (!run.desk()) return nullptr;
    run.open();
    run.press("btnTools.png");
    run.wait(0.5f);
    const std::vector<statsHistory*> shown = findAll<statsHistory>(on.running());
    return shown.size() == 1 ? shown[0] : nullptr;
}

const std::vector<Screen> kScorePanelScreens = {
    {"scorePanel", scorePanel, 6},
    {"scorePanelRoads", scorePanelRoads, 7},
    {"scorePanelLongShoe", scorePanelLongShoe, 8},
    {"rankLadder", [](ScreenOnStage& on) { return tableBadgePopUp(on, "rankPlate"); }, 20},
    {"daysInfo", [](ScreenOnStage& on) { return tableBadgePopUp(on, "daysPlate"); }, 3},
    {"tableStatsHistory", tableStatsHistory, 10},
};

}  // namespace

// Once a table exists its own game answers, so no second one is built beside it. Otherwise the
// stage is made on the first call and kept, and the seasoned player's record is set that one time.
GameStage& ScreenOnStage::game() {
    if (table) return table->game();
    if (!stage) {
        stage = std::make_unique<GameStage>(size.width, size.height, language);
        usePlayerRecord(seasonedPlayer());
    }
    return *stage;
}

// `level` matters only on the call that builds the table: after tableRun(10), a plain tableRun()
// still returns the level 10 table.
TableRun& ScreenOnStage::tableRun(int level) {
    if (!table)
        table = std::make_unique<TableRun>(size.width, size.height, language, 100000, level);
    return *table;
}

stage::Scene* ScreenOnStage::running() {
    return stage::Director::shared().getRunningScene();
}

// The loaded root only tells whether the file opened; the node returned is the running scene, so
// labels outside that root are read too.
stage::Node* ScreenOnStage::runScene(const std::string& file) {
    game();
    stage::Node* root = runSceneFile(file);
    game().frames(30);
    return root ? running() : nullptr;
}

// Each call runs the main menu afresh, so the pop-up lies over it and not over whatever scene was
// shown before.
stage::Node* ScreenOnStage::popUp(const std::string& file) {
    runScene("mainInterface.ccbi");
    stage::Node* layer = CCBMyReader::showLayer(file, 0);
    game().frames(30);
    return layer;
}

// The lists are filled while this file's globals are initialised, so these getters must not be
// called from another file's static initialiser, which may run earlier.
const std::vector<Screen>& menuScreens() {
    return kScreens;
}

const std::vector<Screen>& tableScreens() {
    return kTableScreens;
}

const std::vector<Screen>& scorePanelScreens() {
    return kScorePanelScreens;
}

}  // namespace gametest
