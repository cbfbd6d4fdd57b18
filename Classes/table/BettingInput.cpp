/*
 * Keeps the state behind the player's touches and answers questions about it, without placing bets
 * itself. After attach, a point is turned into a chip or an area by hit tests, pick and press
 * record the choice, and canBet combines the picked chip with the open flag. The refusal text
 * comes from the shared BaccaratControl instead of this state.
 */
#include "table/BettingInput.h"

#include "control/BaccaratControl.h"
#include "control/BetLimits.h"
#include "frame/TouchHelpers.h"
#include "storage/Localisation.h"

void BettingInput::attach(const Touchables& nodes) {
    touchables = nodes;
    selected = nullptr;
    pressed = nullptr;
    bettingOpen = true;
    roundPrepared = false;
    panelHidden = true;
}

int BettingInput::chipAt(stage::Vec2 point) const {
    for (int kind = 0; kind < kBaccaratChipKinds; ++kind) {
        if (isInTapTarget(point, touchables.chips[kind])) return kind;
    }
    return -1;
}

bool BettingInput::takes(stage::Sprite* area, stage::Vec2 point) const {
    return isInTapTarget(point, area) && !isUnderScorePanel(point);
}

stage::Sprite* BettingInput::areaAt(stage::Vec2 point) const {
    // Where tap targets overlap, the lower index wins.
    for (stage::Sprite* area : touchables.areas) {
        if (takes(area, point)) return area;
    }
    return nullptr;
}

bool BettingInput::isUnderScorePanel(stage::Vec2 point) const {
    // The panel blocks touches only while shown; hidden, its rectangle is not tested.
    return !panelHidden && CCRectContainsPoint(point, touchables.scorePanel);
}

int BettingInput::kindOf(stage::Sprite* chip) const {
    if (chip == touchables.chips[0]) return 0;
    if (chip == touchables.chips[1]) return 1;
    return 2;
}

int BettingInput::areaIndex(stage::Sprite* area) const {
    for (int a = 0; a < kBaccaratAreaNum; ++a) {
        if (touchables.areas[a] == area) return a;
    }
    return -1;
}

bool BettingInput::press(stage::Sprite* area) {
    // The old highlight goes out first, so pressing the same area again still ends with it lit at
    // 128.
    if (pressed) pressed->setOpacity(0);
    if (!area) return false;
    pressed = area;
    area->setOpacity(kPressedOpacity);
    return true;
}

std::string BettingInput::refusalOf(int kind, int area) {
    BaccaratControl& control = BaccaratControl::shared();
    switch (humanChipRefusal(control, area, kind)) {
        case ChipRefusal::accepted:
            return {};
        case ChipRefusal::tooManyChips:
            return formatStr(TRANS("投注筹码总数不能超过%d!").c_str(), kTableChipLimit);
        case ChipRefusal::ceiling:
            // The ceiling is turned into text first, which is why the format takes %s; the
            // temporary string lives until formatStr returns.
            return formatStr(TRANS("不能超过最高投注限制：$%s!").c_str(),
                             BaccaratControl::longlongToStr(control.getHighestPay()).c_str());
        case ChipRefusal::money:
            return TRANS("你的余额不足!");
        case ChipRefusal::bothSides:
            return TRANS("不能同时下注庄家和闲家！");
    }
    return {};
}
