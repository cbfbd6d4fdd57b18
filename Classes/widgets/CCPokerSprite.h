// Card pictures: a card record becomes a sprite (or repaints one) with the
// frame "<category>-<value>.png" of the card sheet "iphonePoker.plist". A card
// whose category and value are both 0 has no picture: "wrong frame type" is
// logged and nothing is made or changed.
#pragma once

#include <string>

#include "cards/TPokerCard.h"
#include "stage/nodes/Sprite.h"

class CCPokerSprite {
public:
    // The card sheet's texture file.
    static std::string pokerFileName();

    // Shows `card` on `sprite`; the sprite, or null (unchanged) for an empty card.
    static stage::Sprite* redrawSpriteWithPoker(stage::Sprite* sprite, TPokerCard card);

    // A new sprite of `card`, or null.
    static stage::RefPtr<stage::Sprite> spriteWithPoker(TPokerCard card);
    // Scaled by scale.x across and scale.y up.
    static stage::RefPtr<stage::Sprite> spriteWithPoker(TPokerCard card, stage::Vec2 scale);
    // Scaled, placed at `position` with `anchor`, and added to `parent`.
    static stage::RefPtr<stage::Sprite> spriteWithPoker(TPokerCard card, stage::Vec2 scale,
                                                        stage::Vec2 position, stage::Vec2 anchor,
                                                        stage::Node* parent);

    // The frame name of a card.
    static std::string frameName(TPokerCard card);

private:
    static std::string pokerPlistName();
    // False, logged, for the empty card; otherwise the sheet's frames are cached.
    static bool prepare(TPokerCard card);
};
