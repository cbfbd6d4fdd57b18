/*
 * Runs the animations that invite a bet on nodes it is lent by attach, which has to come first. A
 * call plays the banner, area pulses and voice once, and endCall cuts the banner short; the deal
 * button's glow runs apart from these until it is switched off.
 */
#include "table/BettingCall.h"

#include "audio/PokerAudio.h"
#include "stage/actions/CompositeActions.h"
#include "stage/actions/InstantActions.h"
#include "stage/actions/IntervalActions.h"

namespace {

// The glow: the button swells a little and warms, and back.
constexpr float kGlowSeconds = 0.45f;
constexpr float kGlowSwell = 1.08f;
constexpr stage::Color3B kGlowColour{255, 236, 150};

}  // namespace

// The button's scale now becomes the rest size each glow returns to, so it must not be mid-swell
// here.
void BettingCall::attach(const Nodes& tableNodes) {
    nodes = tableNodes;
    glowing = false;
    if (nodes.banner) nodes.banner->setVisible(false);
    if (nodes.dealButton) dealScale = nodes.dealButton->getScale();
}

void BettingCall::call(float pace) {
    if (stage::Node* banner = nodes.banner) {
        banner->stopAllActions();
        banner->setOpacity(0);
        banner->setVisible(true);
        // At pace 0.5 this lasts 0.1 + 0.65 + 0.15 = 0.9 seconds.
        banner->runAction(stage::Sequence::create(
            {stage::FadeIn::create(kBannerIn * pace), stage::DelayTime::create(kBannerStay * pace),
             stage::FadeOut::create(kBannerOut * pace), stage::Hide::create()}));
    }
    const float half = kPulseSeconds * pace / 2;
    for (stage::Sprite* area : nodes.areas) {
        // The last winner's area is still lit or blinking.
        if (!area || area->getOpacity() > 0 || area->getNumberOfRunningActions() > 0) continue;
        area->runAction(stage::Sequence::create(
            {stage::FadeTo::create(half, kPulseOpacity), stage::FadeTo::create(half, 0)}));
    }
    playVoice("pleaseBet_zh.ogg");
}

void BettingCall::endCall() {
    if (!nodes.banner) return;
    nodes.banner->stopAllActions();
    nodes.banner->setVisible(false);
}

void BettingCall::glowDeal(bool on) {
    stage::MenuItemImage* button = nodes.dealButton;
    // Repeated calls with the same state return here, so they do not restart the glow.
    if (!button || on == glowing) return;
    glowing = on;
    // Stopping leaves the button at whatever size and tint it had reached, hence the reset.
    button->stopAllActions();
    button->setScale(dealScale);
    button->setColor({255, 255, 255});
    if (!on) return;
    auto swell = stage::Spawn::create({stage::ScaleTo::create(kGlowSeconds, dealScale * kGlowSwell),
                                       stage::TintTo::create(kGlowSeconds, kGlowColour)});
    auto ease = stage::Spawn::create({stage::ScaleTo::create(kGlowSeconds, dealScale),
                                      stage::TintTo::create(kGlowSeconds, {255, 255, 255})});
    // Each 0.9 second cycle ends at the rest size and white, so it repeats without a jump.
    button->runAction(stage::RepeatForever::create(stage::Sequence::create({swell, ease})));
}
