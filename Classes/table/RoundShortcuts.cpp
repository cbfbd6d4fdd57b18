/*
 * Acts for seat 0 on top of the table's own betting: undo, double, repeat and deal, and auto-play.
 * Auto-play is a loop spread over rounds: startAutoPlay() deals the first, bettingReopened()
 * schedules the next after a pause, and nextAutoRound() repeats the stakes and deals. It ends when
 * no rounds are left, the match is over, a deal does not come about or the player taps.
 * roundsTotal and roundsLeft carry the loop's state and feed the counter, so showCounter() follows
 * each change to them.
 */
#include "table/RoundShortcuts.h"

#include <functional>
#include <utility>

#include "audio/PokerAudio.h"
#include "cards/PublicRandom.h"
#include "control/BaccaratControl.h"
#include "control/BetLimits.h"
#include "frame/TouchHelpers.h"
#include "stage/input/SecondaryClick.h"
#include "storage/Localisation.h"
#include "table/BettingInput.h"
#include "table/CCdesktop.h"
#include "table/ChipFlights.h"

namespace {

constexpr char kAutoRoundKey[] = "autoRound";
// An undone chip goes straight home.
constexpr float kUndoSpread = 0.1f;

// Every tap passes it first, and it takes none: it only hears them.
class TapWatcher : public stage::Layer {
public:
    static stage::RefPtr<TapWatcher> create(std::function<void()> heard) {
        stage::RefPtr<TapWatcher> watcher(new TapWatcher(std::move(heard)));
        watcher->setTouchPriority(kModalPriority - 1);
        // It claims nothing, so it is no modal layer to the keyboard's focus ring either.
        watcher->setSwallowsTouches(false);
        watcher->setTouchEnabled(true);
        return watcher;
    }
    bool onTouchBegan(stage::Touch&) override {
        heard();
        // Declining the touch lets it go on to whatever lies under the finger.
        return false;
    }

private:
    explicit TapWatcher(std::function<void()> heard) : heard(std::move(heard)) {}
    std::function<void()> heard;
};

// A chip of a repeated or doubled stake sets off within half a second.
float scatteredDelay() {
    // A draw of 50 gives 0.25 s.
    return static_cast<float>(myPublicRandom(100)) / 200;
}

}  // namespace

RoundShortcuts::RoundShortcuts(CCdesktop& table, ChipFlights& flights)
    : table(table), flights(flights) {}

RoundShortcuts::~RoundShortcuts() {
    // The click handler captures this object, so it must go before the object does.
    stage::SecondaryClick::remove(this);
}

void RoundShortcuts::attach(const Nodes& tableNodes) {
    nodes = tableNodes;
    roundsLeft = roundsTotal = 0;
    showCounter();
    if (nodes.autoChoices) nodes.autoChoices->setVisible(false);
    watchTaps();
    stage::SecondaryClick::install(this, [this] { undoLastChip(); });
}

void RoundShortcuts::watchTaps() {
    tapWatcher = TapWatcher::create([this] {
        // Remembered for toggleAutoChoices(): the tap that stops auto-play may land on the auto
        // button, and must not open the choices as well. The next tap overwrites it.
        stoppedByTap = isAutoPlaying();
        if (stoppedByTap) stopAutoPlay();
    });
    table.addChild(tapWatcher);
}

void RoundShortcuts::undoLastChip() {
    if (!table.betting().isBettingOpen()) return;
    const ChipFlights::LaidChip last = flights.takeLastOwn();
    if (!last.chip) {
        playerEffect("block.ogg", false);
        return;
    }
    // The tag is the chip's kind, which selects both the count to lower and the chip node it flies
    // home to.
    const int kind = last.chip->getTag();
    BaccaratControl::shared().takeBackJetton(last.area, kind);
    // The chip may still be on its way to the area; that flight must end before the one home
    // begins.
    last.chip->stopAllActions();
    flights.flyHome(last.chip.get(), nodes.chips[kind], 0, kUndoSpread, nullptr, nullptr);
    table.showBetInfo(false);
}

void RoundShortcuts::doubleStakes() {
    if (!table.betting().isBettingOpen() || table.isMatchEnd()) return;
    BaccaratControl& control = BaccaratControl::shared();
    const int chips = control.getBetJetton(0, -1, -1);
    if (chips == 0) {
        table.refuse(TRANS("没有投注，不能加倍！"));
        return;
    }
    // Doubling adds as much as already lies, so the present chip count and score are passed as the
    // growth. The check covers the whole addition before a single chip is laid.
    const ChipRefusal refusal = stakeGrowthRefusal(control, chips, control.getBetScore(0, -1));
    if (refusal != ChipRefusal::accepted) {
        table.refuse(BettingInput::refusalText(refusal));
        return;
    }
    // Counts are copied first, because the bets below add to the same stakes: 2 chips of a kind
    // must bring 2 more, not a count that grows as it is read.
    int laid[kBaccaratAreaNum][kBaccaratChipKinds] = {};
    for (int area = 0; area < kBaccaratAreaNum; ++area) {
        for (int kind = 0; kind < kBaccaratChipKinds; ++kind)
            laid[area][kind] = control.getBetJetton(0, area, kind);
    }
    for (int area = 0; area < kBaccaratAreaNum; ++area) {
        for (int kind = 0; kind < kBaccaratChipKinds; ++kind) {
            for (int i = 0; i < laid[area][kind]; ++i)
                table.bet(nodes.chips[kind], table.areaSprite(area), scatteredDelay());
        }
    }
}

bool RoundShortcuts::isRebetDown() const {
    BaccaratControl& control = BaccaratControl::shared();
    // An empty table is no repeated bet, even when the previous round had no stake either.
    if (control.getBetJetton(0, -1, -1) == 0) return false;
    for (int area = 0; area < kBaccaratAreaNum; ++area) {
        for (int kind = 0; kind < kBaccaratChipKinds; ++kind) {
            // Compared chip by chip: the same sum made of other kinds, or laid on another area,
            // does not match.
            if (control.getBetJetton(0, area, kind) != control.getPrevBetJetton(0, area, kind))
                return false;
        }
    }
    return true;
}

bool RoundShortcuts::rebetAndDeal() {
    if (!table.betting().isBettingOpen()) return false;
    // Stakes that already match are dealt as they lie. Otherwise the last bets are laid and
    // checked again, since the repeat may have been refused or cut short.
    if (!isRebetDown()) table.repeatLastBets(&table);
    if (!isRebetDown()) return false;
    table.dealRound();
    return true;
}

void RoundShortcuts::startAutoPlay(int rounds) {
    if (rounds <= 0 || !table.betting().isBettingOpen() || table.isMatchEnd()) return;
    // Auto-play from its first deal on (no squeeze holds its cards).
    roundsTotal = rounds;
    // The first round is dealt right here and counts at once: for 10 rounds 9 are left, and the
    // counter starts at 1/10.
    roundsLeft = rounds - 1;
    BaccaratControl& control = BaccaratControl::shared();
    // Chips the player has laid are dealt as they are; the last bets are repeated only onto an
    // empty table.
    if (control.getBetJetton(0, -1, -1) > 0) {
        table.dealRound();
    } else if (!rebetAndDeal() && control.getBetJetton(0, -1, -1) == 0) {
        table.dealRound();  // nothing to repeat: the table's own refusal
    }
    // Betting still open means no deal took place, so the counts set above are taken back.
    if (table.betting().isBettingOpen()) {
        stopAutoPlay();
        return;
    }
    showCounter();
}

void RoundShortcuts::stopAutoPlay() {
    roundsLeft = roundsTotal = 0;
    // Cancels a round already waiting out its pause, which would otherwise still fire.
    table.unschedule(kAutoRoundKey);
    showCounter();
}

void RoundShortcuts::toggleAutoChoices() {
    // The exchange clears the flag as it reads it, so a single press is swallowed and the next one
    // works.
    if (std::exchange(stoppedByTap, false) || !nodes.autoChoices) return;
    const bool choosing = !nodes.autoChoices->isVisible();
    nodes.autoChoices->setVisible(choosing);
    if (nodes.bar) nodes.bar->setVisible(!choosing);
}

void RoundShortcuts::showBar(bool shown) {
    if (nodes.bar) nodes.bar->setVisible(shown);
    if (nodes.autoChoices) nodes.autoChoices->setVisible(false);
}

void RoundShortcuts::bettingReopened() {
    if (!isAutoPlaying()) return;
    // With none left the last round has just ended; until now its counter stayed on show, such as
    // 10/10.
    if (roundsLeft == 0 || BaccaratControl::shared().isMatchEnd()) {
        stopAutoPlay();
        return;
    }
    table.scheduleOnce(
        kAutoRoundKey, [this](float) { nextAutoRound(); }, kAutoPauseSeconds);
}

void RoundShortcuts::nextAutoRound() {
    if (roundsLeft == 0) return;
    // A round is counted only after its deal succeeds, so a failed repeat ends auto-play instead
    // of using up a round.
    if (table.isMatchEnd() || !rebetAndDeal()) {
        stopAutoPlay();
        return;
    }
    --roundsLeft;
    showCounter();
}

void RoundShortcuts::showCounter() {
    if (!nodes.autoCounter) return;
    nodes.autoCounter->setVisible(roundsTotal > 0);
    if (roundsTotal > 0) {
        // The rounds begun out of the total: 10 with 7 left shows 3/10.
        nodes.autoCounter->setString(
            formatStr(TRANS("自动 %d/%d").c_str(), roundsTotal - roundsLeft, roundsTotal));
    }
}
