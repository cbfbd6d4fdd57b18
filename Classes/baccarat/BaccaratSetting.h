// The table setting of Baccarat on the card engine: a shoe without jokers,
// two seats (0 Player, 1 Banker) dealt one card per operation, and the
// transition and offer tables of the Baccarat round.
#pragma once

#include "cards/TPokerSetting.h"

// The Baccarat setting; its deckNum (2) is replaced by every matchBegin.
// Each card's rank is its point value: ace 1, two to nine their face value,
// ten and court cards 0.
const TPokerSetting& baccaratSetting();
