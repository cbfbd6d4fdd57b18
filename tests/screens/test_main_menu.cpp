// The main menu headless: the casino gift's notices on their schedule with
// the clock set, starting with and without money, the sign-in hint, the
// click of every button and the host calls.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>

#include "ConfigPatch.h"
#include "MenuRun.h"
#include "bridge/HostCallbacks.h"
#include "control/BaccaratControl.h"
#include "control/DataFiles.h"
#include "control/GameClock.h"
#include "control/RankShow.h"
#include "screens/CCMyProgressBar.h"
#include "screens/GiftCountdown.h"
#include "stage/application/Director.h"
#include "stage/base/Log.h"
#include "stage/base/TextRef.h"
#include "stage/drawing/TextureCache.h"
#include "stage/nodes/MenuItem.h"
#include "stage/nodes/TransitionFade.h"
#include "storage/GameData.h"
#include "storage/Localisation.h"
#include "storage/StoreNotices.h"
#include "storage/fileOperation.h"

using namespace gametest;

namespace {

// A fixed time, so the seconds left in the notices do not depend on when the tests run.
constexpr int64_t kNow = 1'790'000'000;
constexpr int kFps = 60;

class MainMenu : public ::testing::Test {
protected:
    // The log sink holds a pointer to this fixture and must not outlive it. The set clock is
    // shared as well and would reach into later tests.
    void TearDown() override {
        stage::setLogSink(nullptr);
        GameClock::useSystemTime();
    }
    // An empty `id` is the guest (whose identifier comes from the bundle, read once it is open).
    void open(const std::string& language, const std::string& id, long long money,
              int giftSecondsLeft = -1) {
        run.reset();  // one driver at a time
        // The player, the clock and the gift have to be in place before the menu loads, because
        // the menu decides on its first notice as it opens.
        run = std::make_unique<MenuRun>(1136, 640, language, [&] {
            GameClock::set(kNow);
            usePlayer(id.empty() ? guestID() : id, money);
            // The default of -1 means that no gift is on its way. A value of 0 would still start a
            // countdown.
            if (giftSecondsLeft >= 0) startGiftCountdown(giftSecondsLeft);
            setVolume("effectVolume", 0.75);
        });
        ASSERT_NE(run->menu(), nullptr);
    }
    // Lines are added to those already captured, so a test that opens several menus also finds the
    // lines of earlier ones.
    void captureLog() {
        stage::setLogSink([this](std::string_view line) { logLines.emplace_back(line); });
    }
    // Whether the bundle holds a scene file for `name` (later screens may not be there yet).
    static bool sceneInBundle(const std::string& name) {
        return fileOperation::appFileExists(fileOperation::getInterfaceFile(name));
    }
    bool logged(const std::string& part) const {
        for (const std::string& line : logLines) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::unique_ptr<MenuRun> run;
    std::vector<std::string> logLines;
};

// The gift on its way: a notice on opening, a line that counts it down every
// second while it runs, and the arrival announced the second it is paid.
TEST_F(MainMenu, GiftCountdownLineThenTheArrival) {
    open("zh", "", 50, 25);
    const stage::Label* line = run->menu()->bound<stage::Label>("giftCountdown");
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->getString(), "赌场赠送$2,000：0:25后到账");
    run->frames(10 * kFps + 2);
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->getString(), "赌场赠送$2,000：0:15后到账");
    run->frames(15 * kFps);
    EXPECT_FALSE(line->isVisible());
    const std::vector<Notice>& n = run->notices();
    ASSERT_EQ(n.size(), 2u);
    EXPECT_EQ(n[0].text, "赌场赠送的2000还有25秒到账，请耐心等待！");
    EXPECT_NEAR(n[0].goneAt - n[0].shownAt, 5.3f * kFps, 2);
    EXPECT_EQ(n[1].text, "赌场赠送的$2000,已经到账请查收！");
    EXPECT_NEAR(n[1].shownAt, 25 * kFps, 2);
    EXPECT_EQ(BaccaratControl::shared().readUserInfo(0).totalScore, 2050);
    EXPECT_EQ(run->menu()->bound<stage::Label>("playerMoney")->getString(), "$2,050");
    EXPECT_FALSE(run->menu()->isScheduled("giftCountdown"));
}

TEST_F(MainMenu, GiftLineInEnglishAndItsClock) {
    open("en", "", 50, 272);
    EXPECT_EQ(run->menu()->bound<stage::Label>("giftCountdown")->getString(),
              "Casino gift $2,000 in 4:32");
    EXPECT_EQ(run->notices()[0].text,
              "The casino's gift of $2000 arrives in 272 seconds, please wait!");
    struct Clock {
        int seconds;
        const char* text;
    };
    for (const Clock& c : {Clock{1, "0:01"}, Clock{59, "0:59"}, Clock{60, "1:00"},
                           Clock{272, "4:32"}, Clock{3600, "1:00:00"}}) {
        EXPECT_EQ(giftCountdown::clockText(c.seconds), c.text);
    }
}

TEST_F(MainMenu, NoGiftDueMeansNoNoticeAndNoCheck) {
    open("zh", "tester", 100000);
    run->frames(12 * kFps);
    EXPECT_TRUE(run->notices().empty());
    EXPECT_FALSE(run->menu()->bound<stage::Label>("giftCountdown")->isVisible());
    EXPECT_FALSE(run->menu()->isScheduled("giftCountdown"));
}

// PLAY for a broke player explains the wait in a message that stays until tapped.
TEST_F(MainMenu, StartWith99MoneyExplainsTheGiftUntilTapped) {
    open("en", "tester", 99, 272);
    const size_t before = run->notices().size();
    run->press("btnStart_zh.png");
    ASSERT_EQ(run->notices().size(), before + 1);
    EXPECT_EQ(run->notices().back().text,
              "You have too little money to play. The casino's gift of $2,000 arrives in "
              "4:32.\nTap to close.");
    EXPECT_TRUE(findAll<CCMyProgressBar>(run->menu()).empty());
    EXPECT_TRUE(run->menu()->bound<stage::Menu>("menu")->isEnabled());
    run->frames(30 * kFps);
    EXPECT_EQ(run->notices().back().goneAt, -1) << "still there after 30 s";
    run->game().driver().tap({100, 100});
    run->frames(2);
    EXPECT_NE(run->notices().back().goneAt, -1);
    EXPECT_TRUE(run->menu()->bound<stage::Label>("giftCountdown")->isVisible());
}

TEST_F(MainMenu, AMatchTheControllerRefusesKeepsThePlayerOnTheMenuWithAMessage) {
    open("zh", "tester", 500);
    // A player with 500 is past the case of the gift, but with the stake raised to 1000 at levels
    // 1 and 2 the controller cannot set up a match.
    const ConfigPatch dearLevel1({"baseScore", 1, "jetton1"}, 1000);
    const ConfigPatch dearLevel2({"baseScore", 2, "jetton1"}, 1000);
    run->press("btnStart_zh.png");
    EXPECT_TRUE(findAll<CCMyProgressBar>(run->menu()).empty());
    EXPECT_TRUE(run->menu()->bound<stage::Menu>("menu")->isEnabled());
    EXPECT_FALSE(run->menu()->isLoadingTable());
    ASSERT_FALSE(run->notices().empty());
    EXPECT_EQ(run->notices().back().text, "你的资金不足！");
    // The 26 frames of a loading bar and 40 for a change of scene. If a start had slipped through,
    // the menu would be gone by now.
    run->frames(26 + 40);
    EXPECT_EQ(stage::Director::shared().getRunningScene()->getChildren()[0].get(), run->menu());
}

// A record of the wrong shape found when the player is loaded: the menu says
// once where it was kept, in the device's language.
TEST_F(MainMenu, ARecordKeptAsideIsToldOnceWithWhereItWasKept) {
    const struct {
        const char* language;
        const char* before;
        const char* after;
    } cases[] = {{"zh", "游戏记录已损坏，已另存为：\n", "\n现在重新开始。"},
                 {"en", "Your game record was damaged. It has been kept as:\n",
                  "\nA new record starts now."}};
    for (const auto& c : cases) {
        captureLog();
        run.reset();  // one driver at a time
        run = std::make_unique<MenuRun>(1136, 640, c.language, [&] {
            usePlayer("tester", 5000);
            // A bare number is valid JSON but not the record expected under userInfo. It is
            // written after usePlayer(), which would otherwise put a good record over it.
            fileOperation::writeDocConfig("userInfo", "", Json::Value(5), gamedata::kCustomFile,
                                          gamedata::passphrase());
            jsonDocRoot("another.dat", "");  // the next access reads custom.dat again
            // Reads the player again, now from the damaged file. This has to happen before the
            // menu loads, as the menu is what passes the message on.
            BaccaratControl::shared().readConfig();
        });
        ASSERT_FALSE(run->notices().empty()) << c.language;
        // A reference into the list of notices. It must not be used once more frames have run, as
        // a new notice could move the list.
        const std::string& text = run->notices().back().text;
        // These two checks also protect the cut below, whose length would wrap around if the text
        // were shorter than its two ends.
        ASSERT_TRUE(text.starts_with(c.before)) << text;
        ASSERT_TRUE(text.ends_with(c.after)) << text;
        // What is left between the two ends is the path. With ends of 50 and 25 bytes in a text of
        // 135, it is the 60 bytes from position 50. strlen and size() both count bytes, so this
        // holds for Chinese too.
        const std::string path =
            text.substr(strlen(c.before), text.size() - strlen(c.before) - strlen(c.after));
        EXPECT_TRUE(path.starts_with(scratchHome() + "custom.dat.damaged-")) << path;
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
        EXPECT_TRUE(logged("kept aside as " + path));
        const size_t shown = run->notices().size();
        run->frames(60 * 9);
        // Loading the menu a second time must not bring the message back, nor may it return in the
        // 9 seconds before.
        run->menu()->afterLoadFromCCB();
        EXPECT_EQ(run->notices().size(), shown) << "told once";
    }
}

// A record holding a value that cannot be read as it is: before the first
// save replaces it (here the broke player's gift countdown), the record is
// copied aside, and the menu says so once, in the device's language.
TEST_F(MainMenu, ARecordCopiedAsideBeforeASaveIsToldOnceWithWhereItWasKept) {
    const struct {
        const char* language;
        const char* before;
    } cases[] = {{"zh", "游戏记录中有无法读取的数值，原记录已另存为：\n"},
                 {"en",
                  "Your game record held values this version cannot read. The record as "
                  "it was has been kept as:\n"}};
    for (const auto& c : cases) {
        captureLog();
        run.reset();  // one driver at a time
        run = std::make_unique<MenuRun>(1136, 640, c.language, [&] {
            usePlayer("tester", 0);
            BaccaratControl::shared().saveUserInfo();  // the last player at the next start
            fileOperation::writeDocConfig("userInfo", "giftTime", Json::Value("soon"),
                                          gamedata::kCustomFile, gamedata::passphrase());
            jsonDocRoot("another.dat", "");  // the next access reads custom.dat again
            BaccaratControl::shared().readConfig();
        });
        ASSERT_FALSE(run->notices().empty()) << c.language;
        const std::string& text = run->notices().back().text;
        ASSERT_TRUE(text.starts_with(c.before)) << text;
        const std::string path = text.substr(strlen(c.before));
        EXPECT_TRUE(path.starts_with(scratchHome() + "custom.dat.damaged-")) << path;
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
        const size_t shown = run->notices().size();
        run->menu()->afterLoadFromCCB();
        EXPECT_EQ(run->notices().size(), shown) << "told once";
    }
}

// A record that is no file to read (here a FIFO, which would hang the start)
// is left as it is: the menu says so once, and the game plays on without
// saving over it.
TEST_F(MainMenu, ARecordThatCannotBeReadIsToldAndLeftAsItIs) {
    const std::string custom = scratchHome() + gamedata::kCustomFile;
    const struct {
        const char* language;
        std::string text;
    } cases[] = {
        {"zh", "游戏记录无法读取，已原样保留：\n" + custom + "\n本次游戏使用新的记录，不会保存。"},
        {"en", "Your game record cannot be read. It is left as it is:\n" + custom +
                   "\nThis game plays on a new record that will not be saved."}};
    for (const auto& c : cases) {
        storeNotices::clear();
        run.reset();  // one driver at a time
        run = std::make_unique<MenuRun>(1136, 640, c.language, [&] {
            usePlayer("tester", 5000);
            std::filesystem::remove(custom);
            ASSERT_EQ(::mkfifo(custom.c_str(), 0644), 0);
            jsonDocRoot("another.dat", "");  // the next access reads custom.dat again
            BaccaratControl::shared().readConfig();
        });
        ASSERT_FALSE(run->notices().empty()) << c.language;
        EXPECT_EQ(run->notices().back().text, c.text);
        dataFiles::saveDocument();
        EXPECT_TRUE(std::filesystem::is_fifo(custom));
        const size_t shown = run->notices().size();
        run->frames(60 * 9);
        run->menu()->afterLoadFromCCB();
        EXPECT_EQ(run->notices().size(), shown) << "told once";
        std::filesystem::remove(custom);
    }
    storeNotices::clear();
}

// Saves that cannot be written (a read-only or full folder; here a directory
// stands where the save's temporary file goes) are told once, over what shows.
TEST_F(MainMenu, SavesThatFailAreToldOnceOnScreenAndTheGamePlaysOn) {
    const std::string blocker = scratchHome() + gamedata::kCustomFile + ".saving";
    const struct {
        const char* language;
        std::string text;
    } cases[] = {
        {"zh", "游戏记录无法保存到：\n" + scratchHome() +
                   "\n文件夹可能是只读的或已满。游戏继续，但进度不会保留。"},
        {"en", "Your game record cannot be saved in:\n" + scratchHome() +
                   "\nThe folder may be read-only or full. You can play on, but your progress "
                   "will not be kept."}};
    for (const auto& c : cases) {
        storeNotices::clear();
        open(c.language, "tester", 5000);
        run->frames(60 * 6);  // the opening notices are gone
        const size_t before = run->notices().size();
        std::filesystem::create_directories(blocker);
        dataFiles::saveDocument();
        run->frames(30);
        ASSERT_EQ(run->notices().size(), before + 1) << c.language;
        EXPECT_EQ(run->notices().back().text, c.text);
        dataFiles::saveDocument();
        run->frames(60 * 9);
        EXPECT_EQ(run->notices().size(), before + 1) << "told once";
        std::filesystem::remove(blocker);
    }
    storeNotices::clear();
}

TEST_F(MainMenu, StartWithMoneyLoadsTheTableAndBeginsAMatch) {
    open("zh", "tester", 500000);
    captureLog();
    run->press("btnStart_zh.png");
    ASSERT_EQ(findAll<CCMyProgressBar>(run->menu()).size(), 1u);
    // Keeps a second press from starting another match while the bar is running.
    EXPECT_FALSE(run->menu()->bound<stage::Menu>("menu")->isEnabled());
    EXPECT_TRUE(run->menu()->isLoadingTable());
    // The match is set up at the press, before the table is shown: the stake is on and opponent 1
    // is played by the computer.
    EXPECT_GT(BaccaratControl::shared().getBetJettonScore(0), 0);
    EXPECT_TRUE(BaccaratControl::shared().readUserInfo(1).isComputer);
    // 26 frames until the bar asks for the table, then 40 for the change of scene.
    run->frames(26 + 40);
    stage::Node* shown = stage::Director::shared().getRunningScene()->getChildren()[0].get();
    if (sceneInBundle("desktop")) {
        EXPECT_NE(shown, run->menu());
    } else {
        // Without the table scene the menu stays.
        EXPECT_TRUE(logged("\"desktop.ccbi\" is not available"));
        EXPECT_EQ(shown, run->menu());
    }
}

TEST_F(MainMenu, TheLoadingBarStepsPreloadTheTablePicturesAt40And60Only) {
    open("zh", "tester", 5000);
    stage::TextureCache& textures = stage::Director::shared().getTextureCache();
    // Other screens may have left these pictures in the cache, which would hide whether
    // preloadImage() loaded them.
    for (const char* file : {"desktop.png", "iphonePoker.png"}) textures.removeTextureForKey(file);
    // Multiples of 4 as the bar sends them, among them the steps just before and after 40, the one
    // before 60, and the last one, 104.
    for (float percent : {4.0f, 36.0f, 44.0f, 56.0f, 100.0f, 104.0f})
        run->menu()->preloadImage(percent);
    EXPECT_EQ(textures.textureForKey("desktop.png"), nullptr);
    EXPECT_EQ(textures.textureForKey("iphonePoker.png"), nullptr);
    // Each of the two steps loads one picture, so after 40 the second must still be absent.
    run->menu()->preloadImage(40);
    EXPECT_NE(textures.textureForKey("desktop.png"), nullptr);
    EXPECT_EQ(textures.textureForKey("iphonePoker.png"), nullptr);
    run->menu()->preloadImage(60);
    EXPECT_NE(textures.textureForKey("iphonePoker.png"), nullptr);
}

// The shown scene's button whose normal picture is `frameName`, seen through a fade.
stage::MenuItemSprite* shownButton(const std::string& frameName) {
    stage::Scene* scene = stage::Director::shared().getRunningScene();
    // While a fade runs it is itself the running scene, and the buttons are in the scene it shows.
    if (auto* fade = dynamic_cast<stage::TransitionFade*>(scene)) scene = fade->getShownScene();
    for (stage::MenuItemSprite* item : findAll<stage::MenuItemSprite>(scene)) {
        auto* name = dynamic_cast<stage::TextRef*>(item->getNormalImage()->getUserObject());
        // A picture without a name attached is passed over. The first match wins, and null means
        // that there is none.
        if (name && name->getText() == frameName) return item;
    }
    return nullptr;
}

// Back on the menu from a match, the table's pictures go; the menu's stay.
TEST_F(MainMenu, BackFromTheTableOnlyTheMenusPicturesStay) {
    open("en", "tester", 500000);
    if (!sceneInBundle("desktop")) GTEST_SKIP() << "no table scene in the bundle";
    stage::TextureCache& textures = stage::Director::shared().getTextureCache();
    run->press("btnStart_zh.png");
    run->frames(26 + 40 + 60);
    ASSERT_NE(textures.textureForKey("table.png"), nullptr);
    stage::MenuItemSprite* home = shownButton("btnHome.png");
    ASSERT_NE(home, nullptr);
    run->game().tapNode(home);
    run->frames(30);
    stage::MenuItemSprite* ok = shownButton("btnOk_zh.png");
    ASSERT_NE(ok, nullptr);
    run->game().tapNode(ok);
    run->frames(60);
    for (const char* gone : {"table.png", "desktop.png", "iphonePoker.png"})
        EXPECT_EQ(textures.textureForKey(gone), nullptr) << gone;
    // The menu shows the player's rank badge: its picture stays.
    const std::string kept[] = {"menu.png", "buttons.png", "mainBackground.png",
                                formatStr("rank%d.png", RankShow::getRank(500000))};
    for (const std::string& picture : kept)
        EXPECT_NE(textures.textureForKey(picture), nullptr) << picture;
}

// The menu's worded pictures come from its language's own sheet; the other
// language's is never decoded.
TEST_F(MainMenu, OnlyTheDevicesLanguageSheetIsDecoded) {
    const struct {
        const char* language;
        const char* sheet;
        const char* otherSheet;
    } cases[] = {{"zh", "menu_zh.png", "menu_en.png"}, {"en", "menu_en.png", "menu_zh.png"}};
    for (const auto& c : cases) {
        open(c.language, "tester", 5000);
        run->frames(1);
        stage::TextureCache& textures = stage::Director::shared().getTextureCache();
        EXPECT_EQ(textures.textureForKey(c.otherSheet), nullptr) << c.language;
        stage::MenuItemSprite* play = shownButton("btnStart_zh.png");
        ASSERT_NE(play, nullptr) << c.language;
        auto* image = dynamic_cast<stage::Sprite*>(play->getNormalImage());
        ASSERT_NE(image, nullptr) << c.language;
        EXPECT_EQ(image->getTexture(), textures.textureForKey(c.sheet)) << c.language;
    }
}

TEST_F(MainMenu, SignInHintWobblesForAGuestOnly) {
    open("zh", "", 5000);
    // This pointer belongs to the first menu. open() further down replaces that menu, which is why
    // the hint is fetched again there.
    stage::Sprite* hint = run->menu()->bound<stage::Sprite>("mainInfo");
    const stage::Vec2 home = hint->getPosition();
    EXPECT_TRUE(hint->isVisible());
    EXPECT_TRUE(run->menu()->bound<stage::MenuItemImage>("login")->isVisible());
    run->frames(kFps + 12 + 24);  // 1 s wait, 0.2 s back home, 0.4 s to the right
    EXPECT_NEAR(hint->getPositionX(), home.x + 10, 0.5f);
    // 4.7 s are 282 frames, and 2 are spare. By then the hint has faded out, though the login
    // button beside it stays.
    run->frames(static_cast<int>(4.7f * kFps) + 2);
    EXPECT_EQ(hint->getOpacity(), 0);

    open("zh", "tester", 5000);
    // A signed-in player gets no hint at all but keeps the login button.
    EXPECT_FALSE(run->menu()->bound<stage::Sprite>("mainInfo")->isVisible());
    EXPECT_TRUE(run->menu()->bound<stage::MenuItemImage>("login")->isVisible());
}

// The player in seat 0 on the menu, and again once the host signs another in.
TEST_F(MainMenu, ShowsThePlayersNameMoneyAndRankBadge) {
    open("en", "", 5000);
    CCmainInterface* menu = run->menu();
    EXPECT_EQ(menu->bound<stage::Label>("playerName")->getString(), guestID());
    EXPECT_EQ(menu->bound<stage::Label>("playerMoney")->getString(), "$5,000");
    const auto badge = [](long long money) {
        return formatStr("rank%d.png", RankShow::getRank(money));
    };
    EXPECT_TRUE(showsPicture(menu->bound<stage::Sprite>("playerRank"), badge(5000)));
    // The badge is a picture of its own: the sheet of all of them is not decoded.
    EXPECT_EQ(stage::Director::shared().getTextureCache().textureForKey("rank.png"), nullptr);

    usePlayer("ann", 2'500'000);
    loadUser("ann", "Ann");
    EXPECT_EQ(menu->bound<stage::Label>("playerName")->getString(), "Ann");
    EXPECT_EQ(menu->bound<stage::Label>("playerMoney")->getString(), "$2,500,000");
    EXPECT_TRUE(showsPicture(menu->bound<stage::Sprite>("playerRank"), badge(2'500'000)));
}

// Each button on a menu of its own: a pop-up or a new scene opened by one
// button would otherwise take the touches meant for the next.
TEST_F(MainMenu, EveryButtonClicksAndTheHostButtonsCallTheHost) {
    struct Case {
        const char* button;
        const char* hostCall;  // the call into the host, if any
    };
    // The text after the method's name is its JNI signature: ()V takes nothing and returns
    // nothing, while shareContent takes two strings.
    const Case cases[] = {
        {"btnLeaderboard_zh.png", "jniOpenKit.showLeadboard()V"},
        {"btnAchievement_zh.png", "jniOpenKit.showAchievement()V"},
        {"btnLogin_zh.png",
         "jniOpenKit.login()V"},  // an English device signs in with the host's own login
        {"btnShare.png", "jniInterface.shareContent(Ljava/lang/String;Ljava/lang/String;)V"},
        {"btnTools.png", nullptr},
        {"btnChooseMatch_zh.png", nullptr},
        {"btnSetup.png", nullptr},
        {"btnHonor.png", nullptr},
        {"btnStart_zh.png", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        open("en", "tester", 5000);
        captureLog();
        // Cleared after the menu has opened, so the one click counted is that of this button.
        stage::AudioEngine::shared().clearRecord();
        ASSERT_NE(run->button(c.button), nullptr);
        run->press(c.button);
        EXPECT_EQ(effectsPlayed("clickButton.ogg"), 1);
        // For the buttons without a host call the click sound is the whole check.
        if (c.hostCall) {
            EXPECT_TRUE(logged(c.hostCall));
        }
    }
}

TEST_F(MainMenu, SettingsAndAchievementsPopUpOverTheMenu) {
    for (const char* button : {"btnSetup.png", "btnHonor.png"}) {
        SCOPED_TRACE(button);
        open("en", "tester", 5000);
        // Turning one side into a std::string makes this compare the text. Two plain const char*
        // would be compared by address.
        const std::string scene =
            button == std::string("btnSetup.png") ? "gameSetup" : "showAchievement";
        captureLog();
        run->press(button);
        run->frames(20);
        // The pop-up is found by its tag 100 as a direct child of the running scene, with the menu
        // still there beneath it.
        stage::Node* popUp = stage::Director::shared().getRunningScene()->getChildByTag(100);
        if (sceneInBundle(scene)) {
            EXPECT_NE(popUp, nullptr);
        } else {
            // Without the scene file the press must leave a line in the log and put nothing over
            // the menu.
            EXPECT_TRUE(logged("\"" + scene + ".ccbi\" is not available"));
            EXPECT_EQ(popUp, nullptr);
        }
    }
}

TEST_F(MainMenu, ChooseMatchReplacesTheMenu) {
    open("en", "tester", 5000);
    captureLog();
    run->press("btnChooseMatch_zh.png");
    // Long enough for the new scene to take over. The first child of the running scene then tells
    // which screen is shown.
    run->frames(40);
    stage::Node* shown = stage::Director::shared().getRunningScene()->getChildren()[0].get();
    if (sceneInBundle("chooseMatch")) {
        EXPECT_NE(shown, run->menu());
    } else {
        EXPECT_TRUE(logged("\"chooseMatch.ccbi\" is not available"));
        EXPECT_EQ(shown, run->menu());
    }
}

TEST_F(MainMenu, ChineseSignInGoesThroughQQAndMusicStartsAfter5Seconds) {
    open("zh", "tester", 5000);
    // Set after the menu has opened but before the 5 s are over, so the music finds a volume above
    // zero when it is due.
    setVolume("musicVolume", 0.5);
    captureLog();
    run->press("btnLogin_zh.png");
    EXPECT_TRUE(logged("jniOpenKit.authorizeQQ()V"));
    // Drops what was recorded up to the sign-in, so the music found below was asked for during the
    // wait.
    stage::AudioEngine::shared().clearRecord();
    run->frames(5 * kFps + 2);
    bool music = false;
    // Effects are recorded in the same list, so the kind of the request decides. One request for
    // music is enough.
    for (const stage::AudioRequest& r : plays())
        music = music || r.kind == stage::AudioRequest::Kind::PlayMusic;
    EXPECT_TRUE(music);
}

}  // namespace
