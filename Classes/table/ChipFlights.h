// The chips on the felt: the chips lying on the table per seat and bet area
// in the order they came, chips flying onto an area, chips flying home to a
// seat or to the bank and going, and the settlement flights not yet landed.
// The chips are drawn on the table layer that owns the flights.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "baccarat/BaccaratType.h"
#include "control/MatchConstants.h"
#include "stage/nodes/Sprite.h"

struct roundResult;

class ChipFlights {
public:
    using Chips = std::vector<stage::RefPtr<stage::Sprite>>;
    // Called with the flying chip: as it sets off, or once it has gone.
    using FlightCall = std::function<void(stage::Node*)>;

    // Extra chips flown to a seat per chip on a winning area, by area.
    static constexpr int payoutChips[kBaccaratAreaNum] = {1, 1, 8, 11, 11};
    // A settlement flight's random start is at most a third of its spread,
    // and the spread at most this: even 30 chips with their payout's copies
    // have all landed 2 s after the result.
    static constexpr float kMaxSpread = 2.4f;

    // Where the chips come from and go: the seats (empty entries take no
    // part), the bank, the bet areas in area order, and where on each area
    // its chips lie (scene coordinates; an empty zone: around the middle of
    // the area's picture).
    struct Places {
        stage::Node* seats[kBaccaratSeatNum] = {};
        stage::Node* bank = nullptr;
        stage::Sprite* areas[kBaccaratAreaNum] = {};
        stage::Rect zones[kBaccaratAreaNum] = {};
    };

    // Chips fly over `table`; `setOffSound` plays as each chip sets off onto an area.
    ChipFlights(stage::Node& table, std::function<void()> setOffSound);

    // The places of a loaded table; no settlement flight is pending after it.
    void attach(const Places& places);

    // A computer player's chip carries its bet's index, seat, area and kind in its tag.
    struct ComputerChip {
        int betIndex, seat, area, kind;
    };
    static int tagOf(const ComputerChip& chip);
    static ComputerChip computerChipOf(int tag);

    const Chips& chipsOf(int seat, int area) const { return onTable[seat][area]; }
    // Settlement flights launched and not yet landed.
    int pendingFlights() const { return pending; }
    // Empties every list (the sprites are left where they are).
    void forgetAll();
    // `chip` lies on `area` for `seat`, after the chips there.
    void lay(int seat, int area, stage::Sprite* chip);
    // The player's chip laid last, taken off its list (still on the felt),
    // and its area; no chip when the player has none down.
    struct LaidChip {
        stage::RefPtr<stage::Sprite> chip;
        int area = -1;
    };
    LaidChip takeLastOwn();
    // Takes the chip tagged `tag` of `seat` on `area` off its list and off the
    // table, stopped; false when there is none.
    bool takeTagged(int seat, int area, int tag);

    // A new chip like `chip` (scaled to the felt, faded in) flies from `from`
    // onto a random point of `area`'s zone, wholly inside it, after `delay` s; `onSetOff`, when
    // given, runs with it as it sets off. The new chip, held by the table.
    stage::Sprite* flyOnto(stage::Sprite* chip, stage::Vec2 from, stage::Sprite* area, float delay,
                           const FlightCall& onSetOff);
    // `chip` (or a copy of it appearing around `copyFrom`) flies to a random
    // point around `target` after `baseDelay` s plus a random share of a
    // third of `spread`, and goes; `onGone`, when given, runs then and counts
    // as a pending flight until it does.
    void flyHome(stage::Sprite* chip, stage::Node* target, float baseDelay, float spread,
                 stage::Sprite* copyFrom, const FlightCall& onGone);
    // The chips of the first `seats` seats fly back to `tray` uncounted; their lists are emptied.
    void takeBack(int seats, stage::Node* tray);
    // Every chip on the table flies `baseDelay` s on after the result: a
    // winning stake home with its payout's copies, a stake a tie returns
    // home alone, a lost one to the bank; `onGone` runs for each flight as
    // it lands. Larger stakes (as the controller counts them) pour in over
    // longer, up to kMaxSpread.
    void settle(const roundResult& result, float baseDelay, const FlightCall& onGone);
    // One settlement flight has landed: true when it was the last.
    bool landOne() { return --pending <= 0; }
    // Every settlement flight still on its way lands at once, reported as it would be.
    void landAll();
    // Every flight from now on takes `pace` times its normal time (1 normal, 0.5 fast play).
    void setPace(float atPace) { pace = atPace; }

    // Takes `node` off its parent, its actions stopped.
    static void release(stage::Node* node);

private:
    // A random point of the zone of `area` where a chip `chipSize` across lies whole.
    stage::Vec2 landingOn(stage::Sprite* area, float chipSize) const;
    // A random point around the middle of `node`, or of its zone when it is a bet area.
    stage::Vec2 around(stage::Node* node) const;

    stage::Node& table;
    std::function<void()> setOffSound;
    Places places;
    Chips onTable[kBaccaratSeatNum][kBaccaratAreaNum];
    std::vector<int> ownOrder;  // the area of each of the player's chips, in the order laid
    // The settlement flights on their way, with their reports.
    std::vector<std::pair<stage::RefPtr<stage::Sprite>, FlightCall>> landing;
    int pending = 0;
    float pace = 1;
};
