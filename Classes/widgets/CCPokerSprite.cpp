/*
 * Turns a card into a frame name and has the shared frame cache supply the picture. Each drawing
 * path passes prepare first, which turns away the empty card and adds the sheet before a frame is
 * looked up. The spriteWithPoker overloads build on each other, from plain to scaled to placed,
 * and a null from the plain one passes up through the others.
 */
#include "widgets/CCPokerSprite.h"

#include "stage/base/Log.h"
#include "stage/drawing/SpriteFrameCache.h"
#include "storage/Localisation.h"

std::string CCPokerSprite::pokerFileName() {
    return "iphonePoker.png";
}

std::string CCPokerSprite::pokerPlistName() {
    return "iphonePoker.plist";
}

std::string CCPokerSprite::frameName(TPokerCard card) {
    return formatStr("%d-%d.png", static_cast<int>(card.category), static_cast<int>(card.value));
}

bool CCPokerSprite::prepare(TPokerCard card) {
    // Both numbers must be 0 for a refusal; a card with just one of them 0 goes on to the lookup.
    if (card.category == 0 && card.value == 0) {
        stage::log("wrong frame type");
        return false;
    }
    stage::SpriteFrameCache::shared().addSpriteFramesWithFile(pokerPlistName());
    return true;
}

stage::Sprite* CCPokerSprite::redrawSpriteWithPoker(stage::Sprite* sprite, TPokerCard card) {
    // A null sprite is tested first, so it returns null without the log line.
    if (!sprite || !prepare(card)) return nullptr;
    sprite->setDisplayFrameWithName(frameName(card));
    return sprite;
}

stage::RefPtr<stage::Sprite> CCPokerSprite::spriteWithPoker(TPokerCard card) {
    if (!prepare(card)) return nullptr;
    return stage::Sprite::createWithSpriteFrameName(frameName(card));
}

stage::RefPtr<stage::Sprite> CCPokerSprite::spriteWithPoker(TPokerCard card, stage::Vec2 scale) {
    stage::RefPtr<stage::Sprite> sprite = spriteWithPoker(card);
    if (sprite) {
        sprite->setScaleX(scale.x);
        sprite->setScaleY(scale.y);
    }
    return sprite;
}

stage::RefPtr<stage::Sprite> CCPokerSprite::spriteWithPoker(TPokerCard card, stage::Vec2 scale,
                                                            stage::Vec2 position,
                                                            stage::Vec2 anchor,
                                                            stage::Node* parent) {
    stage::RefPtr<stage::Sprite> sprite = spriteWithPoker(card, scale);
    if (!sprite) return nullptr;
    sprite->setPosition(position);
    sprite->setAnchorPoint(anchor);
    // Without a parent, the returned reference is what keeps the sprite alive.
    if (parent) parent->addChild(sprite);
    return sprite;
}
