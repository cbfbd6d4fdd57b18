/*
 * Shows the earned count and the badge grid, and puts a dim layer over the running scene for as
 * long as the pop-up object lives. The grid reports a touched badge through a callback to
 * infoClick(), which restarts the timed text. Loading blocks the scene's touch menus, and
 * okClick() has to restore them before the pop-up goes.
 */
#include "screens/showAchievement.h"

#include "audio/PokerAudio.h"
#include "frame/TouchHelpers.h"
#include "screens/AchieveList.h"
#include "stage/actions/CompositeActions.h"
#include "stage/actions/IntervalActions.h"
#include "stage/application/Director.h"
#include "stage/base/TextRef.h"
#include "storage/Localisation.h"

showAchievement::~showAchievement() {
    // The layer is a child of the scene, not of the pop-up, so removing the pop-up alone would
    // leave the scene dark.
    if (dimLayer) dimLayer->removeFromParent(true);
}

const MemberTable<showAchievement>& showAchievement::memberTable() {
    static const MemberTable<showAchievement> members(CCB_BIND_SITE,
                                                      {{"info", &showAchievement::info},
                                                       {"rate", &showAchievement::rate},
                                                       {"content", &showAchievement::content}});
    return members;
}

const SelectorTable<showAchievement>& showAchievement::selectorTable() {
    static const SelectorTable<showAchievement> selectors{{"okClick:", &showAchievement::okClick}};
    return selectors;
}

AchieveList* showAchievement::getList() const {
    return content ? dynamic_cast<AchieveList*>(content->getContainer()) : nullptr;
}

void showAchievement::afterLoadFromCCB() {
    setTouchPriority(kModalPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    showRate();
    dimScene();
    disableTouchMenu(this, stage::Director::shared().getRunningScene());
    if (AchieveList* list = getList()) {
        list->afterLoadFromCCB();
        // Connects the grid's badges to infoClick(), which supplies their text and sound.
        list->setBadgeCallback(this, &showAchievement::infoClick);
    }
}

bool showAchievement::onTouchBegan(stage::Touch&) {
    return false;
}

void showAchievement::showRate() {
    const Json::Value list = AchieveList::achievements();
    int earned = 0;
    for (const Json::Value& achievement : list)
        earned += AchieveList::isEarned(achievement) ? 1 : 0;
    // The total counts all listed achievements, earned or not: 3 earned out of 20 reads "3/20".
    if (rate) rate->setString(formatStr("%d/%d", earned, static_cast<int>(list.size())));
}

void showAchievement::dimScene() {
    stage::Scene* scene = stage::Director::shared().getRunningScene();
    // Without a running scene dimLayer stays null, which the destructor allows for.
    if (!scene) return;
    stage::RefPtr<stage::LayerColor> dim = stage::LayerColor::create({0, 0, 0, kDimOpacity});
    scene->addChild(dim, kDimZOrder);
    // The layer is created at its final opacity, so it is set to 0 first for the fade to have
    // something to do.
    dim->setOpacity(0);
    dim->runAction(stage::FadeTo::create(kDimSeconds, kDimOpacity));
    dimLayer = dim;
}

void showAchievement::okClick(stage::Ref*) {
    // Keeps the pop-up, and with it the dim layer, until the end of this method, even if the scene
    // held the last other reference.
    stage::RefPtr<showAchievement> keep(this);
    playerEffect(kClickSound, false);
    restoreTouchMenu(this, stage::Director::shared().getRunningScene());
    removeFromParent(true);
}

void showAchievement::infoClick(stage::Node* badge) {
    if (!info) return;
    // Drops the countdown of the badge touched before. Otherwise a second touch after 1.9 seconds
    // would have its text start fading 0.1 seconds later.
    info->stopAllActions();
    // A badge that carries no TextRef leaves the label's text as it was.
    if (auto* text = dynamic_cast<stage::TextRef*>(badge ? badge->getUserObject() : nullptr)) {
        info->setString(text->getText());
    }
    // An earlier fade may have left the label at opacity 0 or partway.
    info->setOpacity(255);
    info->runAction(stage::Sequence::create(
        {stage::DelayTime::create(kInfoSeconds), stage::FadeOut::create(kInfoFadeSeconds)}));
    playerEffect(kBadgeSound, false);
}
