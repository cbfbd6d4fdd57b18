// The score panel's second page: the Big Road, Big Eye Boy, Small Road and
// Cockroach Pig of the match, each in a strip that follows the newest
// column, and the two ask buttons that blink for 3 s what one more Banker or
// Player win would add to each road. Its nodes are members of the panel's
// scene file; the panel hands them on.
#pragma once

#include <array>
#include <string>

#include "baccarat/BaccaratType.h"
#include "frame/BindingConvention.h"
#include "roads/ShoeRoads.h"
#include "stage/nodes/Label.h"
#include "stage/nodes/Node.h"
#include "table/RoadStrip.h"

class RoadsPage {
public:
    // The strips, in this order.
    enum Road { BigRoad = 0, BigEyeBoy = 1, SmallRoad = 2, CockroachPig = 3 };
    static constexpr int kRoadCount = 4;
    static constexpr float kAskSeconds = 3;

    // The page's members: its strips' and the Big Road's decorations.
    static const MemberTable<RoadsPage>& memberTable();

    // Empty roads.
    void clear();
    // The round's Big Road entry or tie, and the derived roads' marks.
    void addRound(BaccaratType winner, bool playerPair, bool bankerPair);
    // Blinks, for kAskSeconds, the marks a win by Banker (`banker`) or Player would add.
    void ask(bool banker);

    const ShoeRoads& getRoads() const { return roads; }
    const RoadStrip& getStrip(Road road) const { return strips[road]; }

private:
    void redraw();
    // Every strip on its newest column, with room for one more.
    void showNewestColumns();
    // Draws one Big Road entry (ring, tie slash and count, pair dots); its
    // sprite, tagged `tag`.
    stage::Sprite* drawEntry(const BigRoadEntry& entry, int tag);
    // Copies a decoration of the Big Road template onto `mark`.
    void decorate(stage::Sprite* mark, stage::Sprite* decoration);
    void blink(stage::Sprite* mark);

    ShoeRoads roads;
    std::array<RoadStrip, kRoadCount> strips;
    stage::RefPtr<stage::Sprite> playerPairDot;  // "bigRoadPlayerPair": in the Big Road template
    stage::RefPtr<stage::Sprite> bankerPairDot;  // "bigRoadBankerPair"
    stage::RefPtr<stage::Sprite> tieSlash;       // "bigRoadTie"
    stage::RefPtr<stage::Label> tieCount;        // "bigRoadTieCount": place and font of the count
};
