// The achievements pop-up: the earned count, earned badges with their own
// pictures and the empty badge for the rest, each with its text (the
// description, the locked prefix, the mystery text of a hidden one) in the
// device's language, the grid laid out from its layout nodes, a touched
// badge's text shown for two seconds with a sparkle over earned ones only,
// the dimmed scene beneath switched off until the pop-up closes.
#include <gtest/gtest.h>

#include "ConfigPatch.h"
#include "MenuRun.h"
#include "PopUpRun.h"
#include "SceneFileCheck.h"
#include "audio/PokerAudio.h"
#include "control/GameCenter.h"
#include "screens/AchieveList.h"
#include "screens/showAchievement.h"
#include "stage/base/TextRef.h"
#include "stage/drawing/SpriteFrameCache.h"
#include "stage/drawing/TextureCache.h"
#include "stage/nodes/Layer.h"

using namespace gametest;

namespace {

// open() earns the first entries in this order, so one earned achievement is the first win alone.
// The badge at index 21 counts as earned only when all five are saved, because its achievement
// comes last. A count above five would read past the array.
const char* const kEarned[] = {
    "grp.baccarat.Achievement.FirstWin", "grp.baccarat.Achievement.WinPlayerPair",
    "grp.baccarat.Achievement.Win3", "grp.baccarat.Achievement.Match2Great",
    "grp.baccarat.Achievement.Fail"};

// Whether `sprite` shows the cached frame or the whole picture file `name`.
bool shows(stage::Sprite* sprite, const std::string& name) {
    // A name found among the cached frames is compared as a frame. Any other name is taken as a
    // picture file and compared by texture identity, which works because the texture cache hands
    // back the same texture for the same name.
    if (stage::SpriteFrame* frame = stage::SpriteFrameCache::shared().spriteFrameByName(name)) {
        return sprite->isFrameDisplayed(frame);
    }
    return sprite->getTexture() == stage::Director::shared().getTextureCache().addImage(name);
}

class Achievements : public ::testing::Test {
protected:
    // Leaves its results in the members instead of returning them, because the ASSERT macros need
    // a void function. The achievements are saved before the pop-up opens, so it finds them when
    // it builds its badges.
    void open(const char* language, int earned = 5) {
        popUp = nullptr;
        // Assigning the new run alone would build the second stage while the first still exists.
        // The pop-up is let go first, so that its nodes do not outlive their stage.
        run.reset();  // one stage at a time
        run = std::make_unique<PopUpRun>(1136, 640, language);
        // Language and count go into the player's name, for example "achiever-zh1", so a run with
        // fewer achievements does not pick up those saved by another.
        usePlayer(std::string("achiever-") + language + std::to_string(earned), 5000);
        for (int i = 0; i < earned; ++i) GameCenter::shared().saveAchievement(kEarned[i], false);
        popUp = run->open<showAchievement>("showAchievement.ccbi");
        ASSERT_NE(popUp, nullptr);
        list = popUp->getList();
        ASSERT_NE(list, nullptr);
    }
    // A badge carries its text as a TextRef in its user object. An empty result means that there
    // is no such object or that its text is empty.
    static std::string textOf(stage::Node* badge) {
        auto* text = dynamic_cast<stage::TextRef*>(badge->getUserObject());
        return text ? text->getText() : "";
    }

    // Members are destroyed in reverse order, so the pop-up is released before the run that holds
    // its stage. The list is a plain pointer obtained from the pop-up and must not be used after
    // popUp is cleared.
    std::unique_ptr<PopUpRun> run;
    stage::RefPtr<showAchievement> popUp;
    AchieveList* list = nullptr;
};

TEST_F(Achievements, TheRateCountsTheEarnedOnes) {
    // The total stays 22 whatever is earned, so the three passes expect "0/22", "1/22" and "5/22".
    for (int earned : {0, 1, 5}) {
        open("zh", earned);
        EXPECT_EQ(popUp->bound<stage::Label>("rate")->getString(), std::to_string(earned) + "/22");
    }
}

// One expected badge. Its tag is 1 when the achievement is earned and 0 when it is not.
struct Badge {
    int index;
    const char* language;
    int tag;
    const char* picture;
    const char* text;
};

// The fixture already derives from Test, so only the parameter interface is added. TestWithParam
// would bring in a second Test base.
class BadgeKinds : public Achievements, public ::testing::WithParamInterface<Badge> {};

TEST_P(BadgeKinds, EachBadgeShowsItsPictureAndCarriesItsText) {
    const Badge b = GetParam();
    open(b.language);
    stage::Sprite* badge = list->getBadge(b.index);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getTag(), b.tag);
    EXPECT_TRUE(shows(badge, b.picture));
    EXPECT_EQ(textOf(badge), b.text);
}

// With five saved, indexes 0 and 21 are earned, index 1 is locked and index 9 is hidden. The
// hidden one shows the mystery text in place of both its description and the locked prefix.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BadgeKinds,
    ::testing::Values(Badge{0, "zh", 1, "badge-FirstWin.png", "赢得第一局"},
                      Badge{0, "en", 1, "badge-FirstWin.png", "Win a round"},
                      Badge{21, "en", 1, "badge-Fail.png",
                            "Crushing defeat: lose more than 4 times the table limit in one level"},
                      Badge{1, "zh", 0, "achieveEmpty.png", "(未解锁)押中和局"},
                      Badge{1, "en", 0, "achieveEmpty.png", "(Locked) Win a bet on Tie"},
                      Badge{9, "zh", 0, "achieveEmpty.png", "神秘成就，等待你去探索..."},
                      Badge{9, "en", 0, "achieveEmpty.png",
                            "A mystery achievement, waiting for you to discover it..."}));

// Definitions of the wrong type read as absent: the pop-up opens, an earned
// badge without a usable picture is left out like a missing picture, and a
// definition that is no object is a locked badge without a text.
TEST_F(Achievements, DefinitionsOfTheWrongTypeReadAsAbsent) {
    // open() cannot be used here, because the patches have to go in between making the stage and
    // opening the pop-up that reads the definitions. They are named locals, so they last to the
    // end of the test.
    run = std::make_unique<PopUpRun>(1136, 640, "en");
    usePlayer("achiever-odd-data", 5000);
    GameCenter::shared().saveAchievement(kEarned[0], false);
    const ConfigPatch picture({"achievement", 0, "pic"}, Json::Value(Json::objectValue));
    const ConfigPatch notAnObject({"achievement", 1}, 5);
    const ConfigPatch textNotAText({"achievement", 2, "en"}, Json::Value(Json::arrayValue));
    popUp = run->open<showAchievement>("showAchievement.ccbi");
    ASSERT_NE(popUp, nullptr);
    list = popUp->getList();
    ASSERT_NE(list, nullptr);
    // The count comes from what the player has earned, not from the badges drawn: it stays at 1
    // although badge 0 has no sprite.
    EXPECT_EQ(popUp->bound<stage::Label>("rate")->getString(), "1/22");
    EXPECT_EQ(list->getBadge(0), nullptr);
    ASSERT_NE(list->getBadge(1), nullptr);
    // Without a description the text is the bare prefix, with no space after it, unlike "(Locked)
    // Win a bet on Tie".
    EXPECT_EQ(textOf(list->getBadge(1)), "(Locked)");
    ASSERT_NE(list->getBadge(2), nullptr);
    EXPECT_EQ(textOf(list->getBadge(2)), "(Locked)");
}

TEST_F(Achievements, BadgesFillTheRowsColumnByColumnFromTheLayoutNodes) {
    open("zh");
    // pos1 (30, 125), pos2 at x 80, pos3 at y 75 in AchieveList.ccbi: three rows in its 150.
    for (int k = 0; k < 22; ++k) {
        stage::Sprite* badge = list->getBadge(k);
        ASSERT_NE(badge, nullptr) << k;
        EXPECT_EQ(badge->getPosition(), stage::Vec2(30.0f + static_cast<float>(k / 3 * 50),
                                                    125.0f - static_cast<float>(k % 3 * 50)))
            << k;
    }
    EXPECT_EQ(list->getBadge(22), nullptr);
    for (stage::Node* child : findAll<stage::Node>(list)) {
        EXPECT_FALSE(child != list && child->getChildrenCount() == 0 &&
                     !dynamic_cast<stage::Sprite*>(child) &&
                     !dynamic_cast<stage::ParticleSystem*>(child))
            << "a layout node is left";
    }
}

// Every badge is whole in the view at every screen size: no column is cut.
TEST_F(Achievements, EveryBadgeFitsTheViewAtEverySize) {
    for (const gametest::ScreenSize& size : gametest::kDeviceScreens) {
        popUp = nullptr;
        run.reset();
        run = std::make_unique<PopUpRun>(size.width, size.height, "en");
        usePlayer("achiever-sizes", 5000);
        popUp = run->open<showAchievement>("showAchievement.ccbi");
        ASSERT_NE(popUp, nullptr);
        list = popUp->getList();
        const stage::ScrollView* view = popUp->bound<stage::ScrollView>("content");
        const stage::Vec2 low = view->convertToWorldSpace({0, 0});
        const stage::Vec2 high =
            view->convertToWorldSpace({view->getViewSize().width, view->getViewSize().height});
        for (int k = 0; k < 22; ++k) {
            const stage::Sprite* badge = list->getBadge(k);
            const stage::Size box = badge->getContentSize() * badge->getScale();
            const stage::Vec2 centre = list->convertToWorldSpace(badge->getPosition());
            EXPECT_GE(centre.x - box.width / 2, low.x) << size.width << " badge " << k;
            EXPECT_LE(centre.x + box.width / 2, high.x) << size.width << " badge " << k;
            EXPECT_GE(centre.y - box.height / 2, low.y) << size.width << " badge " << k;
            EXPECT_LE(centre.y + box.height / 2, high.y) << size.width << " badge " << k;
        }
    }
}

TEST_F(Achievements, ATouchedBadgeShowsItsTextForTwoSecondsAndEarnedOnesSparkle) {
    open("en");
    stage::Label* info = popUp->bound<stage::Label>("info");
    stage::ParticleSystem* sparkle = list->bound<stage::ParticleSystem>("particle");
    ASSERT_NE(sparkle, nullptr);
    EXPECT_FALSE(sparkle->isVisible());

    // The record is cleared once only, so the sound counts below add up: one after the first
    // touch, two at the end, and the touch beside the badges adds none.
    stage::AudioEngine::shared().clearRecord();
    run->game().driver().tap(centreOf(list->getBadge(0)));
    EXPECT_EQ(info->getString(), "Win a round");
    EXPECT_EQ(info->getOpacity(), 255);
    EXPECT_TRUE(sparkle->isVisible());
    EXPECT_EQ(sparkle->getPosition(), list->getBadge(0)->getPosition());
    EXPECT_EQ(effectsPlayed(showAchievement::kBadgeSound), 1);

    run->game().driver().stepSeconds(1.5f);
    run->game().driver().tap(centreOf(list->getBadge(1)));
    EXPECT_EQ(info->getString(), "(Locked) Win a bet on Tie");
    EXPECT_FALSE(sparkle->isVisible()) << "no sparkle over an empty badge";
    // This is 3.4 seconds after the first touch but 1.9 after the second, so the text would
    // already have faded if the second touch had not restarted the time. After 0.7 seconds more,
    // 2.6 in all, the fade must be complete.
    run->game().driver().stepSeconds(1.9f);
    EXPECT_EQ(info->getOpacity(), 255) << "the two seconds start again with each touch";
    run->game().driver().stepSeconds(0.7f);
    EXPECT_EQ(info->getOpacity(), 0);

    run->game().driver().tap({20, 300});
    // The text is only faded out, not cleared, so the label keeps its last string at opacity 0.
    EXPECT_EQ(info->getString(), "(Locked) Win a bet on Tie")
        << "a touch beside every badge changes nothing";
    EXPECT_EQ(info->getOpacity(), 0);
    EXPECT_EQ(effectsPlayed(showAchievement::kBadgeSound), 2);
}

TEST_F(Achievements, ABadgeScrolledOutOfViewTakesNoTouch) {
    open("en");
    stage::ScrollView* view = popUp->bound<stage::ScrollView>("content");
    // A view narrower than the grid, as on a screen with more badges than fit.
    view->setViewSize({200, view->getViewSize().height});
    view->setContentOffset(view->minContainerOffset());  // the grid's far end shown
    stage::Label* info = popUp->bound<stage::Label>("info");
    const std::string before = info->getString();
    const stage::Vec2 hidden = centreOf(list->getBadge(0));
    ASSERT_LT(view->convertToNodeSpace(hidden).x, 0.0f);
    stage::AudioEngine::shared().clearRecord();
    run->game().driver().tap(hidden);
    EXPECT_EQ(info->getString(), before);
    EXPECT_FALSE(list->bound<stage::ParticleSystem>("particle")->isVisible());
    EXPECT_EQ(effectsPlayed(showAchievement::kBadgeSound), 0);

    stage::Sprite* shown = list->getBadge(21);
    ASSERT_GT(view->convertToNodeSpace(centreOf(shown)).x, 0.0f);
    run->game().driver().tap(centreOf(shown));
    EXPECT_EQ(info->getString(), textOf(shown));
    EXPECT_EQ(effectsPlayed(showAchievement::kBadgeSound), 1);
}

TEST_F(Achievements, TheSceneBeneathIsDimmedAndOffUntilOk) {
    open("zh");
    stage::Node* dim = popUp->getDimLayer();
    ASSERT_NE(dim, nullptr);
    // The dim layer hangs on the scene, not on the pop-up, so taking the pop-up out of the scene
    // does not by itself take this layer along.
    EXPECT_EQ(dim->getParent(), run->scene());
    EXPECT_EQ(dim->getZOrder(), showAchievement::kDimZOrder);
    EXPECT_LT(dim->getOpacity(), 40) << "fading in";
    // Meanwhile the pop-up's own layer dims the scene at once, as under the other pop-ups.
    const auto layers = findAll<stage::LayerColor>(popUp);
    ASSERT_FALSE(layers.empty());
    EXPECT_GE(layers.front()->getOpacity(), 128);
    EXPECT_TRUE(layers.front()->isVisible());
    run->game().driver().stepSeconds(2);
    EXPECT_EQ(dim->getOpacity(), showAchievement::kDimOpacity);

    run->tapUnderneath();
    EXPECT_EQ(run->under()->presses, 0);
    EXPECT_EQ(run->under()->touches, 0);
    // The flag is only compared with its own value after closing, so the test holds whether it
    // starts set or not.
    const bool unread = GameCenter::shared().isUnreadAchievement();
    // Keeps the layer alive after the pop-up has let go of it, so that its parent can still be
    // asked for.
    stage::RefPtr<stage::Node> keepDim(dim);
    stage::AudioEngine::shared().clearRecord();
    run->game().tapNode(findAll<stage::MenuItemSprite>(popUp).at(0));
    EXPECT_EQ(effectsPlayed(kClickSound), 1);
    EXPECT_EQ(popUp->getParent(), nullptr);
    popUp = nullptr;  // the last reference: the pop-up goes, and its dim layer with it
    EXPECT_EQ(keepDim->getParent(), nullptr);
    EXPECT_EQ(GameCenter::shared().isUnreadAchievement(), unread)
        << "the screen leaves the unread flag alone";
    // The same tap that reached nothing before now counts once as a press and once as a touch,
    // which shows that both were switched back on.
    run->tapUnderneath();
    EXPECT_EQ(run->under()->presses, 1);
    EXPECT_EQ(run->under()->touches, 1);
}

}  // namespace
