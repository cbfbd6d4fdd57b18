// The desktop host through the real scenes: signing in with a typed name (the
// guest's progress moving to it), names refused, a switch back to the guest,
// the leaderboard of this device's players, the achievements button, and the
// share from a won match: clipboard, picture, the daily reward paid once.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <ctime>
#include <filesystem>

#include "DesktopRun.h"
#include "GameStage.h"
#include "bridge/GameHost.h"
#include "bridge/HostCallbacks.h"
#include "bridge/JavaBridge.h"
#include "bridge/LocalLeaderboard.h"
#include "bridge/LocalPlayers.h"
#include "control/BaccaratControl.h"
#include "control/DataFiles.h"
#include "control/GameClock.h"
#include "control/MoneyFormat.h"
#include "control/RankShow.h"
#include "screens/CCmainInterface.h"
#include "screens/MatchResultShow.h"
#include "screens/showAchievement.h"
#include "screens/showLeaderboard.h"
#include "screens/signInDialog.h"
#include "stage/drawing/SpriteFrameCache.h"
#include "storage/GameData.h"
#include "storage/Localisation.h"
#include "storage/fileOperation.h"

using namespace desktoptest;
using gametest::guestID;
using gametest::usePlayer;

namespace {

// Each test plays on a day of its own, so every one has its first share.
int64_t nextDay() {
    static int64_t day = 21'000;
    // The day is advanced before use, so the first call gives 21,001 × 86,400 + 3,600 =
    // 1,814,490,000, one hour into that day in UTC.
    return ++day * 86'400 + 3'600;
}

long long money() {
    return BaccaratControl::shared().readUserInfo(0).totalScore;
}
std::string player() {
    return BaccaratControl::shared().readUserInfo(0).guserID;
}

// Reads the stored record instead of the controller's player, so it can look at someone who is not
// playing now. A record without the field gives 0, as a null JSON value does.
long long recordMoney(const std::string& id) {
    const Json::Value record = fileOperation::readDocSection(
        gamedata::UserInfo::kSection, id, gamedata::kCustomFile, gamedata::passphrase());
    return record[gamedata::PlayerRecord::kTotalScore].asInt64();
}

// The money a fresh guest starts with, read from the configuration so that the tests hold no
// figure of their own.
long long giftInit() {
    int64_t value = 0;
    fileOperation::readAppConfig(gamedata::System::kSection, gamedata::System::kGiftInit, &value,
                                 gamedata::kConfigFile, gamedata::passphrase());
    return value;
}

class DesktopHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is set before the game opens, so the launch already sees the new day.
        GameClock::set(nextDay());
        // A folder named after the test keeps the pictures of different tests apart. It is not
        // created here: the share has to manage without it.
        pictures = gametest::scratchHome() + "pictures-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
        setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
    }
    void TearDown() override {
        // The game is closed first, while the pictures folder and the test's clock still apply to
        // it.
        run.reset();
        unsetenv("XDG_PICTURES_DIR");
        GameClock::useSystemTime();
    }
    // An empty `id` is the guest (whose identifier is read once the bundle is open).
    // The smallest screen where the test looks at no picture: it draws the quickest.
    void open(const std::string& language, const std::string& id, long long cash, int width = 480,
              int height = 320) {
        // Assigning a new run would destroy the old one only after the new one was built, and the
        // old destructor would then clear the host and keyboard handlers the new run had just set.
        run.reset();  // one driver at a time
        run = std::make_unique<DesktopRun>(
            language, [&] { usePlayer(id.empty() ? guestID() : id, cash); }, width, height);
        run->frames(2);
    }
    CCmainInterface* menu() const { return run->find<CCmainInterface>(); }
    signInDialog* openSignIn() {
        // The buttons are found by their _zh picture name whatever language the game was opened
        // in.
        EXPECT_TRUE(run->press("btnLogin_zh.png"));
        run->frames(20);
        // Null when the dialog did not open, so callers assert on it before using it.
        return run->find<signInDialog>();
    }
    void typeAndEnter(const std::string& text) {
        run->type(text);
        run->key(SDLK_RETURN);
        run->frames(2);
    }
    // Looks for a part of the text, so a test can check a message without its variable remainder.
    bool messageShown(const std::string& part) const {
        for (const std::string& text : run->messages()) {
            if (text.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::unique_ptr<DesktopRun> run;
    std::string pictures;
};

TEST_F(DesktopHostTest, ATypedNameSignsInWithTheGuestsProgressAndTheHintGoes) {
    open("zh", "", 5000);
    ASSERT_TRUE(menu()->bound<stage::Sprite>("mainInfo")->isVisible());
    signInDialog* dialog = openSignIn();
    ASSERT_NE(dialog, nullptr);
    // Typed as an input method delivers it: whole characters, then one taken back.
    run->type("张三");
    run->type("丰");
    run->key(SDLK_BACKSPACE);
    // One Backspace takes the whole character, which is three bytes in UTF-8.
    EXPECT_EQ(dialog->getTypedName(), "张三");
    run->type(" 甲 ");
    run->key(SDLK_RETURN);
    run->frames(2);

    EXPECT_EQ(run->find<signInDialog>(), nullptr);
    // The space between the characters belongs to the name; the one typed after the last is
    // trimmed.
    EXPECT_EQ(player(), "张三 甲");
    EXPECT_EQ(BaccaratControl::shared().readUserInfo(0).userName, "张三 甲");
    EXPECT_EQ(money(), 5000);
    // The progress is moved, not copied: the new player has the 5,000 and the guest's stored
    // record is back at the starting gift.
    EXPECT_EQ(recordMoney(guestID()), giftInit());
    EXPECT_TRUE(BaccaratControl::shared().isUserLogin());
    EXPECT_FALSE(menu()->bound<stage::Sprite>("mainInfo")->isVisible());
    EXPECT_TRUE(messageShown("欢迎你，张三 甲！"));
}

TEST_F(DesktopHostTest, EmptyAndReservedNamesAreRefusedAndTheDialogStays) {
    struct Case {
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {"", "Please type a name!"},
        {"   ", "Please type a name!"},
        {"giftTime", "The game keeps this name for itself. Please pick another!"},
        {"lastUserID", "The game keeps this name for itself. Please pick another!"},
        {"游客", "The game keeps this name for itself. Please pick another!"},
        // Nothing that shows, and the guest's names with hidden characters.
        {"\u3000\u00a0\u200b\u200f\ufeff", "Please type a name!"},
        {"Gu\u200best", "The game keeps this name for itself. Please pick another!"},
        {"\u00a0Guest\ufeff", "The game keeps this name for itself. Please pick another!"},
        {"游\u2060客", "The game keeps this name for itself. Please pick another!"},
        // Controls that typing lets through, and text read backwards.
        {"Bo\u0085b", "The game keeps this name for itself. Please pick another!"},
        {"\u202eBob", "The game keeps this name for itself. Please pick another!"},
        {"a\u2067b\u2069", "The game keeps this name for itself. Please pick another!"},
    };
    open("en", "Refusals", 4000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A refused name leaves the dialog open, so it is opened for the first case and then used
        // again. The text stays in it as well, which is why it is deleted before the next name.
        signInDialog* dialog = run->find<signInDialog>() ? run->find<signInDialog>() : openSignIn();
        ASSERT_NE(dialog, nullptr);
        while (!dialog->getTypedName().empty()) run->key(SDLK_BACKSPACE);
        typeAndEnter(c.typed);
        EXPECT_TRUE(messageShown(c.message));
        EXPECT_NE(run->find<signInDialog>(), nullptr);
        EXPECT_EQ(player(), "Refusals");
        // Several cases expect the same text, so a message still showing from one case could
        // satisfy the next.
        run->frames(150);  // the message goes
    }
    // The guest's own identifier is reserved too.
    signInDialog* dialog = run->find<signInDialog>();
    while (!dialog->getTypedName().empty()) run->key(SDLK_BACKSPACE);
    typeAndEnter(guestID());
    EXPECT_TRUE(messageShown("The game keeps this name for itself."));
    EXPECT_EQ(player(), "Refusals");
}

// Names that reach the check without the dialog's typing, which drops C0 controls.
TEST(PlayerNames, SpacesOfAnyWidthAreTrimmedAndHiddenCharactersRefused) {
    // Trimming takes blank and hidden characters off the ends only; a no-break space inside a name
    // is allowed, but a joiner or a control there is refused. The bytes c0 80 and ed a0 80 are not
    // valid UTF-8. Literals are split before the b because a hex escape would otherwise take that
    // letter in as another digit.
    const struct {
        const char* name;
        const char* trimmed;
        PlayerNameCheck check;
    } cases[] = {
        {"\u3000 张三 甲\u00a0", "张三 甲", PlayerNameCheck::Ok},
        {"\ufeff\u200fBob\u200b\u2003", "Bob", PlayerNameCheck::Ok},
        {"Jean\u00a0Luc", "Jean\u00a0Luc", PlayerNameCheck::Ok},
        {"\u2060\u00ad\u3164", "", PlayerNameCheck::Empty},
        {"Bob\u2029", "Bob\u2029", PlayerNameCheck::Reserved},
        {"Bo\tb", "Bo\tb", PlayerNameCheck::Reserved},
        {"Bo\x7f"
         "b",
         "Bo\x7f"
         "b",
         PlayerNameCheck::Reserved},
        {"Bo\u200db", "Bo\u200db", PlayerNameCheck::Reserved},
        {"Bo\xc0\x80"
         "b",
         "Bo\xc0\x80"
         "b",
         PlayerNameCheck::Reserved},
        {"Bo\xed\xa0\x80"
         "b",
         "Bo\xed\xa0\x80"
         "b",
         PlayerNameCheck::Reserved},
    };
    for (const auto& c : cases) {
        // The trimmed form is checked for refused names too: the paragraph separator after Bob is
        // not trimmed, and so the name is refused.
        EXPECT_EQ(trimmedPlayerName(c.name), c.trimmed) << c.name;
        EXPECT_EQ(checkPlayerName(c.name), c.check) << c.name;
    }
}

TEST_F(DesktopHostTest, ANameStopsAtSixteenCharactersWholeCharactersOnly) {
    open("en", "Typist", 4000);
    signInDialog* dialog = openSignIn();
    ASSERT_NE(dialog, nullptr);
    run->type("abcdefghijklmno");  // 15
    // Both characters arrive in a single event, yet the text is taken character by character, not
    // accepted or dropped as a whole.
    run->type("王五");             // the first fits, the second does not
    EXPECT_EQ(dialog->getTypedName(), "abcdefghijklmno王");
    run->type("x");
    EXPECT_EQ(dialog->getTypedName(), "abcdefghijklmno王");
    run->key(SDLK_BACKSPACE);
    EXPECT_EQ(dialog->getTypedName(), "abcdefghijklmno");
    // The same limit where a name could come from elsewhere; spaces around it do not count.
    EXPECT_EQ(checkPlayerName(" abcdefghijklmnop "), PlayerNameCheck::Ok);
    EXPECT_EQ(checkPlayerName("\u3000abcdefghijklmnop\u00a0\u200b"), PlayerNameCheck::Ok);
    // Seventeen letters, one over the limit.
    EXPECT_EQ(checkPlayerName("abcdefghijklmnopq"), PlayerNameCheck::TooLong);
    // What an input method composes shows, but is not typed until it is done.
    SDL_Event editing{};
    editing.type = SDL_TEXTEDITING;
    std::strcpy(editing.edit.text, "zhong");
    run->driver().handleEvent(editing);
    EXPECT_EQ(dialog->getTypedName(), "abcdefghijklmno");
    // The composed text is shown after the typed name although 15 + 5 characters exceed the limit,
    // which applies to what is really typed.
    EXPECT_NE(dialog->bound<stage::Label>("nameText")->getString().find("abcdefghijklmnozhong"),
              std::string::npos);
    // Escape drops the typed name: the dialog closes and the player stays as before.
    run->key(SDLK_ESCAPE);
    EXPECT_EQ(run->find<signInDialog>(), nullptr);
    EXPECT_EQ(player(), "Typist");
}

TEST_F(DesktopHostTest, PlayersOnThisDeviceAreRowsAndTheGuestIsASwitchBack) {
    open("en", "", 3000);
    openSignIn();
    typeAndEnter("Bob");
    ASSERT_EQ(player(), "Bob");
    ASSERT_FALSE(menu()->bound<stage::Sprite>("mainInfo")->isVisible());

    signInDialog* dialog = openSignIn();
    ASSERT_NE(dialog, nullptr);
    // A reference into the dialog, so it is of use only while this dialog is open; the second
    // visit below asks the new dialog for its list.
    const std::vector<std::string>& ids = dialog->getRowIdentifiers();
    ASSERT_GE(ids.size(), 2u);
    EXPECT_EQ(ids.front(), guestID());
    // Identifiers and rows run in parallel, so the index found in one picks the row in the other.
    // A missing name gives the list's size, which the next check catches.
    const auto bob = std::find(ids.begin(), ids.end(), "Bob") - ids.begin();
    ASSERT_LT(bob, static_cast<long>(ids.size()));
    auto* bobRow = dynamic_cast<stage::MenuItemSprite*>(dialog->getPlayerRows()[bob]);
    auto* highlighted = dynamic_cast<stage::Sprite*>(bobRow->getNormalImage());
    EXPECT_TRUE(highlighted->isFrameDisplayed(
        stage::SpriteFrameCache::shared().spriteFrameByName("tableRowHighlight.png")));

    // Tapping a row switches at once, with no name to type or confirm, and closes the dialog.
    run->tap(dialog->getPlayerRows().front());
    run->frames(2);
    EXPECT_EQ(run->find<signInDialog>(), nullptr);
    EXPECT_EQ(player(), guestID());
    EXPECT_EQ(money(), giftInit());  // the guest started afresh when Bob took the progress
    EXPECT_FALSE(BaccaratControl::shared().isUserLogin());
    run->frames(2);
    EXPECT_TRUE(menu()->bound<stage::Sprite>("mainInfo")->isVisible());
    EXPECT_TRUE(messageShown("Welcome, Guest!"));

    // Picking Bob again loads his record as it was.
    dialog = openSignIn();
    const auto again =
        std::find(dialog->getRowIdentifiers().begin(), dialog->getRowIdentifiers().end(), "Bob") -
        dialog->getRowIdentifiers().begin();
    run->tap(dialog->getPlayerRows()[again]);
    EXPECT_EQ(player(), "Bob");
    // The 3,000 Bob took over from the guest came through the switch away and back.
    EXPECT_EQ(money(), 3000);
}

TEST_F(DesktopHostTest, TheLeaderboardRanksThisDevicesPlayersByTheirBestMoney) {
    open("en", "Ann", 50'000);
    // Scores go to whoever is playing at the moment, so Ann's are sent before usePlayer() changes
    // to Cid.
    submitScore(kMaxScoreBoard, 50'000);
    submitScore(kMatchScoreBoard, 1'200);
    usePlayer("Cid", 8'000);
    submitScore(kMaxScoreBoard, 8'000);
    submitScore(kMaxScoreBoard, 3'000);  // below the best: kept at 8,000
    reportAchivement("grp.baccarat.Achievement.FirstWin", false);
    // Reported twice, counted once: with the other achievement Cid comes to 2, not 3.
    reportAchivement("grp.baccarat.Achievement.FirstWin", false);
    reportAchivement("grp.baccarat.Achievement.WinTie", false);

    ASSERT_TRUE(run->press("btnLeaderboard_zh.png"));
    run->frames(20);
    showLeaderboard* board = run->find<showLeaderboard>();
    ASSERT_NE(board, nullptr);
    const auto& rows = board->getShownRows();
    // Finds a player's row by identifier. Other players may be on this device's list, so the test
    // does not rely on fixed positions.
    auto at = [&](const std::string& id) {
        return std::find_if(rows.begin(), rows.end(),
                            [&](const auto& r) { return r.entry.id == id; });
    };
    ASSERT_NE(at("Ann"), rows.end());
    ASSERT_NE(at("Cid"), rows.end());
    EXPECT_LT(at("Ann")->place, at("Cid")->place);
    EXPECT_EQ(at("Ann")->entry.matchScore, 1'200);
    EXPECT_EQ(at("Cid")->entry.maxScore, 8'000);
    EXPECT_EQ(at("Cid")->entry.achievements, 2);
    EXPECT_TRUE(at("Cid")->current);
    EXPECT_FALSE(at("Ann")->current);
    // Ann's badge is the rank her money earns.
    const size_t ann = at("Ann") - rows.begin();
    EXPECT_TRUE(gametest::showsPicture(board->getRankBadges()[ann],
                                       formatStr("rank%d.png", RankShow::getRank(50'000))));
    EXPECT_FALSE(board->bound<stage::Label>("emptyText")->isVisible());
    // Best money, the best match won, the current player marked, and their money now.
    std::vector<std::string> texts;
    // The labels are gathered from all the rows together, so the check below says that a text is
    // on the board, not in which row.
    for (const auto& row : board->bound<stage::Node>("rows")->getChildren()) {
        for (const auto& cell : row->getChildren()) {
            if (auto* label = dynamic_cast<stage::Label*>(cell.get()))
                texts.push_back(label->getString());
        }
    }
    for (const char* text : {"$50,000", "+$1,200", "▶ 2", "$8,000", "—"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    }
    EXPECT_NE(std::find(texts.begin(), texts.end(), "1"), texts.end()) << "Ann is not marked";
    EXPECT_EQ(board->bound<stage::Label>("moneyNow")->getString(), "Your money now: $8,000");

    run->key(SDLK_ESCAPE);
    EXPECT_EQ(run->find<showLeaderboard>(), nullptr);
}

// The 16 characters are a limit of typing only: a record may hold a name of
// any length, which keeps to its field on one line, cut with an ellipsis.
TEST_F(DesktopHostTest, ANameOfAnyLengthIsCutToItsFieldInTheListAndTheLeaderboard) {
    const std::string name(32'000, 'W');
    open("en", "Ann", 5'000);
    usePlayer(name, 9'000);
    submitScore(kMaxScoreBoard, 9'000);
    const auto cutName = [&](stage::Node* root) -> stage::Label* {
        // getString() still gives the whole name after it was cut, so its beginning finds the
        // label; getLines() holds what is drawn.
        for (stage::Label* label : gametest::findAll<stage::Label>(root)) {
            if (label->getString().starts_with("WWW")) return label;
        }
        return nullptr;
    };
    // The ASSERT macros return from the enclosing function, so the lambda must return void, and a
    // failure leaves the lambda but not the test.
    const auto expectCut = [](stage::Label* label) {
        ASSERT_NE(label, nullptr);
        ASSERT_EQ(label->getLineCount(), 1);
        const std::string& shown = label->getLines().front();
        EXPECT_TRUE(shown.ends_with("…")) << shown.size();
        // The cut line is measured on a new label of the same font size without a field, which
        // gives its natural width to compare with the field's.
        EXPECT_LE(stage::Label::create(shown, "", label->getFontSize())->getContentSize().width,
                  label->getDimensions().width);
    };

    signInDialog* dialog = openSignIn();
    ASSERT_NE(dialog, nullptr);
    const auto& ids = dialog->getRowIdentifiers();
    // The row is looked up by the full name: the identifiers are not shortened, only the drawing
    // is.
    const auto row = std::find(ids.begin(), ids.end(), name) - ids.begin();
    ASSERT_LT(row, static_cast<long>(ids.size()));
    expectCut(cutName(dialog->getPlayerRows()[row]));
    run->key(SDLK_ESCAPE);

    ASSERT_TRUE(run->press("btnLeaderboard_zh.png"));
    run->frames(20);
    showLeaderboard* board = run->find<showLeaderboard>();
    ASSERT_NE(board, nullptr);
    expectCut(cutName(board));
}

TEST(LeaderboardRows, TheCurrentPlayerTakesTheLastRowWhenBelowTheRest) {
    std::vector<BoardEntry> ranking;
    // Twelve players already in order, from p0 with 1000 to p11 with 989, so p10 holds place 11.
    for (int i = 0; i < 12; ++i) ranking.push_back({formatStr("p%d", i), "P", 1000 - i, 0, 0});
    const auto shown = showLeaderboard::rowsToShow(ranking, "p10");
    ASSERT_EQ(shown.size(), static_cast<size_t>(showLeaderboard::kShownRows));
    // The last row keeps the player's true place, 11, rather than its position among the rows
    // shown.
    EXPECT_EQ(shown.back().place, 11);
    EXPECT_TRUE(shown.back().current);
    EXPECT_EQ(shown.front().place, 1);
    const auto top = showLeaderboard::rowsToShow(ranking, "p2");
    // p2 is among the top rows anyway, so nothing is replaced and the last row is simply the last
    // place that fits.
    EXPECT_EQ(top.back().place, showLeaderboard::kShownRows);
    EXPECT_TRUE(top[2].current);
    EXPECT_TRUE(showLeaderboard::rowsToShow({}, "p0").empty());
}

TEST_F(DesktopHostTest, TheAchievementsButtonOpensTheGamesOwnAchievements) {
    open("en", "Achiever", 4000);
    ASSERT_TRUE(run->press("btnAchievement_zh.png"));
    run->frames(20);
    EXPECT_NE(run->find<showAchievement>(), nullptr);
}

// The share names the game as its menu and window do and ends with the game
// data's download address, or the host's own (a web page's) when it has one.
TEST_F(DesktopHostTest, TheShareNamesTheGameAndEndsWithItsOwnDownloadAddress) {
    open("en", "Ann", 5'000);
    const std::string address = dataFiles::systemString(gamedata::System::kDownloadAddress);
    // With an empty address the ending checked below would prove nothing.
    ASSERT_FALSE(address.empty());
    const std::string text = shareMessage();
    EXPECT_TRUE(text.starts_with("I am playing Silver Moon Cards")) << text;
    EXPECT_TRUE(text.ends_with("Download: " + address)) << text;
    EXPECT_EQ(text.find("play.google"), std::string::npos) << text;
    EXPECT_EQ(TRANS("银月牌局"), "Silver Moon Cards");

    // A host with a download address of its own; the other calls do nothing because the test does
    // not reach them.
    struct PageHost : GameHost {
        void shareContent(const std::string&, const std::string&) override {}
        void showLeadboard() override {}
        void showAchievement() override {}
        void userLogin() override {}
        void submitScore(const std::string&, long long) override {}
        void reportAchivement(const std::string&, bool) override {}
        std::string downloadAddress() override { return "https://cards.test/play.html"; }
    } page;
    installGameHost(&page);
    EXPECT_TRUE(shareMessage().ends_with("Download: https://cards.test/play.html"));
    // The page host is local to this test and is gone before TearDown() runs, so it must be
    // detached here.
    installGameHost(nullptr);
}

TEST_F(DesktopHostTest, ShareFromAWonMatchCopiesTheTextWritesThePictureAndPaysOncePerDay) {
    // Opened at full size, because the saved picture is measured below and must match the window.
    open("zh", "Sharer", 10'000, 1136, 640);
    showMatchResult(true, 3, 2);
    run->frames(40);
    ASSERT_NE(run->find<MatchResultShow>(), nullptr);
    // Taken before the press, as the text the clipboard should then hold.
    const std::string text = shareMessage();
    ASSERT_TRUE(run->press("btnShareWindow_zh.png"));
    run->frames(2);

    ASSERT_EQ(run->clipboard.size(), 1u);
    EXPECT_EQ(run->clipboard[0], text);
    ASSERT_EQ(run->pictures.size(), 1u);
    const std::string picture = run->pictures[0];
    EXPECT_EQ(std::filesystem::path(picture).parent_path(), std::filesystem::path(pictures));
    SDL_Surface* png = IMG_Load(picture.c_str());
    ASSERT_NE(png, nullptr) << picture;
    EXPECT_EQ(png->w, 1136);
    EXPECT_EQ(png->h, 640);
    SDL_FreeSurface(png);
    // The exact reward is not fixed here: multiples of 100 from 0 to 9,900 pass. The amount found
    // is then required in the message and must not change with the second share.
    const long long reward = money() - 10'000;
    EXPECT_GE(reward, 0);
    EXPECT_LE(reward, 9'900);
    EXPECT_EQ(reward % 100, 0);
    EXPECT_TRUE(messageShown(formatStr("祝贺！获得每日分享奖励 %s！",
                                       moneyFormat::signedChange(reward, false).c_str())));
    EXPECT_TRUE(messageShown(picture));

    // The other share the same day: a picture of its own, no second reward.
    ASSERT_TRUE(run->press("btnShareSina_zh.png"));
    run->frames(2);
    ASSERT_EQ(run->pictures.size(), 2u);
    // Both shares may fall within the same second, so the names must differ by more than the time.
    EXPECT_NE(run->pictures[1], picture);
    EXPECT_TRUE(std::filesystem::exists(run->pictures[1]));
    EXPECT_EQ(money(), 10'000 + reward);
    EXPECT_TRUE(messageShown("今天的每日分享奖励已经领过了，明天再来吧！"));
}

// Links planted at the picture's predictable names lead outside the pictures
// folder: the picture takes a name of its own and nothing is made through them.
TEST_F(DesktopHostTest, ASharePictureIsNeverMadeThroughALinkAtItsName) {
    open("en", "Planted", 7'000);
    // The links need the folder to exist before the share would make it.
    std::filesystem::create_directories(pictures);
    const std::string outside = pictures + "-outside";
    std::vector<std::string> planted;
    const long long now = static_cast<long long>(std::time(nullptr));
    // Pictures are named by the system's time, not by the game clock set in SetUp(). Links for
    // five seconds from now on cover the case that the clock moves on before the button is
    // pressed.
    for (long long second = now; second < now + 5; ++second) {
        const std::string name = desktop::sharePicturePath(pictures, second);
        const std::string target = outside + std::to_string(planted.size());
        std::filesystem::create_symlink(target, name);
        planted.push_back(target);
    }
    ASSERT_TRUE(run->press("btnShare.png"));
    run->frames(2);
    ASSERT_EQ(run->pictures.size(), 1u);
    // The plain name is taken by the link, so the first free one ends in -2.
    EXPECT_TRUE(run->pictures[0].ends_with("-2.png")) << run->pictures[0];
    // symlink_status() does not follow links, so a link at that name would fail here even if it
    // led to a regular file.
    EXPECT_TRUE(
        std::filesystem::is_regular_file(std::filesystem::symlink_status(run->pictures[0])));
    for (const std::string& target : planted) EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_TRUE(messageShown("Congratulations!"));
}

TEST_F(DesktopHostTest, TheMainMenuOffersTheDaysShareToo) {
    open("en", "MenuSharer", 7'000);
    ASSERT_TRUE(run->press("btnShare.png"));
    run->frames(2);
    ASSERT_EQ(run->pictures.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(run->pictures[0]));
    // The reward is taken as a difference, so the test works for whatever amount the day gives.
    const long long reward = money() - 7'000;
    EXPECT_TRUE(messageShown(formatStr("Congratulations! Your daily share reward: %s!",
                                       moneyFormat::signedChange(reward, false).c_str())));
    ASSERT_TRUE(run->press("btnShare.png"));
    run->frames(2);
    // The second share of the day succeeds as a share but leaves the money as it was.
    EXPECT_EQ(money(), 7'000 + reward);
    EXPECT_TRUE(messageShown("You have had today's daily share reward"));
}

TEST_F(DesktopHostTest, APictureThatCannotBeWrittenIsAFailedShareAndKeepsTheDaysReward) {
    open("en", "Unlucky", 10'000);
    showMatchResult(true, 2, 1);
    run->frames(40);
    // From here on the writer notes the path and reports failure without making a file.
    run->picturesFail = true;
    ASSERT_TRUE(run->press("btnShareWindow_zh.png"));
    run->frames(2);
    EXPECT_EQ(money(), 10'000);
    EXPECT_TRUE(messageShown("The share did not go through."));
    // The failure is one of saving, so the message must name the folder and not blame the network.
    EXPECT_FALSE(messageShown("network"));
    EXPECT_TRUE(messageShown("could not be saved in " + pictures));

    run->picturesFail = false;
    // Same day, same button: the reward is paid now, which shows that the failed share did not use
    // it up.
    ASSERT_TRUE(run->press("btnShareWindow_zh.png"));
    run->frames(2);
    EXPECT_TRUE(
        messageShown(formatStr("Congratulations! Your daily share reward: %s!",
                               moneyFormat::signedChange(money() - 10'000, false).c_str())));
}

TEST_F(DesktopHostTest, APhonesLateAnswerReachesTheResultOnlyWhileItIsOpen) {
    open("en", "Phone", 10'000);
    installGameHost(nullptr);  // the Java host: the answer comes later, from the phone
    showMatchResult(true, 3, 2);
    run->frames(40);
    ASSERT_TRUE(run->press("btnShareSina_zh.png"));
    run->frames(2);
    // With the desktop host gone nothing is copied, and no message appears before the phone has
    // answered.
    EXPECT_TRUE(run->clipboard.empty());
    EXPECT_TRUE(run->messages().empty());

    // Plays the phone's answer: the result screen is still open, so the message is shown there.
    shareCallback(true);
    run->frames(2);
    EXPECT_TRUE(messageShown("Congratulations!"));

    // Back on the menu the result and its registration are gone: a late answer shows nothing.
    run->key(SDLK_ESCAPE);
    // Two seconds at 60 frames each, enough for the change of scene to finish.
    run->frames(2 * 60);
    ASSERT_EQ(run->find<MatchResultShow>(), nullptr);
    // The answer is still worked out and returned as text, here that today's reward is already
    // taken, but there is no result screen left to show it.
    EXPECT_EQ(shareCallback(true), "You have had today's daily share reward. Come back tomorrow!");
    run->frames(2);
    EXPECT_FALSE(messageShown("tomorrow"));
}

TEST_F(DesktopHostTest, ALostMatchOffersNoShare) {
    open("en", "Loser", 10'000);
    showMatchResult(false, 2, -1);
    run->frames(40);
    // The result must be open, or the missing buttons below would prove nothing.
    ASSERT_NE(run->find<MatchResultShow>(), nullptr);
    EXPECT_EQ(DesktopRun::button(run->find<MatchResultShow>(), "btnShareWindow_zh.png"), nullptr);
    EXPECT_EQ(DesktopRun::button(run->find<MatchResultShow>(), "btnShareSina_zh.png"), nullptr);
}

}  // namespace
