// The achievements pop-up ("showAchievement.ccbi") over the main menu or the
// table: how many of config.dat's achievements the player has earned, the
// badge grid (AchieveList, the content of its scroll view) and, for a touched
// badge, its text for two seconds. It dims the scene beneath with a black
// layer that goes with it, and switches the scene's menus and custom layers
// off while it is open.
#pragma once

#include <string>

#include "frame/SceneClass.h"
#include "stage/nodes/Label.h"
#include "stage/nodes/ScrollView.h"

class AchieveList;

class showAchievement : public SceneClass<showAchievement> {
    friend SceneClass<showAchievement>;

public:
    static constexpr unsigned char kDimOpacity = 128;
    static constexpr int kDimZOrder = 2;
    static constexpr float kDimSeconds = 2;
    static constexpr float kInfoSeconds = 2;
    static constexpr float kInfoFadeSeconds = 0.5f;
    static constexpr char kBadgeSound[] = "selectJetton.ogg";

    // Takes the dim layer away with it.
    ~showAchievement() override;

    // Shows the earned count, dims and switches off the scene beneath, builds the grid.
    void afterLoadFromCCB() override;
    // Claims nothing: the scroll view and the grid take the touches.
    bool onTouchBegan(stage::Touch& touch) override;

    // Click, switch the scene beneath back on, close.
    void okClick(stage::Ref* sender);
    // Shows the badge's text for two seconds, then fades it.
    void infoClick(stage::Node* badge);

    stage::Node* getDimLayer() const { return dimLayer.get(); }
    // The grid shown in the scroll view, or null.
    AchieveList* getList() const;

private:
    showAchievement() = default;
    static const MemberTable<showAchievement>& memberTable();
    static const SelectorTable<showAchievement>& selectorTable();

    void showRate();
    void dimScene();

    stage::RefPtr<stage::Label> info;          // "info": the touched badge's text
    stage::RefPtr<stage::Label> rate;          // "rate": earned/total
    stage::RefPtr<stage::ScrollView> content;  // "content": its content node is the grid
    stage::RefPtr<stage::Node> dimLayer;  // black layer over the running scene, made on loading
};

using showAchievementLoader = CCBClassLoader<showAchievement>;
