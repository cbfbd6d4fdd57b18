/*
 * Drives a once-a-second countdown line for the casino gift and words its messages. attach runs a
 * first tick at once and schedules more only while a gift is coming; each tick asks the controller
 * how long is left, updates or hides the label, and ends the schedule when that is no longer above
 * 0.
 */
#include "screens/GiftCountdown.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "control/BaccaratControl.h"
#include "storage/Localisation.h"

namespace giftCountdown {

namespace {

constexpr char kScheduleKey[] = "giftCountdown";
constexpr float kTickSeconds = 1;

std::string giftAmount() {
    return BaccaratControl::longlongToCommaStr(BaccaratControl::shared().getGiftEach());
}

// One check: true while the countdown goes on.
bool tick(stage::Label* label, const std::function<void()>& arrived) {
    const int secondsLeft = BaccaratControl::shared().giftTimeLeft();
    label->setVisible(secondsLeft > 0);
    if (secondsLeft > 0) label->setString(lineText(secondsLeft));
    // 0 reports the arrival and ends the countdown in the same tick; a negative value ends it
    // silently.
    if (secondsLeft == 0 && arrived) arrived();
    return secondsLeft > 0;
}

}  // namespace

std::string clockText(int seconds) {
    // 3723 s gives 1 hour, 62 % 60 = 2 minutes and 3 seconds: "1:02:03".
    const int hours = seconds / 3600;
    const int minutes = seconds / 60 % 60;
    if (hours > 0) return formatStr("%d:%02d:%02d", hours, minutes, seconds % 60);
    return formatStr("%d:%02d", minutes, seconds % 60);
}

std::string lineText(int secondsLeft) {
    return formatStr(TRANS("赌场赠送$%s：%s后到账").c_str(), giftAmount().c_str(),
                     clockText(secondsLeft).c_str());
}

std::string waitMessage(int secondsLeft) {
    return formatStr(TRANS("你的资金不足以开始比赛。赌场赠送的$%s将在%s后到账。\n轻触关闭").c_str(),
                     giftAmount().c_str(), clockText(secondsLeft).c_str());
}

std::string arrivalMessage() {
    // The text counts in int; a gift beyond that is shown as the largest.
    const int gift =
        static_cast<int>(std::min<int64_t>(BaccaratControl::shared().getGiftEach(), INT32_MAX));
    return formatStr(TRANS("赌场赠送的$%d,已经到账请查收！").c_str(), gift);
}

void attach(stage::Node* owner, stage::Label* label, std::function<void()> arrived) {
    if (!owner || !label) return;
    stage::RefPtr<stage::Label> kept(label);
    if (!tick(label, arrived)) return;
    // The callback holds a reference to the label, but the owner only as a plain pointer, since
    // the schedule is the owner's own.
    owner->schedule(
        kScheduleKey,
        [owner, kept, arrived](float) {
            if (!tick(kept.get(), arrived)) owner->unschedule(kScheduleKey);
        },
        kTickSeconds);
}

}  // namespace giftCountdown
